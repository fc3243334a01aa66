#pragma once
/// The relay on an air hero's area ("ColliderBeam"): every collider that stays inside the area goes to
/// the hero, once per physics step. `HeroWindBlowArea` and `HeroSuctionBlowArea` are its two kinds, one
/// for each hero's area template.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace game {

class AirHero;
class HeroSuction;
class HeroWind;

class AirHeroBlowArea : public engine::Component {
public:
    void OnTriggerStayed(engine::Collider& other) override;

protected:
    /// The hero the area belongs to, once it has been handed over.
    virtual AirHero* Owner() const = 0;
};

class HeroWindBlowArea : public AirHeroBlowArea {
public:
    void Init(HeroWind& windHero);

private:
    AirHero* Owner() const override;
    engine::Ref<HeroWind> _windHero;
};

class HeroSuctionBlowArea : public AirHeroBlowArea {
public:
    void Init(HeroSuction& sucHero);

private:
    AirHero* Owner() const override;
    engine::Ref<HeroSuction> _sucHero;
};

} // namespace game
