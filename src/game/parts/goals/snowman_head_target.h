#pragma once
/// The trigger on a snowman's shoulders: a snowman-head part that stays in it during a run is put on
/// that snowman. The snowman's own colliders are ignored.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace game {

class InventionPart;
class SnowmanHead;

class SnowmanHeadTarget : public engine::Component {
public:
    /// Crowns the snowman of this target and hides the loose head.
    void PlaceHeadOnSnowMan(SnowmanHead& snowmanhead);

protected:
    void Start() override;
    void OnTriggerStayed(engine::Collider& other) override;

private:
    engine::Ref<InventionPart> inventionPart;
};

} // namespace game
