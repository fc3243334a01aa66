#include "engine/animation/tween.h"

#include "engine/animation/tween_system.h"
#include "engine/scene/component.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

/// An object counts as gone once it is marked for destruction: its tweens must not run into the frame's end.
bool IsLive(Handle handle) {
    if (!handle) return true;
    Object* object = Object::Find(handle);
    if (!object) return false;
    if (auto* node = dynamic_cast<SceneObject*>(object)) return !node->IsDestroyed();
    if (auto* component = dynamic_cast<Component*>(object)) return !component->object().IsDestroyed();
    return true;
}

/// Frame times are sums of 1/60 s, which doubles cannot hold exactly: a 0.5 s tween must still end in
/// its 30th frame, not its 31st.
constexpr double TIME_EPSILON = 1e-9; // s

} // namespace

Tween::Tween(double duration, Ease curve) : _duration(std::max(0.0, duration)), _ease(curve) {}

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease curve) {
    _ease = curve;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    _delay = std::max(0.0, seconds);
    if (!_begun) _delayLeft = _delay;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetTime(TweenTime clock) {
    _clock = clock;
    return *this;
}

Tween& Tween::SetOwner(const Object* owner) {
    _owner = owner ? owner->GetHandle() : Handle{};
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    _onComplete = std::move(action);
    return *this;
}

void Tween::SetTarget(const Object* target) { _target = target ? target->GetHandle() : Handle{}; }

double Tween::TotalDuration() const {
    return _loops < 0 ? std::numeric_limits<double>::infinity() : _duration * _loops;
}

bool Tween::Alive() const { return IsLive(_target) && IsLive(_owner); }

void Tween::Kill(bool complete) {
    if (_killed) return;
    // The guard's end may delete this tween: nothing may touch it after.
    TweenSystem::Busy busy;
    if (complete) Complete();
    _killed = true;
}

void Tween::Complete() {
    if (_killed) return;
    TweenSystem::Busy busy;
    if (!Alive()) {
        _killed = true;
        return;
    }
    _delayLeft = 0;
    if (_loops < 0) {
        // An endless tween has no end to complete at: finish the loop it is in and stop there.
        const double loop = _duration > 0 ? std::floor(_position / _duration) : 0;
        RenderAt((loop + 1) * _duration);
        _killed = true;
        return;
    }
    RenderAt(TotalDuration());
    if (!_killed) Finish();
}

bool Tween::Advance(double delta) {
    if (_killed) return false;
    if (!Alive()) {
        _killed = true;
        return false;
    }
    if (_paused) return true;
    if (_delayLeft > 0) {
        _delayLeft -= delta;
        if (_delayLeft > TIME_EPSILON) return true;
        delta = -_delayLeft;
        _delayLeft = 0;
    }
    const double total = TotalDuration();
    const double next = _position + delta;
    const bool done = next >= total - TIME_EPSILON;
    RenderAt(done ? total : next);
    if (done && !_killed) Finish();
    return !_killed;
}

void Tween::RenderAt(double position) {
    if (!_begun) {
        _begun = true;
        Begin();
    }
    const double total = TotalDuration();
    position = std::clamp(position, 0.0, total);
    const auto loopOf = [&](double at) {
        if (_duration <= 0) return _loops < 0 ? 0 : _loops - 1;
        const int loop = static_cast<int>(std::floor(at / _duration));
        return _loops < 0 ? loop : std::min(loop, _loops - 1);
    };
    const int previous = loopOf(_position);
    const int loop = loopOf(position);
    // Passing into another loop shows the end of the one left first, so that nothing is skipped over.
    if (loop != previous && _duration > 0) {
        ShowLoop(previous, position > _position ? _duration : 0);
        if (_killed) return;
    }
    _position = position;
    ShowLoop(loop, _duration > 0 ? position - loop * _duration : 0);
}

void Tween::ShowLoop(int loop, double local) {
    _backward = _loopType == LoopType::Yoyo && loop % 2 == 1;
    double t = _duration > 0 ? local / _duration : 1;
    if (_backward) t = 1 - t;
    Apply(ease::Evaluate(_ease, t));
}

void Tween::Finish() {
    _killed = true;
    if (auto action = std::move(_onComplete)) action();
}

} // namespace engine
