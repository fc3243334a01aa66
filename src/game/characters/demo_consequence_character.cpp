/*
 * Plays a random face on a character that is poked during a run. Start gathers the animators and
 * subscribes to the run's events, which switch touch listening on and off. A touch whose ray hits
 * the character starts the routine, and _isTriggering blocks further pokes until it ends.
 */
#include "game/characters/demo_consequence_character.h"

#include "engine/scene/scene_object.h"
#include "game/app/effect_random.h"
#include "game/app/object_animator.h"
#include "game/invention/game_event_manager.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(DemoConsequenceCharacter);

namespace {
constexpr const char* TRIGGERED_ROUTINE = "TriggeredRoutine";
}

void DemoConsequenceCharacter::Start() {
    // Not the base's start: this one listens only while a run goes on.
    _transform = &object();
    // Emptied first, so that a repeated start does not list an animator twice.
    _animators.clear();
    for (ObjectAnimator* animator : object().GetComponentsInChildren<ObjectAnimator>(true))
        _animators.emplace_back(animator);
    GameEventManager::startInventionEvent.Subscribe(this, &DemoConsequenceCharacter::OnStartInvention);
    GameEventManager::stopInventionEvent.Subscribe(this, &DemoConsequenceCharacter::OnStopInvention);
}

void DemoConsequenceCharacter::OnStartInvention() { EnableListener(); }

void DemoConsequenceCharacter::OnStopInvention() {
    DisableListener();
    if (_isTriggering) {
        // A stopped routine never reaches its last line, so the flag is cleared here; left set, it
        // would block every poke of the next run.
        StopRoutine(TRIGGERED_ROUTINE);
        _isTriggering = false;
    }
}

void DemoConsequenceCharacter::OnBeganTouch(const GenericTouch& touch, int) {
    engine::SceneObject* hit = Raycast(touch, POKE_RAY_LENGTH);
    if (!hit || !_transform || !hit->transform().IsChildOf(_transform->transform()) || _isTriggering) return;
    StartRoutine(TRIGGERED_ROUTINE, TriggeredRoutine());
}

engine::Routine DemoConsequenceCharacter::TriggeredRoutine() {
    _isTriggering = true;
    // Which face is only for the eye: it comes from the effects' own random numbers.
    const size_t pick = std::min(size_t(EffectRandom::Range(0, float(_animNames.size()))), _animNames.size() - 1);
    for (const engine::Ref<ObjectAnimator>& animator : _animators)
        if (animator) animator->PlayAnimation(_animNames[pick]);
    co_await engine::Seconds(REACTION_TIME);
    _isTriggering = false;
}

} // namespace game
