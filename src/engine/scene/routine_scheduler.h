#pragma once
/// Runs the routines and delayed calls of every component. Owned by the `World`.

#include "engine/core/object.h"
#include "engine/scene/routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, std::string name, Routine routine);
    void Stop(RoutineHandle handle);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    bool IsRunning(const Component& owner, std::string_view name) const;
    size_t Count() const;

    void Invoke(Component& owner, double seconds, std::function<void()> action, std::string name);
    void CancelInvoke(const Component& owner, std::string_view name);

    /// Frame phases, called by the engine's frame loop.
    void RunFrameWaits(); // after Update: frames, seconds, conditions, delayed calls
    void RunStepWaits();  // after each physics step
    void RunEndOfFrame(); // after drawing
    void Clear();

    /// The routine that is running now (for the waits to find their scheduler entry).
    static RoutineScheduler* Current();

private:
    struct Entry;
    struct Delayed;
    void Resume(Entry& entry);
    void Finish(Entry& entry);
    void Compact();
    template <typename Ready>
    void RunWaits(Ready ready);

    std::vector<Entry*> _entries; // in start order
    std::vector<Delayed> _delayed;
    uint64_t _nextId = 0;
    int _running = 0; // nesting depth of resumptions
};

} // namespace engine
