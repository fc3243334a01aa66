/*
 * Changes a part's size while a button is held and settles it on a size that fits. Inflate and
 * Deflate only set flags and hand the pivot to the collision indicator; Update then moves _size
 * frame by frame and scales the pivot. A release or a reached limit goes through
 * StopInflateAndDeflate, and the next Update copies the indicator's latest valid scale back into
 * the pivot and _size. Derived classes supply the paths, the sounds and the subscriptions.
 */
#include "game/parts/balloons/inflatable_part.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/sound_manager.h"
#include "game/invention/collision_indicator.h"
#include "game/invention/invention_part.h"

#include <cmath>

namespace game {

using engine::SceneObject;
using engine::Vec3;

void InflatablePart::DescribeSize(engine::Fields& fields, const char* sizeName) {
    fields(sizeName, _size)("_minSize", _minSize)("_maxSize", _maxSize);
}

// In practice the mass sets the bound: 5^55 still fits a float, but 5^56 overflows to infinity, so
// 56 is refused although it is below LARGEST_LOADABLE_SIZE. At 100, size^7 is only 1e14.
bool InflatablePart::IsLoadableSize(float size) {
    // The bag weighs 5^size, the tied balloon lifts size^7: both must stay numbers.
    return std::isfinite(size) && size > 0 && size <= LARGEST_LOADABLE_SIZE && std::isfinite(std::pow(5.0f, size)) &&
           std::isfinite(std::pow(size, 7.0f));
}

// Start calls this as well, so a caller that needs the part earlier may call it first and the
// later call does nothing. Children that are not found leave their references empty, and the
// methods below check for that.
void InflatablePart::Init() {
    if (_initialized) return;
    _initialized = true;
    _rigidbody = GetComponent<engine::Rigidbody>();
    _myInventionPart = object().GetComponentInChildren<InventionPart>(true);
    if (InventionPart* part = _myInventionPart.Get()) _collisionIndicator = part->GetCollisionIndicator();
    if (engine::Transform* pivot = transform().Find(PivotPath())) _pivot = &pivot->object();
    for (const char* path : NotSizedPaths())
        if (engine::Transform* t = transform().Find(path)) _transformsNotToBeSized.emplace_back(&t->object());
    Subscribe();
    if (engine::Transform* inflator = transform().Find(InflatorPath())) _inflator = &inflator->object();
    SetShowInflatorGUI(false);
}

engine::Transform* InflatablePart::Pivot() const { return _pivot ? &_pivot->transform() : nullptr; }

void InflatablePart::ScalePivot(double x, double y) {
    if (SceneObject* pivot = _pivot.Get()) pivot->transform().SetLocalScale({x, y, pivot->transform().LocalScale().z});
}

// Dividing by the size cancels the scale inherited from the pivot: at 1.6 a node gets 0.625, and
// 1.6 × 0.625 is 1. The size must therefore never be 0.
void InflatablePart::CompensateNotSized() {
    for (const engine::Ref<SceneObject>& ref : _transformsNotToBeSized)
        if (SceneObject* o = ref.Get())
            o->transform().SetLocalScale({1.0 / _size, 1.0 / _size, o->transform().LocalScale().z});
}

// Call Init first: before it, the pivot and the fixed nodes are unknown, and only the number
// changes. The value is neither clamped nor checked here.
void InflatablePart::SetSize(float newSize) {
    _size = newSize;
    ScalePivot(newSize, newSize);
    CompensateNotSized();
}

void InflatablePart::BeginSizing(bool inflation) {
    _isSizing = true;
    // Drops a release that Update has not handled yet, so the old valid scale is not applied in
    // the middle of the new press.
    _isDoneWithSizing = false;
    _isInflation = inflation;
    CollisionIndicator* indicator = _collisionIndicator.Get();
    // The flags are already set, so without an indicator or a pivot the sizing still runs, just
    // without the overlap check.
    if (!indicator || !_pivot) return;
    // The size on show is a valid one: a press that overlaps at once falls back to it, not to size 1.
    if (!indicator->IsPickedUp())
        for (int twice = 0; twice < 2; ++twice) indicator->SetLatestValidScale(_pivot->transform().LocalScale());
    indicator->Pickup(&_pivot->transform());
    indicator->SetScalingObject(true);
}

void InflatablePart::Inflate() { BeginSizing(true); }
void InflatablePart::Deflate() { BeginSizing(false); }

void InflatablePart::StopInflateAndDeflate() {
    _isSizing = false;
    _isDoneWithSizing = true;
    if (CollisionIndicator* indicator = _collisionIndicator.Get()) {
        indicator->SetScalingObject(false);
        indicator->Release(true);
    }
}

void InflatablePart::SetShowInflatorGUI(bool show) {
    if (SceneObject* inflator = _inflator.Get()) inflator->SetActive(show);
}

bool InflatablePart::IsInflatorGUIShown() const { return _inflator && _inflator->IsActiveSelf(); }

// Both sounds are stopped because _isInflation flips at a limit and no longer tells which one was
// started.
void InflatablePart::StopAirSound() {
    if (!_airSoundsPlaying) return;
    _airSoundsPlaying = false;
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopSound(InflateSound());
        sounds->StopSound(DeflateSound());
    }
}

