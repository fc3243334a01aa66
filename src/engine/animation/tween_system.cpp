/*
 * Keeps a list of tweens and advances each active one by the delta of its own clock. Passes over
 * the list hold a Busy, which counts nesting; when the outermost one ends, Sweep erases ended
 * tweens and empty slots in one go. Systems chain through _previous, so making one changes which
 * is current.
 */
#include "engine/animation/tween_system.h"

#include "engine/core/current_chain.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>

namespace engine {
namespace {
TweenSystem* g_current = nullptr;
} // namespace

TweenSystem::TweenSystem() : _previous(g_current) { g_current = this; }

TweenSystem::~TweenSystem() {
    LeaveCurrentChain(g_current, this, &TweenSystem::_previous);
    _busy = 1; // nothing may sweep while the list goes
    _tweens.clear();
}

TweenSystem& TweenSystem::Current() {
    if (!g_current) {
        Log::Error("No tween system exists");
        std::abort();
    }
    return *g_current;
}

TweenSystem* TweenSystem::CurrentOrNull() { return g_current; }

TweenSystem::Busy::Busy() {
    if (g_current) ++g_current->_busy;
}

TweenSystem::Busy::~Busy() {
    if (!g_current) return;
    --g_current->_busy;
    g_current->Sweep();
}

void TweenSystem::Update() {
    double real = Time::FRAME;
    // The last reading starts at -1, so the first update has nothing to subtract from and counts
    // one nominal frame instead.
    if (_lastRealTime >= 0) real = Time::RealNow() - _lastRealTime;
    _lastRealTime = Time::RealNow();
    Update(Time::FRAME, Time::SmoothDelta(), real);
}

void TweenSystem::Update(double gameDelta, double smoothedDelta, double realDelta) {
    Busy busy;
    // Tweens made during this pass first run in the next one.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up by index on each turn because a callback may add a tween and make the vector
        // reallocate; the tween itself stays put on the heap.
        Tween* tween = _tweens[i].get();
        if (!tween || !tween->IsActive()) continue;
        switch (tween->_clock) {
        case TweenTime::Game:
            tween->Advance(gameDelta);
            break;
        case TweenTime::Smoothed:
            tween->Advance(smoothedDelta);
            break;
        case TweenTime::Real:
            tween->Advance(realDelta);
            break;
        }
    }
}

int TweenSystem::Kill(const Object& object, bool complete) {
    Busy busy;
    const Handle handle = object.GetHandle();
    int killed = 0;
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = _tweens[i].get();
        if (!tween || !tween->IsActive() || (tween->_target != handle && tween->_owner != handle)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenSystem::KillAll() {
    Busy busy;
    for (auto& tween : _tweens)
        if (tween) tween->_killed = true;
}

size_t TweenSystem::Count() const {
    return std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return t && t->IsActive(); });
}

std::unique_ptr<Tween> TweenSystem::Take(Tween& tween) {
    // The moved-from slot stays as null, so the indexes of a running pass remain right; the loops
    // skip it and a later sweep erases it.
    for (auto& slot : _tweens)
        if (slot.get() == &tween) return std::move(slot);
    return nullptr;
}

void TweenSystem::Sweep() {
    if (_busy > 0) return;
    ++_busy; // a tween's destructor must not start another sweep
    std::erase_if(_tweens, [](const auto& t) { return !t || !t->IsActive(); });
    --_busy;
}

} // namespace engine
