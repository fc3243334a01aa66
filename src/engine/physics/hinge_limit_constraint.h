#pragma once
/// Keeps a hinge between its two limits with one row, solved with the contacts. Past a limit the row may
/// only push the hinge back inside, so that a hinge lying on its limit opens freely to any push away from
/// it; a hinge whose limits are equal is held at that angle both ways. Internal to the physics module.

#include <btBulletDynamicsCommon.h>

namespace engine {

class HingeLimitConstraint : public btTypedConstraint {
public:
    /// `sign` turns the library's hinge angle into the world's.
    HingeLimitConstraint(btHingeConstraint& hinge, btScalar sign);

    /// Limits in radians of the world's angle, `low` at most `high`; without `use` the hinge turns freely.
    void Set(bool use, btScalar low, btScalar high) {
        _use = use;
        _low = low;
        _high = high;
    }

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    btHingeConstraint& _hinge;
    btScalar _sign;
    bool _use = false;
    btScalar _low = 0, _high = 0;
    /// The world's angle when the step began, read once for both calls.
    btScalar _angle = 0;
};

} // namespace engine
