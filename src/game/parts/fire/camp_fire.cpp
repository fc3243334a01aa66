/*
 * Switches the animator, flame collider, light, sound and _isLit together in TryEnableLit. A fire
 * laid burning is only a picture while building: its still flame and light are shown with _isLit
 * false, and the start of a run lights it properly.
 */
#include "game/parts/fire/camp_fire.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/object_animator.h"
#include "game/invention/invention_controller.h"

namespace game {

REGISTER_COMPONENT(CampFire);

namespace {
constexpr const char* ACTIVATE = "Activate";
constexpr const char* FROZEN_FLAME = "FireTimeFrozen";
} // namespace

void CampFire::Describe(engine::Fields& fields) { fields("isLitInitially", isLitInitially); }

InventionPart* CampFire::FindPart() { return InventionController::GetInventionPart(object().GetHandle()); }

void CampFire::Prepare() {
    _animator = object().GetComponentInChildren<engine::Animator>(true);
    engine::Transform* node = transform().Find("Fire");
    // The flame may sit directly under the fire or under a pivot; the pivot is tried only when the
    // first path finds nothing.
    if (!node) node = transform().Find("FirePivot/Fire");
    if (node) {
        fireTran = &node->object();
        fire = node->object().GetComponent<engine::Collider>();
        _fireAnimator = node->object().GetComponent<ObjectAnimator>();
    }
    if (engine::Transform* light = transform().Find("__Light")) _light = light->object().GetComponent<engine::Light>();
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(ACTIVATE, false);
    if (engine::Collider* flame = fire.Get()) flame->SetEnabled(isLitInitially);
    SetLight(isLitInitially);
    // _isLit is left false on purpose of the run's start: were it true, TryEnableLit would return
    // at once and neither the sound nor the animator would start.
    if (isLitInitially)
        if (ObjectAnimator* flame = _fireAnimator.Get()) flame->PlayAnimation(FROZEN_FLAME);
}

void CampFire::SetLight(bool on) {
    if (engine::Light* light = _light.Get()) light->SetEnabled(on);
}

void CampFire::TryEnableLit(bool isToLight) {
    if (isToLight) {
        // Only lighting returns early. Putting out always runs in full, even on a fire that is
        // already out.
        if (_isLit || Removed()) return;
        StartRoutine("SoundRoutine", _sounds.Play());
        if (engine::Animator* animator = _animator.Get()) animator->SetBool(ACTIVATE, true);
        if (engine::Collider* flame = fire.Get()) flame->SetEnabled(true);
        SetLight(true);
        _isLit = true;
        return;
    }
    // The routine is stopped before the sounds, so it cannot start another one after they have
    // been silenced.
    StopRoutine("SoundRoutine");
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(ACTIVATE, false);
    _sounds.Stop();
    if (engine::Collider* flame = fire.Get()) flame->SetEnabled(false);
    SetLight(false);
    _isLit = false;
}

// With isLitInitially false this puts the fire out, so the run begins unlit.
void CampFire::OnStartInventionEvent() { TryEnableLit(isLitInitially); }

void CampFire::OnStopInventionEvent() {
    TryEnableLit(false);
    _sounds.Stop();
    // Brings back only the still flame and the light; _isLit stays false for the next start.
    if (isLitInitially) {
        if (ObjectAnimator* flame = _fireAnimator.Get()) flame->PlayAnimation(FROZEN_FLAME);
        SetLight(true);
    }
}

} // namespace game
