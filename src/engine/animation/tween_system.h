#pragma once
/// Runs every tween, once a frame. The engine owns one; tests may make their own.
///
/// Game code makes tweens through `Tweens` and never deletes one: a tween is gone once it has completed or
/// been killed. Deletion waits while tweens are being run or completed, so that a completion may kill,
/// destroy or start anything.

#include "engine/animation/tween.h"

#include <memory>
#include <vector>

namespace engine {

class TweenSystem {
public:
    TweenSystem();
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    /// The system that new tweens join: the most recently made one that still exists.
    static TweenSystem& Current();
    static TweenSystem* CurrentOrNull();

    /// Adds a new tween; it first runs in the next update.
    template <typename T, typename... Args>
    T& Create(Args&&... args) {
        auto tween = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T& made = *tween;
        _tweens.push_back(std::move(tween));
        return made;
    }

    /// Runs one frame: game time moves by a frame, the other clocks by what `Time` says.
    void Update();
    /// Runs one update with the given seconds on each clock.
    void Update(double gameDelta, double smoothedDelta, double realDelta);

    /// Kills every tween whose target or owner is `object`; returns how many.
    int Kill(const Object& object, bool complete = false);
    void KillAll();
    /// Tweens (and sequences) that are running or waiting, not counting those inside sequences.
    size_t Count() const;

private:
    friend class Tween;
    friend class Sequence;

    /// Holds deletion back while tweens run or complete; the outermost one sweeps.
    class Busy {
    public:
        Busy();
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };

    /// Moves a tween that has not started out of the list, for a sequence to hold.
    std::unique_ptr<Tween> Take(Tween& tween);
    /// Deletes ended tweens, unless something is running.
    void Sweep();

    std::vector<std::unique_ptr<Tween>> _tweens; // in creation order; null where taken
    int _busy = 0;
    double _lastRealTime = -1;
    TweenSystem* _previous = nullptr;
};

} // namespace engine
