#pragma once
/// Tweens, pauses and calls laid out on one timeline that plays as a single tween.
///
///     Sequence& pop = Tweens::NewSequence(star);
///     pop.Append(Tweens::Scale(star.transform(), Vec3(1), 0.4).SetEase(Ease::InCubic))
///        .Append(Tweens::PunchScale(star.transform(), {0.4, 0.4, 0}, 0.5, 10, 1));
///
/// `Append` puts a tween at the end of the timeline, `Join` starts it together with the one appended last,
/// `Insert` puts it at a given time; intervals leave a gap and callbacks are called when the timeline
/// passes their time. A tween given to a sequence belongs to it from then on: it starts when the timeline
/// reaches it (reading its start value then), and it ends with the sequence. Its own delay moves its start
/// later; an endless tween plays one loop. Lay a sequence out in the call that makes it: it first runs in
/// the next update, and cannot be changed after.
///
/// A sequence's ease is linear unless set. Looped, a sequence plays its children again from their starts;
/// running backward (yoyo) it plays them backward and calls no callbacks.

#include "engine/animation/tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Sequence final : public Tween {
public:
    explicit Sequence(const Object* owner);
    ~Sequence() override;

    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(double time, Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(double time, std::function<void()> action);

private:
    struct Item {
        double start = 0;
        std::unique_ptr<Tween> tween; // or
        std::function<void()> action; // a call at `start`
        bool ended = false;           // the tween has completed in this loop
    };

    bool CanChange(const char* what) const;
    Sequence& Place(double time, Tween& tween);
    void Begin() override;
    void Apply(double eased) override;
    void SetLength(double length);

    std::vector<Item> _items;
    double _length = 0;
    double _lastStart = 0; // where the last appended item began, for `Join`
    double _time = -1;     // where the timeline was last shown; below 0 before the first showing
};

} // namespace engine
