/*
 * Keeps the alarm setting in longHandVector, with its saved form in clockSpeedManualset, while the
 * hand's own rotation is the running clock. Outside a run the hand eases to the setting; in a run
 * it turns by game time until it reaches twelve. StrikeTwelve then sets tolv, which holds the hand
 * still, and starts two routines side by side, one for the bells and one for waking the heroes.
 * The start and stop events put the hand back on the setting and clear tolv, and stopping also
 * ends both routines.
 */
#include "game/parts/devices/timer_clock.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/area_probe.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"

#include <algorithm>

namespace game {

using engine::Vec3;

REGISTER_COMPONENT(TimerClock);

namespace {
/// Outside a run the hand swings to a new setting at this rate, 1/s.
constexpr double REST_EASE = 4;
/// The clocks sound a little apart: each one's pitch is drawn from this range.
constexpr float PITCH_LOW = 1, PITCH_HIGH = 1.11f;
/// The winding click of a plus step is a little higher than that of a minus step.
constexpr float PLUS_PITCH = 1.1f, MINUS_PITCH = 0.9f;
constexpr const char* START_TRIGGER = "TimerClockStart";
constexpr const char* STOP_TRIGGER = "StopClock";
constexpr const char* ALARM_ROUTINE = "TurnAlarmSoundOnThenOff";
constexpr const char* WAKE_ROUTINE = "WaitSeconds";

engine::Quat HandRotation(const Vec3& euler) { return engine::math::FromEuler(euler); }
} // namespace

void TimerClock::Describe(engine::Fields& fields) {
    fields("clockSpeedManualset", clockSpeedManualset)("meterVolumes", meterVolumes)("handSpeed", handSpeed);
}

void TimerClock::Awake() {
    animator = object().GetComponent<engine::Animator>();
    InitInflatorGUI();
    if (engine::Transform* hand = transform().Find("Clock/Hand")) timePointer = &hand->object();
    if (timePointer) longHandVector = timePointer->transform().LocalEuler();
    mySoundPitch = EffectRandom::Range(PITCH_LOW, PITCH_HIGH);
    // Comes after the hand's own angles are read, which would otherwise overwrite the setting.
    // Only z is replaced.
    longHandVector.z = clockSpeedManualset == NOT_SET ? DEFAULT_ANGLE : clockSpeedManualset;
}

void TimerClock::Start() {
    _inventionPart = InventionController::GetInventionPart(object().GetHandle());
    GameEventManager::startInventionEvent.Subscribe(this, &TimerClock::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &TimerClock::OnStopInventionEvent);
    GameEventManager::activeStatusEvent.Subscribe(this, &TimerClock::OnActiveStatusEvent);
}

void TimerClock::OnDestroy() { StopSounds(); }

// Turns the hand at once, unlike a plus or minus step, which leaves the turning to Update.
void TimerClock::SetLongHandVectorZ(float z) {
    const bool unset = z == NOT_SET;
    longHandVector = {0, 0, unset ? DEFAULT_ANGLE : z};
    if (timePointer) timePointer->transform().SetRotation(HandRotation(longHandVector));
    clockSpeedManualset = unset ? NOT_SET : z;
}

// Both values change together: one drives the hand, the other is saved. After a step the setting
// no longer counts as unset, even when it is back at 315.
void TimerClock::StoreSetting(float angle) {
    longHandVector.z = angle;
    clockSpeedManualset = angle;
}

void TimerClock::Increase(bool playsound) {
    float angle = float(longHandVector.z) - STEP;
    // A smaller angle is a longer way to twelve. Steps from 315 go 270, 225, 180, 135, 90, and
    // then 45 becomes 3; a further step gives -42 and stays at 3. That setting lies just outside
    // the strike window, so a run does not begin with the alarm.
    if (angle <= STEP) angle = LONGEST_SETTING;
    StoreSetting(angle);
    if (playsound)
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::clock_winding, false, PLUS_PITCH);
}

void TimerClock::Decrease(bool playsound) {
    float angle = float(longHandVector.z) + STEP;
    // From 270 a step gives 315; from 315 it gives 360, which becomes 357, one degree before the
    // strike window. From 3 it gives 48, not 45.
    if (angle > DEFAULT_ANGLE) angle = SHORTEST_SETTING;
    StoreSetting(angle);
    if (playsound)
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::clock_winding, false, MINUS_PITCH);
}

void TimerClock::InitInflatorGUI() {
    if (engine::Transform* setter = transform().Find("BalloonInflator")) _balloonInflator = &setter->object();
    SetShowInflatorGUI(false);
}

void TimerClock::SetShowInflatorGUI(bool show) {
    if (_balloonInflator) _balloonInflator->SetActive(show);
}

