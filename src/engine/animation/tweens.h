#pragma once
/// Where game code makes tweens.
///
///     Tweens::Scale(button.transform(), Vec3(1.1, 1.1, 1), 0.1).SetEase(Ease::OutSine);
///     Tweens::PunchScale(star.transform(), {0.5, 0.5, 0}, 0.75);
///     Tweens::To(*this, [this] { return _glow; }, [this](float v) { _glow = v; }, 1.0f, 0.3);
///     Tweens::Value(*this, 0, 1, 2, [this](double t) { Blend(t); });
///
/// A transform tween's target is the transform's object; any other tween's target is the object passed
/// first. A tween dies, without completing, when its target (or its owner, see `Tween::SetOwner`) is
/// destroyed. Tweens use `ease::Default()` unless given an ease; punches and shakes go linearly through
/// their own swings. Times are seconds; angles are Euler degrees.

#include "engine/animation/offset_tween.h"
#include "engine/animation/property_tween.h"
#include "engine/animation/rotation_tween.h"
#include "engine/animation/sequence.h"
#include "engine/animation/tween_system.h"

#include <type_traits>

namespace engine {

class Transform;

class Tweens {
public:
    // ---- transforms
    /// To a world position.
    static Tween& Move(Transform& transform, const Vec3& to, double duration);
    static Tween& MoveLocal(Transform& transform, const Vec3& to, double duration);
    /// To a local scale.
    static Tween& Scale(Transform& transform, const Vec3& to, double duration);
    /// To a world rotation.
    static Tween& Rotate(Transform& transform, const Vec3& euler, double duration,
                         RotateMode mode = RotateMode::Shortest);
    static Tween& RotateLocal(Transform& transform, const Vec3& euler, double duration,
                              RotateMode mode = RotateMode::Shortest);

    /// Punches the local position, local scale, or local rotation (about the object's own axes).
    static Tween& PunchPosition(Transform& transform, const Vec3& punch, double duration,
                                int vibrato = OffsetTween::DEFAULT_VIBRATO,
                                double elasticity = OffsetTween::DEFAULT_ELASTICITY);
    static Tween& PunchScale(Transform& transform, const Vec3& punch, double duration,
                             int vibrato = OffsetTween::DEFAULT_VIBRATO,
                             double elasticity = OffsetTween::DEFAULT_ELASTICITY);
    static Tween& PunchRotation(Transform& transform, const Vec3& punchDegrees, double duration,
                                int vibrato = OffsetTween::DEFAULT_VIBRATO,
                                double elasticity = OffsetTween::DEFAULT_ELASTICITY);

    /// Shakes the local position, local scale, or local rotation.
    static Tween& ShakePosition(Transform& transform, const Vec3& strength, double duration,
                                int vibrato = OffsetTween::DEFAULT_VIBRATO,
                                double randomness = OffsetTween::DEFAULT_RANDOMNESS, bool fadeOut = true);
    static Tween& ShakeScale(Transform& transform, const Vec3& strength, double duration,
                             int vibrato = OffsetTween::DEFAULT_VIBRATO,
                             double randomness = OffsetTween::DEFAULT_RANDOMNESS, bool fadeOut = true);
    static Tween& ShakeRotation(Transform& transform, const Vec3& strengthDegrees, double duration,
                                int vibrato = OffsetTween::DEFAULT_VIBRATO,
                                double randomness = OffsetTween::DEFAULT_RANDOMNESS, bool fadeOut = true);

    // ---- anything
    /// Any value with a getter and a setter: a number, a vector, a colour. `target` is the object that
    /// holds the value; the getter and setter are only called while it lives.
    template <typename Get, typename Set>
    static Tween& To(const Object& target, Get get, Set set, const std::decay_t<std::invoke_result_t<Get>>& to,
                     double duration) {
        using T = std::decay_t<std::invoke_result_t<Get>>;
        return System().Create<PropertyTween<T>>(&target, typename PropertyTween<T>::Getter(std::move(get)),
                                                 typename PropertyTween<T>::Setter(std::move(set)), to, duration,
                                                 ease::Default());
    }
    /// Only the alpha of a colour.
    static Tween& Fade(const Object& target, std::function<Color()> get, std::function<void(const Color&)> set,
                       float alpha, double duration);
    /// A plain number from `from` to `to`, handed to `onValue` every frame.
    static Tween& Value(const Object& target, double from, double to, double duration,
                        std::function<void(double)> onValue);

    /// An empty sequence that belongs to `owner`; fill it in the same call.
    static Sequence& NewSequence(const Object& owner);

    /// Kills every tween whose target or owner is `object`; returns how many.
    static int Kill(const Object& object, bool complete = false);
    /// Running tweens, not counting those inside sequences.
    static size_t Count();

private:
    static TweenSystem& System() { return TweenSystem::Current(); }
    static Tween& Offset(Transform& transform, int what, const Vec3& amount, double duration, int vibrato,
                         double elasticityOrRandomness, bool punch, bool fadeOut);
};

} // namespace engine
