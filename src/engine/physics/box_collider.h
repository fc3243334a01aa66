#pragma once
/// A box, its edges along the object's own axes. A size of 0 on an axis makes a flat box that rays still hit.

#include "engine/physics/collider.h"

#include <vector>

namespace engine {

class BoxCollider : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};

    void Describe(Fields& fields) override {
        Collider::Describe(fields);
        fields("center", center)("size", size);
    }
    Shape MakeShape() const override { return Shape::Box(size, center); }
};

} // namespace engine
