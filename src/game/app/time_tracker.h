#pragma once
/// A developer's stopwatch for runs: sums, per scene object, the frames that the object reports while
/// a run goes on, and logs the sums when the run stops.
///
///     TimeTracker::Instance()->AddTimeTracker(&object());   // once
///     TimeTracker::Instance()->TickTime(&object());         // in each frame that should count
///
/// Nothing in the game reports to it; it is there for whoever needs to see where a run's time goes.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <utility>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class TimeTracker : public engine::Component {
public:
    /// The tracker, made on an object "TimeTracker" the first time it is asked for.
    static TimeTracker* Instance();

    /// Starts tracking an object at 0 seconds; an object tracked already is left as it is, with a warning.
    void AddTimeTracker(engine::SceneObject* g);
    /// Adds this frame's length to the object's sum (a warning if it is not tracked).
    void TickTime(engine::SceneObject* g);
    /// Fixes the object's sum as it is now (a warning if it is not tracked, or fixed already).
    void StopTracking(engine::SceneObject* g);
    /// Logs every object's sum, fixing those not fixed yet, then starts each one again at 0.
    void PrintResults();

    static inline engine::Ref<TimeTracker> instance;

protected:
    void Awake() override;

private:
    /// Objects with their seconds, in the order they were first tracked.
    using Sums = std::vector<std::pair<engine::Ref<engine::SceneObject>, float>>;
    static float* Find(Sums& sums, engine::SceneObject* g);
    void OnStart() {}
    void OnStop() { PrintResults(); }

    static inline Sums trackedObjects;
    static inline Sums finishedtrackedObjects;
};

} // namespace game
