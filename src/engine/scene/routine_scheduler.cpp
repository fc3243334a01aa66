/*
 * Keeps started routines as heap entries and, in each frame phase, resumes the innermost coroutine
 * of those whose wait is over. The phases share one walk, RunWaits, and differ in the test they
 * hand to it. Finish destroys a coroutine frame but leaves its entry listed; Compact deletes such
 * entries only while no routine is being resumed, because a walk further up the stack may still
 * hold pointers to them. Delayed calls sit in a list of their own and are run after the frame
 * waits.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

#include <algorithm>

namespace engine {

// Owns the coroutine frame through `root` from Start until Finish; an empty `root` marks an ended
// routine. Entries are allocated one by one, so a reference to one survives growth of the list.
struct RoutineScheduler::Entry {
    uint64_t id;
    Handle owner;
    std::string name;
    Routine::Handle root;
    bool stopped = false;
    // True while the routine is on the call stack. Its frame must not be destroyed then, so the
    // Stop methods only set `stopped`, and Resume calls Finish once the routine suspends.
    bool running = false;
};

struct RoutineScheduler::Delayed {
    Handle owner;
    std::string name;
    double time;
    // The frame of the request. The call is due in a later frame at the earliest, even with a
    // delay of 0.
    uint64_t frame;
    std::function<void()> action;
};

namespace {
RoutineScheduler* g_current = nullptr;
}

RoutineScheduler::RoutineScheduler() { g_current = this; }

RoutineScheduler::~RoutineScheduler() {
    Clear();
    if (g_current == this) g_current = nullptr;
}

RoutineScheduler* RoutineScheduler::Current() { return g_current; }

RoutineHandle RoutineScheduler::Start(Component& owner, std::string name, Routine routine) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    // Ids count from 1, so the id 0 of an empty handle matches no entry.
    auto* entry = new Entry{++_nextId, owner.GetHandle(), std::move(name), root};
    root.promise().leaf = root;
    _entries.push_back(entry);
    const RoutineHandle handle{entry->id};
    Resume(*entry); // to its first wait, inside this call
    return handle;
}

void RoutineScheduler::Resume(Entry& entry) {
    if (entry.stopped || !entry.root) return;
    Routine::promise_type& promise = entry.root.promise();
    // If A awaits B and B awaits C, the leaf is C. Resuming A instead would carry it past a
    // co_await whose routine has not ended.
    Routine::Handle leaf = promise.leaf ? promise.leaf : entry.root;
    leaf.promise().wait = WaitKind::None;
    entry.running = true;
    // A depth and not a flag, since a resumed routine may start another: the count goes 1, 2, 1,
    // and Compact holds off until it is 0 again.
    ++_running;
    leaf.resume();
    --_running;
    entry.running = false;
    if (entry.root.done() || entry.stopped) Finish(entry);
}

void RoutineScheduler::Finish(Entry& entry) {
    if (!entry.root) return;
    if (entry.root.done() && entry.root.promise().error) {
        try {
            std::rethrow_exception(entry.root.promise().error);
        } catch (const std::exception& e) { Log::Error("Routine '{}' failed: {}", entry.name, e.what()); } catch (...) {
            Log::Error("Routine '{}' failed", entry.name);
        }
    }
    // The error lives in the promise, so it has to be logged before this. Destroying the root
    // frame also destroys the Routine objects held in it, and with them the frames of routines it
    // was awaiting.
    entry.root.destroy();
    entry.root = {};
    entry.stopped = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (Entry* entry : _entries) {
        if (entry->id != handle.id || !entry->root) continue;
        entry->stopped = true;
        if (!entry->running) Finish(*entry);
    }
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
    for (Entry* entry : _entries) {
        if (!entry->root || entry->owner != owner.GetHandle() || entry->name != name) continue;
        entry->stopped = true;
        if (!entry->running) Finish(*entry);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (Entry* entry : _entries) {
        if (!entry->root || entry->owner != owner.GetHandle()) continue;
        entry->stopped = true;
        if (!entry->running) Finish(*entry);
    }
    std::erase_if(_delayed, [&](const Delayed& d) { return d.owner == owner.GetHandle(); });
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry* e) { return e->id == handle.id && e->root && !e->stopped; });
}

bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry* e) {
        return e->root && !e->stopped && e->owner == owner.GetHandle() && e->name == name;
    });
}

size_t RoutineScheduler::Count() const {
    return std::count_if(_entries.begin(), _entries.end(), [](const Entry* e) { return e->root && !e->stopped; });
}

void RoutineScheduler::Invoke(Component& owner, double seconds, std::function<void()> action, std::string name) {
    _delayed.push_back(
        {owner.GetHandle(), std::move(name), Time::Now() + seconds, Time::FrameCount(), std::move(action)});
}

void RoutineScheduler::CancelInvoke(const Component& owner, std::string_view name) {
    // An empty name cancels all of the owner's delayed calls.
    std::erase_if(_delayed,
                  [&](const Delayed& d) { return d.owner == owner.GetHandle() && (name.empty() || d.name == name); });
}

template <typename Ready>
void RoutineScheduler::RunWaits(Ready ready) {
    // Routines started during this pass wait for the next one; the list may grow while we walk it.
    const size_t count = _entries.size();
    // Walks by index because a resumed routine may start others and make the vector reallocate,
    // which would break iterators.
    for (size_t i = 0; i < count; ++i) {
        Entry* entry = _entries[i];
        if (!entry->root || entry->stopped || entry->running) continue;
        if (!Object::Find(entry->owner)) {
            Finish(*entry);
            continue;
        }
        Routine::promise_type& root = entry->root.promise();
        Routine::Handle leaf = root.leaf ? root.leaf : entry->root;
        if (ready(leaf.promise())) Resume(*entry);
    }
    Compact();
}

void RoutineScheduler::RunFrameWaits() {
    const uint64_t frame = Time::FrameCount();
    RunWaits([&](Routine::promise_type& p) {
        // A wait begun in frame 10 is first tested in frame 11, so even `Seconds(0)` lasts until
        // the next frame.
        if (p.waitFrame >= frame) return false; // began waiting this frame
        switch (p.wait) {
        case WaitKind::Frame:
            return true;
        case WaitKind::Seconds:
            // The small slack keeps rounding in the clock from costing a frame: a wake time of 0.3
            // is met at 0.2999999999.
            return Time::Now() >= p.wakeTime - 1e-9;
        case WaitKind::Until:
            return !p.condition || p.condition();
        default:
            return false;
        }
    });

    // Delayed calls, in the order they were asked for.
    std::vector<Delayed> due;
    // Due calls are moved out before the first one runs, so an action may itself call Invoke or
    // CancelInvoke without disturbing this loop.
    for (auto it = _delayed.begin(); it != _delayed.end();) {
        if (it->frame < frame && Time::Now() >= it->time - 1e-9) {
            due.push_back(std::move(*it));
            it = _delayed.erase(it);
        } else {
            ++it;
        }
    }
    for (Delayed& call : due) {
        auto* owner = static_cast<Component*>(Object::Find(call.owner));
        // A call whose owner is gone or inactive is dropped, not put off, as it has already left
        // the list.
        if (owner && owner->object().IsActiveInHierarchy()) call.action();
    }
}

void RoutineScheduler::RunStepWaits() {
    const uint64_t step = Time::StepCount();
    RunWaits([&](Routine::promise_type& p) { return p.wait == WaitKind::Step && p.waitStep < step; });
}

void RoutineScheduler::RunEndOfFrame() {
    // Needs no frame test: the walk visits an entry once, so a routine that waits for the end of
    // the frame again is resumed in the next pass.
    RunWaits([&](Routine::promise_type& p) { return p.wait == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Compact() {
    if (_running) return;
    std::erase_if(_entries, [](Entry* e) {
        if (e->root) return false;
        delete e;
        return true;
    });
}

// Destroys frames whether or not they are running, so it must not be called from inside a routine.
void RoutineScheduler::Clear() {
    for (Entry* entry : _entries) {
        if (entry->root) entry->root.destroy();
        delete entry;
    }
    _entries.clear();
    _delayed.clear();
}

} // namespace engine
