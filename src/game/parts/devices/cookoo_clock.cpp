/*
 * Turns the hands by game time in a run and launches the bird when the long hand's angle wraps,
 * except for the first wrap. Awake finds the nodes and stores the rest poses that later resets
 * return to. A wrap makes Update call PlayAnimation, which opens the door, frees the stick's body
 * and pushes it; opposite pushes follow until a CookooBlock calls ResetAnimation. Start and stop
 * of a run both put the hands at rest and arm waitForFirstTwelveCount, so that runs begin alike.
 */
#include "game/parts/devices/cookoo_clock.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/app/vantro_util.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/devices/cookoo_block.h"

#include <algorithm>
#include <functional>

namespace game {

using engine::Transform;
using engine::Vec3;

REGISTER_COMPONENT(CookooClock);

namespace {
/// A long hand that turned back by more than this much in one frame has wrapped past twelve, degrees.
constexpr double WRAP_JUMP = 300;
/// Outside a run the hands ease home at this rate, 1/s.
constexpr double REST_EASE = 4;
/// The highest speed preset, in meter steps.
constexpr int MAX_PRESET = 8;
/// The clocks tick a little apart: each one's pitch is drawn from this range.
constexpr float PITCH_LOW = 1, PITCH_HIGH = 1.11f;

Vec3 Rest(const Vec3& euler) { return {0, 0, euler.z}; }
engine::Quat RestRotation(const Vec3& euler) { return engine::math::FromEuler(euler); }
} // namespace

void CookooClock::Describe(engine::Fields& fields) {
    fields("clockSpeedManualset", clockSpeedManualset)("meterVolumes", meterVolumes)("force", force)(
        "handSpeed", handSpeed)("outsideNestTimerLegacy", outsideNestTimerLegacy);
}

Transform* CookooClock::GetCurrentTransfrom(std::string_view part) const {
    Transform* found = nullptr;
    // Names match by part and each later match replaces the earlier one, so a new node below the
    // clock whose name contains a searched text takes over that role.
    std::function<void(Transform&)> visit = [&](Transform& t) {
        if (t.object().Name().find(part) != std::string::npos) found = &t;
        for (Transform* child : t.Children()) visit(*child);
    };
    visit(transform());
    return found;
}

void CookooClock::SetCookoClockOnBlocks() {
    for (CookooBlock* block : object().GetComponentsInChildren<CookooBlock>(true)) block->myCookooClock = this;
}

void CookooClock::Awake() {
    if (Transform* stick = GetCurrentTransfrom("CookooClockBirdStick")) {
        birdStick = &stick->object();
        birdStickStartPos = stick->LocalPosition();
        engine::Log::Debug("cuckoo clock: bird stick rests at {} {} {}", birdStickStartPos.x, birdStickStartPos.y,
                           birdStickStartPos.z);
        birdStickRigidbody = stick->object().GetComponent<engine::Rigidbody>();
        // The bird is taken to be the stick's first child, so the order of the children matters.
        if (stick->ChildCount() > 0) {
            bird = &stick->Children()[0]->object();
            birdStartPos = bird->transform().LocalPosition();
            birdStartScale = bird->transform().LocalScale();
        }
    }
    if (Transform* open = GetCurrentTransfrom("CookooClockDoorOpen")) {
        door = &open->object();
        doorOpenRenderer = open->object().GetComponent<engine::SpriteRenderer>();
        if (doorOpenRenderer) doorOpenRenderer->SetEnabled(false);
    }
    SetCookoClockOnBlocks();
    InitInflatorGUI();
    const auto find = [this](std::string_view name) { return VantroUtil::GetChildByPath(&object(), name); };
    longHand = find("HandLong");
    shortHand = find("HandShort");
    klock = find("Klock");
    if (longHand) longHandVector = Rest(longHand->transform().LocalEuler());
    if (shortHand) shortHandVector = Rest(shortHand->transform().LocalEuler());
    if (klock) klockVector = Rest(klock->transform().LocalEuler());
    mySoundPitch = EffectRandom::Range(PITCH_LOW, PITCH_HIGH);
    // The steps add to the meterVolumes already there, and one more follows with or without a
    // preset: from 0.6, a preset of 0 or -1 gives 0.8 and a preset of 1 gives 1.0.
    if (clockSpeedManualset != -1) {
        clockSpeedManualset = std::clamp(clockSpeedManualset, 0, MAX_PRESET);
        for (int i = 0; i < clockSpeedManualset; ++i) Increase(false);
    }
    Increase(false);
}

void CookooClock::Start() {
    GameEventManager::startInventionEvent.Subscribe(this, &CookooClock::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &CookooClock::OnStopInventionEvent);
    GameEventManager::activeStatusEvent.Subscribe(this, &CookooClock::OnActiveStatus);
    _myInventionPart = InventionController::GetInventionPart(object());
}

void CookooClock::Increase(bool playsound) {
    float pitch = PITCH_AT_END;
    // The test looks at the value before the step: 0.8 still goes up to 1.0, while 1.0 stays and
    // gets the lower pitch.
    if (meterVolumes <= 0.8f) {
        meterVolumes += METER_STEP;
        pitch = PITCH_MOVED;
    }
    if (playsound)
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::clock_winding, false, pitch, 1);
}

