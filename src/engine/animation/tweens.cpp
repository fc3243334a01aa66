/*
 * Builds tweens from closures over the thing they change and hands them to the current
 * TweenSystem, which owns them. Position and scale go through To, rotations get a RotationTween,
 * and punches and shakes all meet in Offset. The closures hold the transform by reference, so they
 * rely on the tween dying with its target object. The returned reference is for setting options
 * and must not be used past the tween's end.
 */
#include "engine/animation/tweens.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

enum Channel { POSITION, SCALE, ROTATION };

/// Shakes are seeded in the order they are made, so that a replay shakes the same way.
uint64_t NextShakeSeed() {
    // Stepped before use, so the first shake gets 0x5eee. Punches take no seed, so adding one
    // leaves later shakes unchanged.
    static uint64_t seed = 0x5eed;
    return ++seed;
}

} // namespace

Tween& Tweens::Move(Transform& t, const Vec3& to, double duration) {
    return To(
        t.object(), [&t] { return t.Position(); }, [&t](const Vec3& p) { t.SetPosition(p); }, to, duration);
}

Tween& Tweens::MoveLocal(Transform& t, const Vec3& to, double duration) {
    return To(
        t.object(), [&t] { return t.LocalPosition(); }, [&t](const Vec3& p) { t.SetLocalPosition(p); }, to, duration);
}

Tween& Tweens::Scale(Transform& t, const Vec3& to, double duration) {
    return To(
        t.object(), [&t] { return t.LocalScale(); }, [&t](const Vec3& s) { t.SetLocalScale(s); }, to, duration);
}

Tween& Tweens::Rotate(Transform& t, const Vec3& euler, double duration, RotateMode mode) {
    return System().Create<RotationTween>(
        &t.object(), [&t] { return t.Rotation(); }, [&t](const Quat& q) { t.SetRotation(q); }, euler, duration,
        ease::Default(), mode);
}

Tween& Tweens::RotateLocal(Transform& t, const Vec3& euler, double duration, RotateMode mode) {
    return System().Create<RotationTween>(
        &t.object(), [&t] { return t.LocalRotation(); }, [&t](const Quat& q) { t.SetLocalRotation(q); }, euler,
        duration, ease::Default(), mode);
}

// The shape argument is elasticity for a punch and randomness for a shake; fadeOut is read for
// shakes only.
Tween& Tweens::Offset(Transform& t, int what, const Vec3& amount, double duration, int vibrato, double shape,
                      bool punch, bool fadeOut) {
    OffsetTween::Starter start;
    switch (what) {
    case POSITION:
        // Two stages: the starter, when run, reads the resting value, and the writer it returns
        // adds each offset to that fixed value rather than to the current one, so offsets do not
        // pile up. From x = 2, offsets 0.5 and then -0.2 write 2.5 and 1.8.
        start = [&t]() -> OffsetTween::Writer {
            const Vec3 from = t.LocalPosition();
            return [&t, from](const Vec3& o) { t.SetLocalPosition(from + o); };
        };
        break;
    case SCALE:
        start = [&t]() -> OffsetTween::Writer {
            const Vec3 from = t.LocalScale();
            return [&t, from](const Vec3& o) { t.SetLocalScale(from + o); };
        };
        break;
    // ROTATION lands here. The offset is Euler degrees turned into a quaternion and multiplied on
    // the right, which turns about the object's own axes.
    default:
        start = [&t]() -> OffsetTween::Writer {
            const Quat from = t.LocalRotation();
            return [&t, from](const Vec3& o) { t.SetLocalRotation(from * math::FromEuler(o)); };
        };
        break;
    }
    auto& tween = System().Create<OffsetTween>(&t.object(), std::move(start), duration);
    if (punch)
        tween.SetPunch(amount, vibrato, shape);
    else
        tween.SetShake(amount, vibrato, shape, fadeOut, NextShakeSeed());
    return tween;
}

Tween& Tweens::PunchPosition(Transform& t, const Vec3& punch, double duration, int vibrato, double elasticity) {
    return Offset(t, POSITION, punch, duration, vibrato, elasticity, true, false);
}
Tween& Tweens::PunchScale(Transform& t, const Vec3& punch, double duration, int vibrato, double elasticity) {
    return Offset(t, SCALE, punch, duration, vibrato, elasticity, true, false);
}
Tween& Tweens::PunchRotation(Transform& t, const Vec3& punch, double duration, int vibrato, double elasticity) {
    return Offset(t, ROTATION, punch, duration, vibrato, elasticity, true, false);
}
Tween& Tweens::ShakePosition(Transform& t, const Vec3& strength, double duration, int vibrato, double randomness,
                             bool fadeOut) {
    return Offset(t, POSITION, strength, duration, vibrato, randomness, false, fadeOut);
}
Tween& Tweens::ShakeScale(Transform& t, const Vec3& strength, double duration, int vibrato, double randomness,
                          bool fadeOut) {
    return Offset(t, SCALE, strength, duration, vibrato, randomness, false, fadeOut);
}
Tween& Tweens::ShakeRotation(Transform& t, const Vec3& strength, double duration, int vibrato, double randomness,
                             bool fadeOut) {
    return Offset(t, ROTATION, strength, duration, vibrato, randomness, false, fadeOut);
}

Tween& Tweens::Fade(const Object& target, std::function<Color()> get, std::function<void(const Color&)> set,
                    float alpha, double duration) {
    // Copies get before the call, because the setter below moves it away and the order in which
    // arguments are evaluated is not fixed.
    std::function<float()> alphaOf = [get] { return get().a; };
    // The setter reads the colour again on every write and replaces just its alpha, so red, green
    // and blue changed by other code meanwhile are kept.
    return To(
        target, std::move(alphaOf), [get = std::move(get), set = std::move(set)](float a) { set(get().WithAlpha(a)); },
        alpha, duration);
}

Tween& Tweens::Value(const Object& target, double from, double to, double duration,
                     std::function<void(double)> onValue) {
    return System().Create<PropertyTween<double>>(
        &target, from, [onValue = std::move(onValue)](const double& v) { onValue(v); }, to, duration, ease::Default());
}

Sequence& Tweens::NewSequence(const Object& owner) { return System().Create<Sequence>(&owner); }

int Tweens::Kill(const Object& object, bool complete) {
    // Current would abort without a system; here a missing one means there is nothing to kill,
    // giving 0.
    TweenSystem* system = TweenSystem::CurrentOrNull();
    return system ? system->Kill(object, complete) : 0;
}

size_t Tweens::Count() {
    TweenSystem* system = TweenSystem::CurrentOrNull();
    return system ? system->Count() : 0;
}

} // namespace engine
