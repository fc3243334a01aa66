#pragma once
/// A tween of any value that can be read and written through a getter and a setter: positions, scales,
/// colours, a light's intensity, a plain number handed to a callback.
///
/// The start value is read when the tween first runs, after its delay, so that a tween queued behind
/// another starts from wherever the first one left off.

#include "engine/animation/tween.h"
#include "engine/core/math.h"

#include <functional>

namespace engine {

namespace detail {
inline double Mix(double a, double b, double t) { return a + (b - a) * t; }
inline float Mix(float a, float b, double t) { return a + (b - a) * static_cast<float>(t); }
inline Vec2 Mix(const Vec2& a, const Vec2& b, double t) { return a + (b - a) * t; }
inline Vec3 Mix(const Vec3& a, const Vec3& b, double t) { return a + (b - a) * t; }
inline Color Mix(const Color& a, const Color& b, double t) { return Color::Lerp(a, b, static_cast<float>(t)); }
} // namespace detail

template <typename T>
class PropertyTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    /// Tweens from whatever `get` reads at the start to `end`; `target` is the object that owns the value.
    PropertyTween(const Object* target, Getter get, Setter set, T end, double duration, Ease curve)
        : Tween(duration, curve), _get(std::move(get)), _set(std::move(set)), _end(end) {
        SetTarget(target);
    }
    /// Tweens from a fixed `start`; nothing is read.
    PropertyTween(const Object* target, T start, Setter set, T end, double duration, Ease curve)
        : Tween(duration, curve), _set(std::move(set)), _start(start), _end(end) {
        SetTarget(target);
    }

    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

private:
    void Begin() override {
        if (_get) _start = _get();
    }
    void Apply(double eased) override { _set(detail::Mix(_start, _end, eased)); }

    Getter _get;
    Setter _set;
    T _start{};
    T _end;
};

} // namespace engine
