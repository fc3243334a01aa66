#pragma once
/// Marks the sparkle of a magic potion with the potion it came from. It does nothing by itself.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game {

class PotionMagicEffect : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> objectCreatedFrom;
};

} // namespace game
