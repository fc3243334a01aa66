/*
 * Runs a countdown between a run's start and stop events, shows it on a numbered display and ends
 * it in a blast. Two clocks run side by side in Update: currentTime decides when the blast comes,
 * beep decides when the shown number drops. Both are spent by a run while the setting in timer
 * stays, so Start, Reset and each change of the setting derive currentTime from it again. Explode
 * hides the object, and Reset has to show it before the next run.
 */
#include "game/parts/fire/dynamite_timer.h"
#include "game/app/effect_random.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/object_animator.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/fire/explosion_control.h"
#include "game/parts/ropes/attach_point.h"
#include "game/parts/ropes/rope.h"
#include "game/parts/ropes/rope_manager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game {

REGISTER_COMPONENT(DynamiteTimer);

namespace {
constexpr const char* SETTER = "BalloonInflator";
/// S between two beeps of the countdown.
constexpr float BEEP_INTERVAL = 1;
} // namespace

void DynamiteTimer::Describe(engine::Fields& fields) { fields("timer", timer)("timerManualSet", timerManualSet); }

// NOT_SET is stored but leaves timer at its present value. currentTime is not touched here, so the
// call belongs before Start, which derives it.
void DynamiteTimer::SetTimer(int t) {
    timerManualSet = t;
    if (t != NOT_SET) timer = t;
}

void DynamiteTimer::Start() {
    _transform = &transform();
    _sceneObject = &object();
    if (engine::Transform* display = transform().Find("Timer")) _timer = &display->object();
    if (timerManualSet != NOT_SET) timer = timerManualSet;
    InitInflatorGUI();
    SetShowInflatorGUI(false);
    oa = object().GetComponentInChildren<ObjectAnimator>(true);
    // The extra second gives the 0 its time on the display. With timer 3, currentTime starts at 4:
    // 3 shows at once, 2 after about one second, 1 after two, 0 after three, and the blast follows
    // at about four.
    currentTime = float(timer) + 1;
    GameEventManager::startInventionEvent.Subscribe(this, &DynamiteTimer::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &DynamiteTimer::OnStopInventionEvent);
    _myInventionPart = InventionController::GetInventionPart(object());
    _explosion.Make();
    if (_timer) _timer->SetActive(true);
    ShowNumber(timer);
}

void DynamiteTimer::OnDestroy() {
    _explosion.Destroy();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SFX::bomb_explosion);
}

void DynamiteTimer::InitInflatorGUI() {
    if (engine::Transform* setter = transform().Find(SETTER)) _balloonInflator = &setter->object();
    SetShowInflatorGUI(false);
}

void DynamiteTimer::SetShowInflatorGUI(bool show) {
    if (engine::SceneObject* setter = _balloonInflator.Get()) setter->SetActive(show);
}

void DynamiteTimer::ShowNumber(int number) {
    ObjectAnimator* display = oa.Get();
    if (!display) return;
    // For 3 these are "F3" and "Default3". The countdown in Update plays the animation alone, so
    // the default frame keeps naming the setting.
    display->defaultFrameName = "F" + std::to_string(number);
    display->PlayAnimation("Default" + std::to_string(number));
}

void DynamiteTimer::Beep(float pitch) {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::dynamiteTimer_beep, false, pitch, BEEP_VOLUME, 1);
}

void DynamiteTimer::Increase(bool) {
    // At 10 the setting stays and just the beep is left. A step from 9 gives timer 10 and
    // currentTime 11.
    if (timer <= MAX_TIMER - 1) {
        ++timer;
        ShowNumber(timer);
        timerManualSet = timer;
        currentTime = float(timer) + 1;
    }
    Beep(BEEP_PITCH_UP);
}

void DynamiteTimer::Decrease(bool) {
    if (timer > MIN_TIMER) {
        --timer;
        ShowNumber(timer);
        timerManualSet = timer;
        currentTime = float(timer) + 1;
    }
    Beep(BEEP_PITCH_DOWN);
}

void DynamiteTimer::OnStartInventionEvent() {
    SetShowInflatorGUI(false);
    if (engine::SceneObject* display = _timer.Get()) {
        display->SetActive(false);
        Beep(BEEP_PITCH_TICK);
        display->SetActive(true);
    } else {
        Beep(BEEP_PITCH_TICK);
    }
    // The first beep has just sounded, so a full interval must pass before the next. currentTime
    // needs no setting here: it already holds timer + 1.
    beep = BEEP_INTERVAL;
    ticking = true;
    ShowNumber(timer);
    _currentIndicatorNumber = timer;
}

void DynamiteTimer::Update() {
    if (!ticking) return;
    // Neither clock moves while the part is frozen, so the countdown goes on afterwards from where
    // it stood.
    if (const InventionPart* part = _myInventionPart.Get(); part && (part->IsFrozen() || part->IsRemovedFromLevel()))
        return;
    // Tested before this frame's time is taken off, so the blast comes in the update after
    // currentTime has run out.
    if (currentTime <= 0) {
        Explode();
        return;
    }
    const float frame = float(engine::Time::Delta());
    currentTime -= frame;
    if (beep > 0) {
        beep -= frame;
    } else {
        beep = BEEP_INTERVAL;
        --_currentIndicatorNumber;
        if (ObjectAnimator* display = oa.Get())
            display->PlayAnimation("Default" + std::to_string(_currentIndicatorNumber));
        Beep(BEEP_PITCH_TICK);
    }
}

void DynamiteTimer::RemoveRopesFrom(engine::SceneObject& sceneObject) {
    RopeManager* ropes = InventionController::ropeManager.Get();
    if (!ropes) return;
    // A rope with both ends on this object turns up through two attach points, but is listed once.
    std::vector<Rope*> found;
    for (AttachPoint* point : sceneObject.GetComponentsInChildren<AttachPoint>(true))
        if (Rope* rope = ropes->GetRopeFromAttachPoint(*point);
            rope && std::find(found.begin(), found.end(), rope) == found.end())
            found.push_back(rope);
    for (Rope* rope : found) rope->SetEnabled(false);
}

void DynamiteTimer::Explode() {
    RemoveRopesFrom(object());
    ticking = false;
    _explosion.ShowAt(_transform->Position());
    // Switched off before the area blast, which pushes active bodies only, so the dynamite's own
    // body gets no impulse.
    _sceneObject->SetActive(false);
    GrabSurroundingObjectsAndExplodeForceThem();
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::bomb_explosion, false, EffectRandom::Range(0.95f, 1.05f), 1, 1);
    GameEventManager::ThrowInventionPartExplodedEvent(_myInventionPart.Get());
}

void DynamiteTimer::GrabSurroundingObjectsAndExplodeForceThem() {
    ExplosionControl::GrabSurroundingObjectsAndExplodeForceThem(_transform->Position(), EXPLOSION_RADIUS);
}

void DynamiteTimer::OnStopInventionEvent() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SFX::dynamiteTimer_beep);
    Reset();
}

void DynamiteTimer::Reset() {
    ticking = false;
    beep = BEEP_INTERVAL;
    object().SetActive(true);
    ShowNumber(timer);
    currentTime = float(timer) + 1;
}

} // namespace game
