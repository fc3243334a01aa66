/*
 * Moves a blast effect into place and triggers its animation, whose clip event then calls Burst to
 * set off the particles.
 */
#include "game/parts/fire/explosion.h"

#include "engine/animation/animation_events.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace game {

REGISTER_COMPONENT(Explosion);
REGISTER_ANIMATION_EVENT(Explosion, Burst);

void Explosion::Start() { CacheAnimator(); }

void Explosion::CacheAnimator() {
    _transform = &transform();
    _explosionAnimator = object().GetComponentInChildren<engine::Animator>(true);
}

void Explosion::ShowAt(const engine::Vec3& position) {
    // An explosive may go off in the very frame it was made, before this effect has started.
    if (!_transform) CacheAnimator();
    // The effect's own z is kept, so the depth of the explosive does not change where the picture
    // is layered.
    _transform->SetPosition({position.x, position.y, _transform->Position().z});
    if (engine::Animator* animator = _explosionAnimator.Get()) animator->SetTrigger("Explode");
}

void Explosion::Burst(const std::string&) {
    for (engine::ParticleSystem* particles : object().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // Stopping first lets a blast that follows closely on another start its particles again
        // instead of leaving the earlier play running.
        particles->Stop(true);
        particles->Play();
    }
}

} // namespace game
