#pragma once
/// The little bursts where a hero's beam bounces or ends, kept from frame to frame: each frame the beam
/// switches off every burst and switches on one per point it needs, so that a resting beam keeps its
/// sparkles going instead of making new ones. The pool grows to the most points one trace has needed and
/// is emptied when the beam ends; its owner empties it when it goes.

#include "engine/core/math.h"
#include "engine/core/object.h"

#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
class SceneObject;
} // namespace engine

namespace game {

class BeamParticlePool {
public:
    /// Bursts come from the template `effectTemplate` and sit at depth `z`.
    BeamParticlePool(std::string effectTemplate, double z) : _template(std::move(effectTemplate)), _z(z) {}
    BeamParticlePool(const BeamParticlePool&) = delete;
    BeamParticlePool& operator=(const BeamParticlePool&) = delete;

    /// Switches on the first burst that is off and moves it to `point` (at the pool's depth); makes a new
    /// one when none is free.
    void CreatePooledLaserParticleSystemAt(const engine::Vec3& point);
    /// Switches off every burst from `disableFromIndex` on.
    void DisableExcessParticleSystems(size_t disableFromIndex);
    void DestroyLaserParticleSystems();

    /// Off all, then one on at each point: a trace's sparkles.
    void ShowAt(const std::vector<engine::Vec3>& points);
    void SetDepth(double z) { _z = z; }

    size_t Size() const { return _pool.size(); }
    /// The burst at `index`, or none.
    engine::ParticleSystem* At(size_t index) const;

private:
    std::string _template;
    double _z;
    std::vector<engine::Ref<engine::SceneObject>> _pool;
};

} // namespace game
