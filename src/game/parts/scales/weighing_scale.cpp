/*
 * Turns the distance between a moving point and the scale's own position into a needle angle and a
 * single shot of the stick. Start asks the subclass for the pieces once and keeps them; during a
 * run Update leads to UpdateMeter, which turns the needle and calls EjectStick. _isStickEjected
 * holds back further shots until the point returns or the run stops.
 */
#include "game/parts/scales/weighing_scale.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "game/app/effect_random.h"
#include "game/app/math.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

#include <algorithm>

namespace game {

namespace {
/// Each shot sounds a little different: its pitch is drawn from this range.
constexpr float PITCH_LOW = 1, PITCH_HIGH = 1.1f;
} // namespace

void WeighingScale::Describe(engine::Fields& fields) {
    fields("_maxDistance", _maxDistance)("_initialRotation", _initialRotation);
}

void WeighingScale::Start() {
    if (engine::Transform* t = FindMovingPoint()) _movingTransform = &t->object();
    if (engine::Transform* t = FindMeter()) _meterTransform = &t->object();
    if (engine::Transform* stick = FindStick()) _stickRigidbody = stick->object().GetComponent<engine::Rigidbody>();
    iPart = InventionController::GetInventionPart(object().GetHandle());
    GameEventManager::startInventionEvent.Subscribe(this, &WeighingScale::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &WeighingScale::OnStopInventionEvent);
}

void WeighingScale::OnStartInventionEvent() {
    // Kinematic, the stick stays put under forces until EjectStick releases it.
    if (engine::Rigidbody* stick = _stickRigidbody.Get()) stick->isKinematic = true;
}

void WeighingScale::OnStopInventionEvent() {
    SetNeedle(_initialRotation);
    _isStickEjected = false;
}

void WeighingScale::Update() {
    if (InventionController::isInventionRunning) UpdateMeter();
}

void WeighingScale::UpdateMeter() {
    if (!_movingTransform || !_meterTransform) return;
    engine::Transform* point = &_movingTransform->transform();
    // Distance has no sign, so travel in any direction counts. The clamp keeps overshoot at
    // exactly 1, which the test for full travel relies on.
    const float d =
        std::clamp(float(glm::distance(point->Position(), transform().Position()) / _maxDistance), 0.0f, 1.0f);
    _currentDistance = d;
    const bool wasEjected = _isStickEjected;
    // Between the two ends the flag keeps its value, so a load bouncing near full travel shoots
    // only once.
    if (!_isStickEjected && MATH::Approximately(d, 1)) {
        _isStickEjected = true;
        EjectStick();
    } else if (wasEjected && MATH::Approximately(d, 0)) {
        _isStickEjected = false; // emptied all the way: it can shoot again
    }
    // From 88 degrees, half travel gives 88 - 176 * 0.5 = 0 and full travel gives -88.
    SetNeedle(_initialRotation - SWEEP * d);
}

void WeighingScale::SetNeedle(double degrees) {
    if (!_meterTransform) return;
    engine::Transform* meter = &_meterTransform->transform();
    engine::Vec3 euler = meter->Euler();
    euler.z = degrees;
    meter->SetEuler(euler);
}

void WeighingScale::EjectStick() {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::scales_eject, false, EffectRandom::Range(PITCH_LOW, PITCH_HIGH));
    engine::Rigidbody* stick = _stickRigidbody.Get();
    if (!stick) return;
    // Cleared before the push, because a kinematic body ignores forces.
    stick->isKinematic = false;
    stick->WakeUp();
    const bool flipped = iPart && iPart->isFlipped;
    stick->AddForce({flipped ? -StickImpulse() : StickImpulse(), 0, 0}, engine::ForceMode::Impulse);
}

} // namespace game
