#pragma once
/// Puts the centre of mass of its body at `center` (local) and keeps it there: a roly-poly toy that
/// rights itself, a cart that does not tip.
///
///     - CenterOfGravityChanger: {center: [0, -0.4, 0]}

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class CenterOfGravityChanger : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("center", center); }

    /// Squared distance, units², beyond which the centre is set again.
    static constexpr double MOVED = 1e-10;

    engine::Vec3 center{0};

protected:
    void Start() override;
    void Update() override;
};

} // namespace game
