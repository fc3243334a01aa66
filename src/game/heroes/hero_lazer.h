#pragma once
/// The laser hero: a yellow wind-up toy in red laser glasses. Set off, it flinches and, 0.6 s later,
/// looks a red beam out of its glasses for 3.5 s. The beam runs straight ahead, bounces off mirrors and
/// stops at the first solid thing, star or rope it meets. The laser itself changes nothing: every frame
/// it tells the hub what it rests on, and that part decides what a laser does to it (a rope or a
/// balloon gives way after a moment, a candle lights, a star is taken, another hero is set off).

#include "game/heroes/beam_hero.h"

#include <vector>

namespace game {

class HeroLazer : public BeamHero {
public:
    HeroLazer() : BeamHero(SPARKLES, 0.6f) {}
    void Describe(engine::Fields& fields) override;

    /// One trace of the beam: reports what it ends on and hands the path to the drawer.
    void DrawLazerPath();
    const std::vector<engine::Vec3>& LazerPath() const { return _lazerPath; }

    /// Depth of the sparkles, which sit 0.15 nearer still.
    float lazerZ = -0.5f;
    /// From the shot pose to the beam, s.
    float delayUntilLazerFires = 0.04f;
    int lazerBeamLimit = 50;
    /// How long the beam lasts, s.
    float lazerDuration = 3.5f;
    /// The length of each cast of the trace, and of a free end, units.
    float lazerSegmentMaxLength = 35;

    static constexpr const char* EFFECT_POINT = "Normal/Body/HeadPivot/Head/LazerGlasses/LazerEffectPoint";
    static constexpr const char* SPARKLES = "Effects/LazerParticles";

protected:
    void Start() override;
    Shot ShotOf() const override { return {"LazerShoot", delayUntilLazerFires, lazerDuration}; }
    void DrawBeamPath() override { DrawLazerPath(); }
    std::vector<engine::Vec3>& Path() override { return _lazerPath; }

private:
    std::vector<engine::Vec3> _lazerPath;
    engine::Ref<engine::SceneObject> _effectTransform;
    uint32_t _lazerExcludeMask = 0;
};

} // namespace game
