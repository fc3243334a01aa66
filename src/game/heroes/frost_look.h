#pragma once
/// The icy look of a part that the freeze beam holds: each of its sprites is tinted frost blue until the
/// part thaws or the run stops, then gets its own colour back, and the look goes. The freeze beam puts
/// it on what it freezes, the freeze hero on itself too.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <utility>
#include <vector>

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace game {

class InventionPart;
enum class FreezeState;

class FrostLook : public engine::Component {
public:
    /// Frosts `part`, unless it is frosted already.
    static void Cover(InventionPart& part);
    bool IsCovering() const { return !_tinted.empty(); }

    /// Multiplied over every sprite of a frozen part: a pale icy blue that leaves it recognisable.
    static constexpr engine::Color FROST{0.8f, 0.92f, 1.0f, 1.0f};

protected:
    void OnDestroy() override;

private:
    void Tint(InventionPart& part);
    void OnFreezeEvent(FreezeState state, InventionPart* part);
    void Uncover();

    engine::Ref<InventionPart> _part;
    std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, engine::Color>> _tinted;
    bool _subscribed = false;
};

} // namespace game
