#pragma once
/// The freeze hero: a frosty white wind-up toy with an ice crystal on its cap. Set off, it flinches and,
/// 0.7 s later, holds an icy beam from its crystal for 3.5 s. The beam runs straight ahead, bounces off
/// mirrors and passes ropes, and every frame it freezes the first part it reaches (a frozen part keeps
/// still for 8 s) and tells the hub it was hit, which collects a star and puts out a flame. A beam that
/// comes back to the hero itself freezes it two frames later, which ends its power.

#include "game/heroes/beam_hero.h"

#include <vector>

namespace game {

class HeroFreeze : public BeamHero {
public:
    HeroFreeze() : BeamHero(SPARKLES, 0.7f) {}
    void Describe(engine::Fields& fields) override;

    /// Back to rest, and no pending self-freeze either.
    void Reset() override;
    /// One trace of the beam: freezes and reports what it ends on, and hands the path to the drawer.
    void DrawFreezeBeamPath();
    const std::vector<engine::Vec3>& BeamPath() const { return _beamPath; }

    /// Depth of the sparkles, which sit 0.15 nearer still.
    float beamZ = -0.5f;
    /// From the shot pose to the beam, s.
    float delayUntilFreezeFires = 0.04f;
    int beamLimit = 50;
    /// How long the beam lasts, s.
    float beamDuration = 3.5f;
    /// The length of each cast of the trace, and of a free end, units.
    float beamSegmentMaxLength = 35;
    /// The point the beam starts from.
    engine::Ref<engine::SceneObject> effectTransform;

    static constexpr const char* BEAM_MATERIAL = "Materials/FreezeBeam";
    static constexpr const char* SPARKLES = "Effects/FreezeBeamParticles";
    /// Frames between the beam reaching its own hero and the hero freezing: long enough to see it.
    static constexpr int SELF_FREEZE_FRAMES = 2;

protected:
    void Start() override;
    Shot ShotOf() const override { return {"FreezeShoot", delayUntilFreezeFires, beamDuration}; }
    void DrawBeamPath() override { DrawFreezeBeamPath(); }
    std::vector<engine::Vec3>& Path() override { return _beamPath; }

private:
    engine::Routine DelayedFreezeSelfSoThatBeamShows();

    std::vector<engine::Vec3> _beamPath;
    uint32_t _beamExcludeMask = 0;
    bool _isInDelayedFreeze = false;
};

} // namespace game
