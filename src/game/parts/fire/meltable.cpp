/*
 * Uses up a store of exposure each time flame or laser reaches something below this object, and
 * swaps the ice for its melted state once the store is spent. The fire and laser handlers filter
 * events by transform and feed Melt, which decides between waiting, melting and ignoring;
 * PerformMelt and Reset are the two opposite state changes. Exposure adds up: a pause between
 * flames gives nothing back, and the timer is refilled by the melt itself or by Reset.
 */
#include "game/parts/fire/meltable.h"

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/object_animator.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_part.h"

namespace game {

REGISTER_COMPONENT(Meltable);

void Meltable::Describe(engine::Fields& fields) {
    fields("meltParticles", meltParticles)("objectAnimator", objectAnimator)("objectsToDisableOnMent",
                                                                             objectsToDisableOnMent);
}

void Meltable::Awake() {
    _transform = &transform();
    _timeUntilMelt = MELT_TIME;
}

void Meltable::Start() {
    GameEventManager::igniteFireEvent.Subscribe(this, &Meltable::OnIgniteFire);
    GameEventManager::stopInventionEvent.Subscribe(this, &Meltable::OnStopInventionEvent);
    GameEventManager::hitByLazerEvent.Subscribe(this, &Meltable::OnHitByLazer);
}

void Meltable::OnIgniteFire(engine::Transform* t, IgnitionType type) {
    if (t && t->IsChildOf(*_transform)) Melt(type);
}

void Meltable::OnHitByLazer(InventionPart* part, engine::Collider*) {
    if (part && part->transform().IsChildOf(*_transform)) Melt(IgnitionType::lazer);
}

void Meltable::PlayMeltParticles() {
    if (engine::ParticleSystem* particles = meltParticles.Get(); particles && !particles->IsPlaying())
        particles->Play();
}

// The timer is tested before it is cut, so the melt comes on the call after the one that spends
// it. With frames of 0.125 s it runs 0.3, 0.175, 0.05, -0.075, and the fourth call melts. Water
// and air leave the timer alone.
void Meltable::Melt(IgnitionType type) {
    if (_isMelted) return;
    switch (type) {
    case IgnitionType::fire:
    case IgnitionType::lazer:
        if (_timeUntilMelt > 0) {
            PlayMeltParticles();
            _timeUntilMelt -= float(engine::Time::Delta());
            return;
        }
        PerformMelt();
        return;
    case IgnitionType::explosion:
        PlayMeltParticles();
        PerformMelt();
        return;
    case IgnitionType::water:
    case IgnitionType::air:
        return;
    }
}

void Meltable::PerformMelt() {
    _isMelted = true;
    if (ObjectAnimator* animator = objectAnimator.Get()) animator->PlayAnimation("IceSquareMelt");
    for (const engine::Ref<engine::SceneObject>& piece : objectsToDisableOnMent)
        if (piece) piece->SetActive(false);
    _timeUntilMelt = MELT_TIME;
}

// Does its work whether or not the ice had melted, so a partly spent timer is refilled too.
void Meltable::Reset() {
    _timeUntilMelt = MELT_TIME;
    if (ObjectAnimator* animator = objectAnimator.Get()) animator->PlayAnimation("IceSquareReset");
    if (engine::ParticleSystem* particles = meltParticles.Get()) particles->Stop(true);
    for (const engine::Ref<engine::SceneObject>& piece : objectsToDisableOnMent)
        if (piece) piece->SetActive(true);
    _isMelted = false;
}

} // namespace game
