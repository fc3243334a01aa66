#pragma once
/// Meshes a toothed stick with its cog during a run: each physics step the stick's speed along x is drawn
/// toward the speed of the cog's teeth where they meet it, so the stick slides as the cog turns, and a
/// kick to the stick dies away within a few steps. The stick slides at most `travel` either way from
/// where it was put, and stops at the ends.
///
/// It sits on the stick's body. `meshOffset` is where the teeth meet, in y from the cog's middle: plus
/// the cog's radius for a stick above it, minus for one below.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class CogRack : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The cog the stick is meshed with.
    engine::Ref<engine::Rigidbody> cog;
    /// The teeth's meeting line, y from the cog's middle, units.
    double meshOffset = 0.3;
    /// How far the stick may slide either way, units.
    double travel = 0.8;
    /// How quickly the stick takes up the cog's speed, s: short enough that it looks meshed, long enough
    /// that a kick shows as a jolt.
    double catchUpTime = 0.06;

    /// The stick's speed along x that the cog asks for, units/s.
    double TeethSpeed() const;

protected:
    void Start() override;
    void Step() override;

private:
    engine::Ref<engine::Rigidbody> _body;
    double _homeX = 0;
};

} // namespace game
