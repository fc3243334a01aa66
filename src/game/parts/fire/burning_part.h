#pragma once
/// A part that burns with a flame of its own: the camp fire, the candle. It catches from a flame or a blast
/// that names one of its own nodes (`igniteFireEvent`), or from the laser on one of its colliders tagged
/// "Flammable"; the freeze beam puts it out, and so does its part leaving play. A part out of play does not
/// light. Each kind says how it is set up, how it lights and goes out, and what a run's start and stop do.

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/invention/ignition_type.h"
#include "game/parts/fire/fire_sounds.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class BurningPart : public engine::Component {
public:
    /// Lights (true) or puts out (false) the flame.
    virtual void TryEnableLit(bool isToLight) = 0;
    virtual bool IsLit() const = 0;

protected:
    /// Finds the part (`FindPart`), lets the kind set itself up (`Prepare`), then listens for fire.
    void Start() final;
    void OnDestroy() override;

    /// The kind's own part, as the kind looks it up.
    virtual InventionPart* FindPart() = 0;
    /// The kind's own set-up, once its part is known.
    virtual void Prepare() = 0;
    virtual void OnStartInventionEvent() = 0;
    virtual void OnStopInventionEvent() = 0;
    /// The part has left play.
    bool Removed() const;

    engine::Ref<InventionPart> _myInventionPart;
    FireSounds _sounds;

private:
    void OnIgniteFire(engine::Transform* t, IgnitionType type);
    void OnHitByLazer(InventionPart* part, engine::Collider* collider);
    void OnHitByFreezeBeam(InventionPart* part, engine::Collider* collider);
    void OnActiveStatus(bool active, InventionPart* part);
};

} // namespace game
