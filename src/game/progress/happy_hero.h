#pragma once
/// Added to the chapter's hero when it cheers on the map: it plays its happy animation, and `Clean`
/// leaves a figure with no physics and no editing handles.

#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game {

class HappyHero : public engine::Component {
public:
    /// Removes every rigid body, part, part capability and hero power under `hero`, and its child
    /// "_ItemFlipper".
    static void Clean(engine::SceneObject& hero);

private:
    void Start() override;
};

} // namespace game
