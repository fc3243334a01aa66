#pragma once
/// The relay on the magnet hero's circle ("Trigger/MagnetHeroEffectArea", child "AreaCollider"): hands
/// the hero every collider that stays inside, each physics step, and each one that leaves.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace game {

class HeroMagnet;

class HeroMagnetEffectArea : public engine::Component {
public:
    void Init(HeroMagnet& magneticHero);
    void OnTriggerStayed(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;

private:
    engine::Ref<HeroMagnet> _hero;
};

} // namespace game
