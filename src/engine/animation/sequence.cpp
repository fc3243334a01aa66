/*
 * Builds a timeline of child tweens and callbacks, then replays it as one tween driven by the base
 * class. The building calls take each child out of the tween system and give it a start time, and
 * they work only until the first run. Begin then sorts the items, and Apply turns progress into a
 * timeline time and renders the children at their own local times.
 */
#include "engine/animation/sequence.h"

#include "engine/animation/tween_system.h"
#include "engine/core/log.h"

#include <algorithm>

namespace engine {

Sequence::Sequence(const Object* owner) : Tween(0, Ease::Linear) { SetTarget(owner); }

Sequence::~Sequence() = default;

bool Sequence::CanChange(const char* what) const {
    if (!_begun && IsActive()) return true;
    Log::Warn("Sequence: cannot {} once it has started", what);
    return false;
}

void Sequence::SetLength(double length) {
    // The length only grows, so an item placed early never cuts off a longer one. The base class
    // loops by `_duration`, so the two must stay equal.
    _length = std::max(_length, length);
    _duration = _length;
}

Sequence& Sequence::Place(double time, Tween& tween) {
    if (!CanChange("add a tween")) return *this;
    if (&tween == this || tween._nested || tween._begun || !tween.IsActive()) {
        Log::Warn("Sequence: a tween can join one sequence, before it starts");
        return *this;
    }
    TweenSystem* system = TweenSystem::CurrentOrNull();
    std::unique_ptr<Tween> taken = system ? system->Take(tween) : nullptr;
    if (!taken) {
        Log::Warn("Sequence: that tween is not one of the running tweens");
        return *this;
    }
    if (taken->_loops < 0) {
        Log::Warn("Sequence: an endless tween plays one loop inside a sequence");
        // An infinite total duration would make the whole timeline infinite.
        taken->_loops = 1;
    }
    taken->_nested = true;
    // The delay becomes part of the start: with 0.4 s already laid out, appending a 0.5 s tween
    // delayed by 0.1 s starts it at 0.5 and makes the length 1.0.
    const double start = std::max(0.0, time) + taken->_delay;
    taken->_delayLeft = 0;
    SetLength(start + taken->TotalDuration());
    Item item;
    item.start = start;
    item.tween = std::move(taken);
    _items.push_back(std::move(item));
    return *this;
}

Sequence& Sequence::Append(Tween& tween) {
    const double at = _length;
    Place(at, tween);
    _lastStart = at;
    return *this;
}

Sequence& Sequence::Join(Tween& tween) { return Place(_lastStart, tween); }

Sequence& Sequence::Insert(double time, Tween& tween) { return Place(time, tween); }

Sequence& Sequence::AppendInterval(double seconds) {
    if (CanChange("add an interval")) SetLength(_length + std::max(0.0, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) { return InsertCallback(_length, std::move(action)); }

Sequence& Sequence::InsertCallback(double time, std::function<void()> action) {
    if (!CanChange("add a callback")) return *this;
    Item item;
    item.start = std::max(0.0, time);
    item.action = std::move(action);
    SetLength(item.start);
    _items.push_back(std::move(item));
    return *this;
}

void Sequence::Begin() {
    // Stable, so items with equal starts keep the order they were added in.
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void Sequence::Apply(double eased) {
    const double time = eased * _length;
    const bool backward = IsBackward();
    // Forward from an earlier time within the loop calls what lies between; a restarted loop starts over.
    if (!backward && time < _time) {
        // Below 0, so that a callback at time 0 passes the `from < item.start` test again.
        _time = -1;
        for (Item& item : _items) item.ended = false;
    }
    const double from = _time;
    _time = time;

    const auto show = [&](Item& item) {
        if (item.action) {
            // Open at `from` and closed at `time`: going from 0.4 to 0.5 calls a callback at 0.5
            // now, and the next step leaves it out.
            if (!backward && from < item.start && item.start <= time) item.action();
            return;
        }
        Tween& tween = *item.tween;
        if (!tween.IsActive() || !tween.Alive()) return;
        const double local = std::clamp(time - item.start, 0.0, tween.TotalDuration());
        // A tween that the timeline has not reached yet has not started and shows nothing.
        if (!tween._begun && time < item.start) return;
        // RenderAt never finishes the child, so it stays active for further loops; its completion
        // is called by hand below.
        tween.RenderAt(local);
        if (!backward && !item.ended && local >= tween.TotalDuration()) {
            item.ended = true;
            if (tween._onComplete) {
                auto action = tween._onComplete; // kept: a looped sequence completes its tweens again
                action();
            }
        }
    };
    // Later items win where two write the same value; backward, earlier ones do.
    if (!backward) {
        // Checked before each item, since a callback may kill the sequence or destroy its owner.
        for (size_t i = 0; i < _items.size() && IsActive() && Alive(); ++i) show(_items[i]);
    } else {
        for (size_t i = _items.size(); i-- > 0 && IsActive() && Alive();) show(_items[i]);
    }
}

} // namespace engine
