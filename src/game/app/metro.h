#pragma once
/// The start path of the Windows-store build: it outlives every scene and hands the maker's pages to the
/// store's host, which listens to `onCrossPromoEvent`.

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

class Metro : public engine::Component {
public:
    engine::Event<Metro*> onCrossPromoEvent;

    /// Loads the logo scene.
    void LoadGame();
    /// Tells the host, when one listens.
    void Run();

protected:
    void Awake() override;
};

} // namespace game
