/*
 * Passes control between nested routines and records what a suspended one is waiting for. Each
 * handover updates `leaf` in the outermost promise, so the scheduler, which holds just the root,
 * can resume the innermost routine directly.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> self) noexcept {
    promise_type& promise = self.promise();
    promise.done = true;
    if (promise.parent) {
        promise.root->leaf = promise.parent;
        return promise.parent;
    }
    // Without a parent, control goes back to whoever called resume. The frame stays suspended at
    // its end, so `error` can still be read before the frame is destroyed.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    promise_type& child = _handle.promise();
    child.parent = caller;
    child.root = caller.promise().root;
    child.root->leaf = _handle;
    return _handle;
}

void Routine::await_resume() {
    // Rethrows the awaited routine's exception inside the caller, at its co_await.
    if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

void detail::WaitAwaiter::await_suspend(Routine::Handle self) noexcept {
    auto& promise = self.promise();
    promise.wait = kind;
    promise.wakeTime = Time::Now() + seconds;
    promise.waitFrame = Time::FrameCount();
    promise.waitStep = Time::StepCount();
    promise.condition = std::move(condition);
    promise.root->leaf = self;
}

detail::WaitAwaiter Seconds(double seconds) { return {WaitKind::Seconds, seconds, {}}; }

detail::WaitAwaiter WaitFor(RoutineHandle other) {
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    return Until([scheduler, other] { return !scheduler || !scheduler->IsRunning(other); });
}

} // namespace engine