void CookooClock::Decrease(bool playsound) {
    float pitch = PITCH_AT_END;
    // Mirrors Increase: 0.4 still goes down to 0.2, and 0.2 stays.
    if (meterVolumes >= 0.4f) {
        meterVolumes -= METER_STEP;
        pitch = PITCH_MOVED;
    }
    if (playsound)
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::clock_winding, false, pitch, 1);
}

void CookooClock::InitInflatorGUI() {
    if (Transform* inflator = transform().Find("BalloonInflator")) _balloonInflator = &inflator->object();
    SetShowInflatorGUI(false);
}

void CookooClock::SetShowInflatorGUI(bool show) {
    if (_balloonInflator) _balloonInflator->SetActive(show);
}

bool CookooClock::IsFlipped() const { return _myInventionPart && _myInventionPart->isFlipped; }

void CookooClock::Update() {
    const double dt = engine::Time::SmoothDelta();
    if (!InventionController::isInventionRunning) {
        // The cap stops a long frame from overshooting: at 60 frames a second t is about 0.07,
        // while a frame of half a second would give 2 and is held at 1.
        const double t = std::min(1.0, REST_EASE * dt);
        if (shortHand)
            shortHand->transform().SetRotation(
                glm::slerp(shortHand->transform().Rotation(), RestRotation(shortHandVector), t));
        if (longHand)
            longHand->transform().SetRotation(
                glm::slerp(longHand->transform().Rotation(), RestRotation(longHandVector), t));
        return;
    }
    // A clock that has no part, is frozen or is out of play stops here, so the pull-back timer
    // stands still together with the hands.
    if (!_myInventionPart || _myInventionPart->IsFrozen() || _myInventionPart->IsRemovedFromLevel()) return;
    // In a run the hands keep game time, not the display's: they time the bird, and every run of an
    // invention must be the same.
    const double step = engine::Time::Delta();
    // With meterVolumes 0.6 and handSpeed 20, s is 6 and the long hand turns 120 degrees a second,
    // one round in 3 s; the short hand turns at an eighth of that, and klock the other way at 1.2
    // times.
    const double s = meterVolumes * 10.0;
    const double before = longHand ? longHand->transform().Euler().z : 0;
    if (longHand) longHand->transform().Rotate({0, 0, -(s * handSpeed * step)});
    if (shortHand) shortHand->transform().Rotate({0, 0, -(s * handSpeed * 0.125 * step)});
    if (klock) klock->transform().Rotate({0, 0, s * handSpeed * 1.2 * step});
    // The angle falls as the hand turns, so passing twelve shows as a jump up, such as from 1 to
    // 359, a difference of 358. A step of 60 degrees or more would make the jump too small to
    // count.
    if (longHand && longHand->transform().Euler().z - before > WRAP_JUMP) PlayAnimation();
    if (!isOutsideNest) return;
    if (outsideNestTimer > 0) outsideNestTimer -= float(engine::Time::Delta());
    if (outsideNestTimer <= 0) {
        outsideNestTimer = outsideNestTimerLegacy;
        if (birdStickRigidbody) {
            birdStickRigidbody->WakeUp();
            // The pull is opposite to the shot in PlayAnimation and repeats each time the timer
            // runs out, until ResetAnimation clears isOutsideNest.
            birdStickRigidbody->AddForce({IsFlipped() ? force : -force, 0, 0});
        }
    }
}

