#pragma once
/// A tween that swings a value about where it started and brings it back exactly: punches and shakes.
///
/// A punch pushes the value toward `punch` and lets it spring back: `vibrato` swings a second, each
/// smaller than the one before, and `elasticity` (0 to 1) says how far each swing goes past the start on
/// the way back (0: not at all, 1: as far as it went out). A shake jumps the value about at random
/// within `strength`, `vibrato` times a second; `randomness` (0 to 180 degrees) is how far each jump may
/// turn from straight back across the start. Both end exactly where they began.

#include "engine/animation/tween.h"
#include "engine/core/math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class OffsetTween final : public Tween {
public:
    /// Writes the start value moved by an offset.
    using Writer = std::function<void(const Vec3& offset)>;
    /// Reads the start value and returns the writer for it; called when the tween first runs.
    using Starter = std::function<Writer()>;

    static constexpr int DEFAULT_VIBRATO = 10;       // swings a second: lively, still readable at 60 fps
    static constexpr double DEFAULT_ELASTICITY = 1;  // a full spring back past the start
    static constexpr double DEFAULT_RANDOMNESS = 90; // degrees; 0 shakes back and forth on one line

    OffsetTween(const Object* target, Starter start, double duration);
    /// Makes this a punch; see above.
    void SetPunch(const Vec3& punch, int vibrato, double elasticity);
    /// Makes this a shake; `seed` picks its jumps, so that a shake can be played the same way again.
    void SetShake(const Vec3& strength, int vibrato, double randomness, bool fadeOut, uint64_t seed);

    /// The offset at `t` (0 to 1 through the tween); zero at both ends.
    Vec3 OffsetAt(double t) const;

private:
    void Begin() override { _write = _start(); }
    void Apply(double eased) override { _write(OffsetAt(eased)); }

    Starter _start;
    Writer _write;
    // The offset at each of `_points.size() - 1` equal slices of the tween, or the punch's swings.
    bool _punch = false;
    Vec3 _punchVector{0};
    int _swings = 1;
    double _elasticity = 1;
    std::vector<Vec3> _points;
};

} // namespace engine
