#pragma once
/// A ball. Under an uneven scale it takes the largest axis.

#include "engine/physics/collider.h"

#include <vector>

namespace engine {

class SphereCollider : public Collider {
public:
    Vec3 center{0};
    double radius = 0.5;

    void Describe(Fields& fields) override {
        Collider::Describe(fields);
        fields("center", center)("radius", radius);
    }
    Shape MakeShape() const override { return Shape::Sphere(radius, center); }
};

} // namespace engine
