#pragma once
/// Moves background layers a little with the tilt of the device, each at most `restraint` from where it
/// started. A device without a tilt sensor leaves them where they are.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class Parallax : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// How quickly a layer follows the tilt: this many times the frame time is the share of the way.
    static constexpr double FOLLOW_RATE = 4;

    std::vector<engine::Ref<engine::SceneObject>> parallaxParents;
    /// The farthest a layer goes from its start in x and y, units.
    engine::Vec2 restraint{0.3, 0.3};

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<engine::Vec3> _origins;
};

} // namespace game
