#pragma once
/// Kicks the cog stick's toothed stick whenever its cog changes the way it turns: a push of 400 N along x,
/// by the sign the cog had before the change (so the very first frame, with no sign seen yet, pushes
/// +400). The push goes to the stick of whichever side of the part is shown ("Normal/CogStickMoving" or
/// "Flipped/CogStickMoving"); the cog is the first belt wheel of the part.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
class Transform;
} // namespace engine

namespace game {

class CogStickWheel : public engine::Component {
public:
    /// The kick, N: it acts for one physics step.
    static constexpr double PUSH = 400;
    /// The sign before any frame has read the cog.
    static constexpr int NOT_SEEN = 7;

    int Dir() const { return dir; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Transform* _normal = nullptr;
    engine::Transform* _flipped = nullptr;
    engine::Ref<engine::Rigidbody> rb;
    int dir = NOT_SEEN;
};

} // namespace game
