#pragma once
/// The relay on an air hero's area ("ColliderBeam"): every collider that stays inside the area goes to
/// the hero, once per physics step. `HeroWindBlowArea` and `HeroSuctionBlowArea` are its two kinds, one
/// for each hero's area template.

#include "engine/scene/component.h"

namespace game {

class AirHero;

class AirHeroBlowArea : public engine::Component {
public:
    void OnTriggerStayed(engine::Collider& other) override;

protected:
    /// The hero the area belongs to, once it has been handed over.
    virtual AirHero* Owner() const = 0;
};

} // namespace game
