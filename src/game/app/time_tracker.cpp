/*
 * Keeps two static lists of objects with seconds: running sums, and sums fixed early by a stop.
 * Ticks add to the first list only, and an object must be added before it can tick or be stopped.
 * The end of an invention run triggers the printout, which empties the second list and sets the
 * first back to zero.
 */
#include "game/app/time_tracker.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/invention/game_event_manager.h"

namespace game {

using engine::Log;

REGISTER_COMPONENT(TimeTracker);

TimeTracker* TimeTracker::Instance() {
    if (!instance) instance = &engine::SceneObject::Create("TimeTracker").AddComponent<TimeTracker>();
    return instance.Get();
}

void TimeTracker::Awake() {
    // The lists are static and outlive any one tracker, so a new one must clear what an earlier
    // one left.
    trackedObjects.clear();
    finishedtrackedObjects.clear();
    GameEventManager::startInventionEvent.Subscribe(this, &TimeTracker::OnStart);
    GameEventManager::stopInventionEvent.Subscribe(this, &TimeTracker::OnStop);
}

// Searches from the front. The pointer leads into the vector, so it holds only until that list
// next grows.
float* TimeTracker::Find(Sums& sums, engine::SceneObject* g) {
    for (auto& [object, seconds] : sums)
        if (object.Get() == g) return &seconds;
    return nullptr;
}

void TimeTracker::AddTimeTracker(engine::SceneObject* g) {
    if (Find(trackedObjects, g)) return Log::Warn("TimeTracker tracks {} already", g ? g->Name() : "none");
    trackedObjects.emplace_back(g, 0.0f);
}

void TimeTracker::TickTime(engine::SceneObject* g) {
    if (float* seconds = Find(trackedObjects, g))
        *seconds += float(engine::Time::Delta());
    else
        Log::Warn("TimeTracker does not track {}", g ? g->Name() : "none");
}

void TimeTracker::StopTracking(engine::SceneObject* g) {
    const float* seconds = Find(trackedObjects, g);
    if (!seconds || Find(finishedtrackedObjects, g))
        return Log::Warn("TimeTracker cannot stop tracking {}", g ? g->Name() : "none");
    // Stores a copy. If an object is stopped at 2.0 and ticks on to 3.0, the printout still shows
    // 2.0.
    finishedtrackedObjects.emplace_back(g, *seconds);
}

void TimeTracker::PrintResults() {
    Log::Error("[][][][][]TRACKING[][][][][]");
    // Sums fixed earlier keep their place at the front; the rest follow in tracking order.
    for (const auto& [object, seconds] : trackedObjects)
        if (!Find(finishedtrackedObjects, object.Get())) finishedtrackedObjects.emplace_back(object, seconds);
    for (const auto& [object, seconds] : finishedtrackedObjects)
        Log::Error("n: {} T: {}", object ? object->Name() : "none", seconds);
    // Only the seconds are reset; the objects stay listed, so the next run needs no new adding.
    for (auto& entry : trackedObjects) entry.second = 0;
    finishedtrackedObjects.clear();
    Log::Error("[][][][][][][][][][][][][][][][][]");
}

} // namespace game
