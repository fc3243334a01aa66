/*
 * Reuses burst objects from frame to frame, with the emission switch as the mark of a free one.
 * ShowAt frees every burst and then claims one for each point, in pool order, so a beam at rest
 * gets the same bursts back in the same places.
 */
#include "game/heroes/beam_particle_pool.h"

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"

namespace game {

using engine::Vec3;

engine::ParticleSystem* BeamParticlePool::At(size_t index) const {
    // An entry whose object has gone gives null, just like an index past the end.
    if (index >= _pool.size()) return nullptr;
    engine::SceneObject* effect = _pool[index].Get();
    return effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr;
}

void BeamParticlePool::CreatePooledLaserParticleSystemAt(const Vec3& point) {
    // Only x and y come from the point; the depth is the pool's own.
    const Vec3 at{point.x, point.y, _z};
    for (size_t i = 0; i < _pool.size(); ++i) {
        engine::ParticleSystem* burst = At(i);
        if (!burst || burst->IsEmissionEnabled()) continue;
        burst->SetEmissionEnabled(true);
        burst->transform().SetPosition(at);
        return;
    }
    // Reached only when no pooled burst is free.
    engine::SceneObject* effect = engine::Templates::Instantiate(_template, at, engine::Quat(1, 0, 0, 0));
    if (!effect) return;
    _pool.emplace_back(effect);
    if (engine::ParticleSystem* burst = effect->GetComponent<engine::ParticleSystem>()) {
        if (!burst->IsPlaying()) burst->Play();
        burst->SetEmissionEnabled(true);
    }
}

void BeamParticlePool::DisableExcessParticleSystems(size_t disableFromIndex) {
    for (size_t i = disableFromIndex; i < _pool.size(); ++i)
        if (engine::ParticleSystem* burst = At(i)) burst->SetEmissionEnabled(false);
}

void BeamParticlePool::DestroyLaserParticleSystems() {
    for (const engine::Ref<engine::SceneObject>& effect : _pool)
        if (engine::SceneObject* object = effect.Get()) engine::SceneObject::Destroy(object);
    _pool.clear();
}

void BeamParticlePool::ShowAt(const std::vector<Vec3>& points) {
    DisableExcessParticleSystems(0);
    // With three bursts pooled, two points leave the third one off, and four points add a fourth.
    for (const Vec3& p : points) CreatePooledLaserParticleSystemAt(p);
}

} // namespace game
