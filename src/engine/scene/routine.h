#pragma once
/// Routines: behaviour written as a function that waits.
///
///     Routine Swing() {
///         _swinging = true;
///         co_await Seconds(swingTime);
///         _swinging = false;
///     }
///     ...
///     StartRoutine("Swing", Swing());
///
/// A routine belongs to the component that started it. It runs to its first wait inside
/// `StartRoutine`, then is resumed by the engine when its wait is over. It ends when it returns, when
/// it is stopped (by name, by handle, or all of them), or when its component's object is deactivated or
/// destroyed. A routine that stops itself, or deactivates its own object, runs on to its next wait.
///
/// Waits: `Seconds(s)` of game time; `NextFrame()`; `EndOfFrame()` (after drawing); `NextStep()` (after the
/// next physics step); `Until(condition)`; `WaitFor(handle)`; and `co_await OtherRoutine()` runs a routine
/// inside this one and waits for its end.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;

/// Names one started routine. Reads as not running once it has ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

enum class WaitKind { None, Frame, Seconds, EndOfFrame, Step, Until };

/// The return type of every routine function.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        // The wait this routine (or the innermost routine it awaits) is suspended on.
        WaitKind wait = WaitKind::None;
        double wakeTime = 0;
        uint64_t waitFrame = 0; // the frame and step in which the wait began
        uint64_t waitStep = 0;
        std::function<bool()> condition;
        // When awaited by another routine: who to resume when this one ends.
        std::coroutine_handle<promise_type> parent;
        // The outermost routine's promise keeps track of the innermost running one.
        promise_type* root = this;
        std::coroutine_handle<promise_type> leaf;
        std::exception_ptr error;
        bool done = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    /// Awaiting a routine from inside another runs it now and resumes the caller when it ends.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume();

    /// Takes the frame out of this object; the scheduler owns it from then on.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

namespace detail {
/// Suspends the running routine with a wait; the scheduler resumes it.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) noexcept;
    void await_resume() const noexcept {}
};
} // namespace detail

/// Waits `seconds` of game time (resumed in the first frame at or after that time).
detail::WaitAwaiter Seconds(double seconds);
/// Waits for the next frame.
inline detail::WaitAwaiter NextFrame() { return {WaitKind::Frame, 0, {}}; }
/// Waits until this frame has been drawn.
inline detail::WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
/// Waits until after the next physics step.
inline detail::WaitAwaiter NextStep() { return {WaitKind::Step, 0, {}}; }
/// Waits until `condition` holds, testing it once a frame.
inline detail::WaitAwaiter Until(std::function<bool()> condition) { return {WaitKind::Until, 0, std::move(condition)}; }
/// Waits until another routine has ended.
detail::WaitAwaiter WaitFor(RoutineHandle other);

} // namespace engine