void TimerClock::Update() {
    if (!timePointer) return;
    engine::Transform& hand = timePointer->transform();
    if (!InventionController::isInventionRunning) {
        // Covers a share of the remaining turn each frame, 0.08 of it for a frame of 0.02 s. The
        // cap at 1 keeps a long frame from carrying the hand past the setting.
        const double t = std::min(1.0, REST_EASE * engine::Time::SmoothDelta());
        hand.SetRotation(glm::slerp(hand.Rotation(), HandRotation(longHandVector), t));
        return;
    }
    if (!_inventionPart || _inventionPart->IsFrozen() || _inventionPart->IsRemovedFromLevel() || tolv) return;
    // The hand keeps game time in a run, not the display's: it times the alarm, and every run must be the
    // same.
    const double angle = hand.Euler().z;
    // Tested before the hand turns, so a hand that came to rest inside the window in the last
    // frame strikes now: 358.5 and 1.5 both count, 357 and 3 do not.
    if (angle > 360 - TWELVE_WINDOW || angle < TWELVE_WINDOW) {
        StrikeTwelve();
        return;
    }
    // At 30 degrees a second a frame of 0.2 s turns 6 degrees: from 357 that makes 363, past 362,
    // and strikes below. A turn of 4 makes 361, which the window test catches in the next frame.
    const double turn = engine::Time::Delta() * HandDegreesPerSecond();
    hand.Rotate({0, 0, turn});
    // A turn larger than the window (a slow frame, a fast clock) can carry the hand over twelve without
    // ever stopping inside the window: it has struck all the same.
    if (angle + turn >= 360 + TWELVE_WINDOW) StrikeTwelve();
}

void TimerClock::StrikeTwelve() {
    engine::Transform& hand = timePointer->transform();
    // Puts the hand exactly on twelve, however far inside or past the window the last turn left
    // it.
    Vec3 euler = hand.LocalEuler();
    euler.z = 0;
    hand.SetLocalEuler(euler);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SFX::clock_tick);
    // The part cannot be frozen from the strike on; OnStopInventionEvent allows it again.
    if (_inventionPart)
        if (InventionPartCapabilities* caps = _inventionPart->GetInventionPartCapabilitys()) caps->isFreezable = false;
    if (animator) animator->SetTrigger(START_TRIGGER);
    StartRoutine(ALARM_ROUTINE, TurnAlarmSoundOnThenOff());
    StartRoutine(WAKE_ROUTINE, WaitSeconds());
    // From here on Update returns early in this run, so the clock strikes once.
    tolv = true;
}

// The bells sound from 0.5 s to 4.5 s after the strike, unless the routine is stopped first.
engine::Routine TimerClock::TurnAlarmSoundOnThenOff() {
    co_await engine::Seconds(ALARM_DELAY);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::timerclock_alarm, false, mySoundPitch);
    co_await engine::Seconds(ALARM_LENGTH);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SFX::timerclock_alarm);
}

engine::Routine TimerClock::WaitSeconds() {
    co_await engine::Seconds(FIRST_WAKE);
    ActivateHeroPowersInArea();
    // Starts at 1 because the first wake-up is already done. The four come 1.5, 2.5, 3.5 and 4.5 s
    // after the strike.
    for (int i = 1; i < WAKE_COUNT; ++i) {
        co_await engine::Seconds(WAKE_INTERVAL);
        ActivateHeroPowersInArea();
    }
}

void TimerClock::ActivateHeroPowersInArea() {
    // One wake-up per collider of a hero: a hero decides for itself what a second call means.
    for (const engine::RaycastHit& hit : AreaProbe(transform().Position(), WAKE_RADIUS)) {
        InventionPart* part = InventionController::GetInventionPart(hit.collider->object().GetHandle());
        if (!part) continue;
        const InventionPartCapabilities* caps = part->GetInventionPartCapabilitys();
        if (caps && caps->isHero) GameEventManager::ThrowActivateHeroPowerEvent(part);
    }
}

void TimerClock::StopSounds() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopSound(SFX::clock_tick);
        sounds->StopSound(SFX::timerclock_alarm);
    }
}

void TimerClock::OnStartInventionEvent() {
    tolv = false;
    // Sets the hand without easing, so the time to the alarm does not depend on how far it had
    // swung toward a setting changed just before the run.
    if (timePointer) timePointer->transform().SetRotation(HandRotation(longHandVector));
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::clock_tick, true, 1, mySoundPitch);
}

void TimerClock::OnStopInventionEvent() {
    // The routines end before the sound is stopped, so that neither can start the bells or wake a
    // hero after the run.
    StopRoutine(WAKE_ROUTINE);
    StopRoutine(ALARM_ROUTINE);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SFX::timerclock_alarm);
    tolv = false;
    if (animator) animator->SetTrigger(STOP_TRIGGER);
    if (timePointer) timePointer->transform().SetRotation(HandRotation(longHandVector));
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SFX::clock_tick);
    if (_inventionPart)
        if (InventionPartCapabilities* caps = _inventionPart->GetInventionPartCapabilitys()) caps->isFreezable = true;
}

void TimerClock::OnActiveStatusEvent(bool isActivated, InventionPart* iPart) {
    // Unlike the end of a run, this leaves tolv and the hand as they are; it only ends the alarm
    // and the sounds of this clock.
    if (isActivated || !iPart || iPart != _inventionPart.Get()) return;
    if (animator) animator->SetTrigger(STOP_TRIGGER);
    StopRoutine(WAKE_ROUTINE);
    StopRoutine(ALARM_ROUTINE);
    StopSounds();
}

} // namespace game
