#pragma once
/// Something that breaks, once a run, when it lands hard or something heavy or fast hits it (a snowball, a
/// magic potion): its particles burst, its sound plays, its whole pieces hide, and the hub hears that it
/// broke (a rope tied to it lets go). A magic potion also makes every other part within 1.5 units sparkle
/// away a moment later. The run stop makes it whole; a broken one made during the run is gone 2 s after it
/// broke. What breaks and how is all set in the template.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
class SceneObject;
} // namespace engine

namespace game {

class InventionPart;

class RunParticlesAndHideObjectsOnImpact : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// How far around a broken magic potion parts are taken away, units.
    static constexpr double MAGIC_RADIUS = 1.5;
    /// How long a broken thing made during the run stays, s.
    static constexpr double SPAWNED_LIFETIME = 2;

    /// How hard a hit breaks it; see `BreakingImpact`.
    float crashVelocity = 70;
    /// From the break to the magic, s.
    float magicalExplosionDelay = 0.1337f;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystemsOnImpact;
    std::vector<engine::Ref<engine::SceneObject>> objectsToDisableOnImpact;
    /// The break's sound, by its effect key.
    std::string soundFileString;
    /// After the break its bodies hold still (else they go on falling).
    bool setToKinimaticAfterCrash = false;
    /// A snowball: it counts among the snowballs alive.
    bool isSnowball = false;
    /// A magic potion: its break takes the parts around it away.
    bool isPotionMagic = false;

    bool HasImpacted() const { return _hasImpacted; }
    bool WasJustSpawned() const { return wasJustSpawned; }
    /// The break.
    void Impact();
    /// The potion's magic, after `magicalExplosionDelay` or at once.
    void MagicalExplosion(bool useDelay);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnContactBegan(const engine::Contact& contact) override;

private:
    void Reset();
    void OnStopInventionEvent();
    engine::Routine SetNotJustSpawned();
    engine::Routine DelayThenToTheMagicalExplosion(float seconds);

    engine::Vec3 averageVelocity{0};
    bool _hasImpacted = false;
    bool wasJustSpawned = true;
    engine::Ref<InventionPart> _myInventionPart;
};

} // namespace game
