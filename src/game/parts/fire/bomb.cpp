/*
 * Takes a bomb from ready to lit, then to exploded or defused, as game events arrive. Flame and
 * laser events end in SetLit(true), which starts ExplodeRoutine; that routine follows the fuse's
 * animation, then hides the bomb, applies the blast and announces it. A freeze while lit ends the
 * routine early and sets the defused flag, which blocks lighting. Reset brings the bomb back to
 * ready from either ending.
 */
#include "game/parts/fire/bomb.h"
#include "game/app/effect_random.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/fire/explosion_control.h"

namespace game {

REGISTER_COMPONENT(Bomb);

namespace {
constexpr const char* FLAMMABLE = "Flammable";
/// Volume per second at which the fuse's hiss fades after the bang.
constexpr float FUSE_FADE_RATE = 3;
} // namespace

void Bomb::Start() {
    _transform = &transform();
    _sceneObject = &object();
    // A "Fuse" that is not a direct child is ignored. The fuse and animator references then stay
    // empty, which the methods below check for.
    if (engine::Transform* fuse = transform().Find("Fuse"); fuse && fuse->Parent() == _transform) {
        _fuseSceneObject = &fuse->object();
        _animator = fuse->object().GetComponent<engine::Animator>();
    }
    if (engine::Transform* collider = transform().Find("FuseCollider"))
        _fuseCollider = collider->object().GetComponent<engine::Collider>();
    _currentlyLit = false;
    _myInventionPart = InventionController::GetInventionPart(object());
    _explosion.Make();
    GameEventManager::igniteFireEvent.Subscribe(this, &Bomb::OnIgniteFire);
    GameEventManager::stopInventionEvent.Subscribe(this, &Bomb::OnStopInventionEvent);
    GameEventManager::hitByLazerEvent.Subscribe(this, &Bomb::OnHitByLazer);
    GameEventManager::freezeEvent.Subscribe(this, &Bomb::OnFreezeEvent);
    GameEventManager::activeStatusEvent.Subscribe(this, &Bomb::OnActiveStatus);
    // Comes last because it works on the fuse, animator and collider looked up above.
    Reset();
}

void Bomb::OnDestroy() {
    _explosion.Destroy();
    StopOwnSounds();
}

// Undoes both endings: a blast hides the whole object, a freeze hides only the fuse, and both
// leave the fuse's collider disabled.
void Bomb::Reset() {
    if (engine::SceneObject* fuse = _fuseSceneObject.Get(); fuse && !fuse->IsActiveSelf()) fuse->SetActive(true);
    SetLit(false);
    _defused = false;
    if (engine::Collider* collider = _fuseCollider.Get()) collider->SetEnabled(true);
    object().SetActive(true);
}

void Bomb::SetLit(bool lit) {
    engine::Animator* animator = _animator.Get();
    if (lit) {
        const InventionPart* part = _myInventionPart.Get();
        // A burning, defused or frozen bomb refuses to light. _currentlyLit is set by
        // ExplodeRoutine rather than here, and the animator's own flag is tested as well.
        if (_currentlyLit || _defused || (part && part->IsFrozen()) || (animator && animator->GetBool("Lit"))) return;
        if (SoundManager* sounds = SoundManager::Instance())
            _fuseSound = sounds->PlayPooledSound(SFX::fuse, true, EffectRandom::Range(0.95f, 1.05f), 1, 1);
        StartRoutine("ExplodeRoutine", ExplodeRoutine());
        return;
    }
    // The countdown is stopped first, so a bomb that is put out does not go on to explode.
    StopRoutine("ExplodeRoutine");
    if (animator) {
        animator->SetBool("Lit", false);
        animator->SetTrigger("Reset");
    }
    _currentlyLit = false;
    StopOwnSounds();
}

engine::Routine Bomb::ExplodeRoutine() {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("Lit", true);
    // Stays true after the bang too, so later flames and laser hits do nothing until the bomb is
    // reset.
    _currentlyLit = true;
    co_await engine::Seconds(LIGHT_DELAY);
    // For the first LIGHT_DELAY seconds the fuse's collider stays as it was; it is then off for
    // the rest of the burn, until Reset enables it.
    if (engine::Collider* collider = _fuseCollider.Get()) collider->SetEnabled(false);
    // The animation sets how long the fuse burns: the bang comes when its state machine reaches
    // "Explode", not after a fixed time.
    co_await AwaitAnimationState("Explode");
    _explosion.ShowAt(_transform->Position());
    // No wait follows the hiding, so the blast, the sounds and the event all happen in this same
    // step.
    _sceneObject->SetActive(false);
    GrabSurroundingObjectsAndExplodeForceThem();
    if (SoundManager* sounds = SoundManager::Instance()) {
        // The source is pooled, so it must still be playing the fuse sound before it is faded. At
        // 3 per second, a volume of 1 is gone in about a third of a second. Clearing the reference
        // afterwards keeps StopOwnSounds from cutting the fade short.
        if (sounds->IsPlayingOn(_fuseSound.Get(), SFX::fuse)) sounds->FadeOutSound(_fuseSound.Get(), FUSE_FADE_RATE);
        _fuseSound = nullptr;
        _bangSound = sounds->PlayPooledSound(SFX::bomb_explosion, false, EffectRandom::Range(0.95f, 1.1f), 1, 1);
    }
    GameEventManager::ThrowInventionPartExplodedEvent(_myInventionPart.Get());
}

engine::Routine Bomb::AwaitAnimationState(std::string stateName) {
    co_await engine::NextFrame();
    const std::string path = "Base Layer." + stateName;
    while (true) {
        engine::Animator* animator = _animator.Get();
        // If the animator is gone the wait ends as well, so the caller carries on instead of
        // waiting forever.
        if (!animator || animator->GetCurrentState(0).IsName(path)) co_return;
        co_await engine::NextFrame();
    }
}

void Bomb::StopOwnSounds() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        // Each source is checked against the key this bomb started on it, since a pooled source
        // may have moved on to another sound.
        if (sounds->IsPlayingOn(_fuseSound.Get(), SFX::fuse)) sounds->StopSound(_fuseSound.Get());
        if (sounds->IsPlayingOn(_bangSound.Get(), SFX::bomb_explosion)) sounds->StopSound(_bangSound.Get());
    }
    _fuseSound = nullptr;
    _bangSound = nullptr;
}

