#pragma once
/// A change of some value over time: the base of every tween and of sequences.
///
///     Tweens::Scale(popup.transform(), orgScale, 0.5).SetEase(Ease::OutBack).OnComplete([this] { ShowStars(); });
///
/// A tween runs on game time (a frame is always 1/60 s) unless told to follow the smoothed or the real
/// frame time. It waits out its delay, reads its start value when it first runs, and then moves toward its
/// end once per frame, in the frame's "routines, tweens, animation" phase. When it is done it calls its
/// completion and is gone.
///
/// Every tween has a target (the object it writes to) and may have an owner besides: it is killed, without
/// its completion, as soon as either is destroyed. Deactivating them does not stop it. Keep a `Ref<Tween>` to reach a
/// running tween later; it reads as none once the tween is over. Killing, destroying or deactivating anything from
/// inside a completion is safe, the tween itself included.

#include "engine/animation/ease.h"
#include "engine/core/object.h"

#include <functional>

namespace engine {

enum class LoopType {
    Restart, // each loop starts again from the start value
    Yoyo,    // every second loop runs backward, from the end value to the start value
};

/// Which clock moves a tween.
enum class TweenTime {
    Game,     // 1/60 s a frame, whatever the display does
    Smoothed, // the frame time smoothed over the last frames of wall time, for effects that follow the display
    Real,     // the wall clock (a test's virtual clock)
};

class Sequence;
class TweenSystem;

class Tween : public Object {
public:
    ~Tween() override;

    // ---- set-up; each returns the tween so that calls chain
    Tween& SetEase(Ease curve);
    /// Seconds to wait before the tween starts, on its own clock.
    Tween& SetDelay(double seconds);
    /// How many times to run; -1 runs forever. Yoyo loops count each way as one loop.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetTime(TweenTime clock);
    /// Ties the tween to another object too: it dies, without completing, when that one is destroyed.
    Tween& SetOwner(const Object* owner);
    /// Called once, when the tween reaches its end; not when it is killed or its owner dies.
    Tween& OnComplete(std::function<void()> action);

    // ---- control
    /// Ends the tween where it is; with `complete`, jumps to the end and runs the completion first.
    void Kill(bool complete = false);
    /// Jumps to the end and completes. Does nothing to an endless tween but end its current loop.
    void Complete();
    void Pause() { _paused = true; }
    void Play() { _paused = false; }

    /// Not yet completed or killed.
    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && !_paused; }
    /// Seconds of one loop.
    double Duration() const { return _duration; }
    /// Seconds of all loops, infinite for an endless tween; without the delay.
    double TotalDuration() const;
    /// Seconds run since the delay ended.
    double Elapsed() const { return _position; }
    int Loops() const { return _loops; }

protected:
    explicit Tween(double duration, Ease curve);

    /// Called when the tween first runs, to read start values.
    virtual void Begin() {}
    /// Shows the tween at `eased`, the current loop's progress after easing (0 at the start value, 1 at the end).
    virtual void Apply(double eased) = 0;
    /// True while running a yoyo loop backward.
    bool IsBackward() const { return _backward; }

    /// The object written to; set by the maker of a tween.
    void SetTarget(const Object* target);

private:
    friend class TweenSystem;
    friend class Sequence;

    /// Moves the tween along by `delta` seconds of its clock; false once it has ended.
    bool Advance(double delta);
    /// Shows the tween at `position` seconds into its loops (no delay), coming from where it was.
    void RenderAt(double position);
    void ShowLoop(int loop, double local);
    bool Alive() const;
    void Finish();

    double _duration;
    Ease _ease;
    double _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    TweenTime _clock = TweenTime::Game;
    Handle _target;
    Handle _owner;
    std::function<void()> _onComplete;

    double _position = 0;
    double _delayLeft = 0;
    bool _begun = false;
    bool _backward = false;
    bool _paused = false;
    bool _killed = false;
    bool _nested = false; // belongs to a sequence
};

} // namespace engine