void CookooClock::PlayAnimation() {
    // A long hand resting at zero wraps on its first step, which would launch the bird as the run
    // starts; the first wrap is therefore swallowed, whatever the rest angle.
    if (waitForFirstTwelveCount) {
        waitForFirstTwelveCount = false;
        return;
    }
    outsideNestTimer = outsideNestTimerLegacy;
    if (birdStickRigidbody) {
        // A kinematic body does not answer to forces, so this has to come before AddForce below.
        birdStickRigidbody->isKinematic = false;
        birdStickRigidbody->WakeUp();
    }
    if (doorOpenRenderer) doorOpenRenderer->SetEnabled(true);
    const bool flipped = IsFlipped();
    if (bird) {
        Vec3 p = bird->transform().LocalPosition();
        // Offset and scale are set outright rather than changed by a factor, so repeated launches
        // do not add up.
        p.x = flipped ? -BIRD_OFFSET : BIRD_OFFSET;
        bird->transform().SetLocalPosition(p);
        Vec3 scale = bird->transform().LocalScale();
        scale.x = flipped ? -1 : 1;
        bird->transform().SetLocalScale(scale);
    }
    if (birdStickRigidbody) birdStickRigidbody->AddForce({flipped ? -force : force, 0, 0});
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::cookoo_clock, false, mySoundPitch, 1);
    isOutsideNest = true;
}

void CookooClock::ResetAnimation() {
    if (doorOpenRenderer) doorOpenRenderer->SetEnabled(false);
    isOutsideNest = false;
    if (birdStickRigidbody) {
        // Motion is cleared first and the body then held, so that the stick stays at the start
        // position set below.
        birdStickRigidbody->SetVelocity({0, 0, 0});
        birdStickRigidbody->isKinematic = true;
    }
    if (birdStick) birdStick->transform().SetLocalPosition(birdStickStartPos);
}

void CookooClock::SetLongHandVectorZ(float z) {
    // This replaces the stored rest angle too, so easing and RestHands keep the new setting.
    longHandVector = {0, 0, z};
    if (longHand) longHand->transform().SetRotation(RestRotation(longHandVector));
}

float CookooClock::SignedSlerp() const {
    double z = longHandVector.z;
    // Turns the rest angle into a clockwise one: z -90 becomes 270 and gives 90, and zero gives
    // 360, not 0. Only one turn is added, so z must not lie below -360.
    if (z < 0) z += 360;
    return float(360 - std::fmod(z, 360.0));
}

void CookooClock::RestHands() {
    if (shortHand) shortHand->transform().SetRotation(RestRotation(shortHandVector));
    if (longHand) longHand->transform().SetRotation(RestRotation(longHandVector));
    if (klock) klock->transform().SetRotation(RestRotation(klockVector));
}

void CookooClock::OnStartInventionEvent() {
    SetShowInflatorGUI(false);
    waitForFirstTwelveCount = true;
    // Easing may still be under way when a run starts; setting the angles outright gives each run
    // the same beginning.
    RestHands();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::clock_tick, true, 1, mySoundPitch);
}

void CookooClock::OnStopInventionEvent() {
    waitForFirstTwelveCount = true;
    ResetAnimation();
    // The bird faces the way it last flew out: the stop puts it back as it was placed, so that the next
    // run begins as this one did.
    if (bird) bird->transform().SetLocalPose(birdStartPos, bird->transform().LocalRotation(), birdStartScale);
    RestHands();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SFX::clock_tick);
}

void CookooClock::OnActiveStatus(bool active, InventionPart* part) {
    // Reports about other parts, and about this one becoming active, leave the sounds alone.
    if (active || !part || part != _myInventionPart.Get()) return;
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopSound(SFX::clock_tick);
        sounds->StopSound(SFX::cookoo_clock);
    }
}

} // namespace game