bool Bomb::IsHissing() const {
    const SoundManager* sounds = SoundManager::Instance();
    return sounds && sounds->IsPlayingOn(_fuseSound.Get(), SFX::fuse);
}

void Bomb::GrabSurroundingObjectsAndExplodeForceThem() {
    ExplosionControl::GrabSurroundingObjectsAndExplodeForceThem(_transform->Position(), EXPLOSION_RADIUS);
}

void Bomb::OnIgniteFire(engine::Transform* t, IgnitionType) {
    if (!_currentlyLit && t && t->IsChildOf(*_transform)) SetLit(true);
}

void Bomb::OnHitByLazer(InventionPart* part, engine::Collider* collider) {
    if (_currentlyLit || !part || part != _myInventionPart.Get() || !collider) return;
    // The tag decides, not _fuseCollider: a hit on an untagged collider of the same part does
    // nothing.
    if (collider->object().Tag() == FLAMMABLE) SetLit(true);
}

void Bomb::OnFreezeEvent(FreezeState state, InventionPart* part) {
    // Only a burning bomb is defused. One frozen while unlit merely refuses to light as long as
    // its part is frozen, and can be lit after the thaw.
    if (state != FreezeState::freeze || !part || part != _myInventionPart.Get() || !_currentlyLit) return;
    if (engine::Collider* collider = _fuseCollider.Get()) collider->SetEnabled(false);
    StopRoutine("ExplodeRoutine");
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("Lit", false);
    _currentlyLit = false;
    _defused = true;
    StopOwnSounds();
    if (engine::SceneObject* fuse = _fuseSceneObject.Get()) fuse->SetActive(false);
}

void Bomb::OnActiveStatus(bool active, InventionPart* part) {
    if (!active && part && part == _myInventionPart.Get()) Reset();
}

} // namespace game