void InflatablePart::Update() {
    if (!_isSizing) {
        if (_isDoneWithSizing) {
            if (CollisionIndicator* indicator = _collisionIndicator.Get()) {
                const Vec3 valid = indicator->GetLatestValidScale();
                if (SceneObject* pivot = _pivot.Get()) pivot->transform().SetLocalScale(valid);
                // Sizing gives x and y the same scale, so x alone is enough to recover the size.
                _size = float(valid.x);
                CompensateNotSized();
            }
            _isDoneWithSizing = false;
        }
        StopAirSound();
        return;
    }
    if (!_airSoundsPlaying) {
        _airSoundsPlaying = true;
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->PlaySound(_isInflation ? InflateSound() : DeflateSound(), true, 1, 1);
    }
    // At 0.25 a second, going from 1 to 1.6 takes 2.4 s.
    const double step = SIZING_SPEED * engine::Time::Delta();
    if (_isInflation) {
        _size = float(engine::math::MoveTowards(_size, OVERSHOOT_UP * _maxSize, step));
        // The direction flag doubles as the limit test: it turns false once the size reaches the
        // maximum. EndAtLimit ends the sizing in the same frame, so the flipped flag never
        // reverses the motion.
        _isInflation = _size < _maxSize;
        CompensateNotSized();
        ScalePivot(_size, _size);
        if (!_isInflation) EndAtLimit();
    } else {
        _size = float(engine::math::MoveTowards(_size, OVERSHOOT_DOWN * _minSize, step));
        // The comparison is strict, so the size has to drop below the minimum. Aiming at 0.99 of
        // it makes that possible; with the minimum itself as target, the size would rest there and
        // the sizing would never end.
        _isInflation = _size < _minSize;
        CompensateNotSized();
        ScalePivot(_size, _size);
        if (_isInflation) EndAtLimit();
    }
}

void InflatablePart::EndAtLimit() {
    // The size at the limit counts if it fits, as every size on the way did.
    if (CollisionIndicator* indicator = _collisionIndicator.Get(); indicator && _pivot)
        indicator->SafelyAddToPossibleScaleHistory(_pivot->transform());
    // Comes after the scale is offered to the history, because the next Update reads the latest
    // valid scale from there.
    StopInflateAndDeflate();
}

void InflatablePart::OnDestroy() {
    // The air sound loops, so it would play on after the part is gone.
    StopAirSound();
    if (SceneObject* inflator = _inflator.Get()) SceneObject::Destroy(inflator);
}

} // namespace game
