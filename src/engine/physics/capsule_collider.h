#pragma once
/// A capsule along one of the object's axes (0 x, 1 y, 2 z); `height` runs end to end, caps included.

#include "engine/physics/collider.h"

#include <vector>

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vec3 center{0};
    double radius = 0.5;
    double height = 2;
    int direction = 1;

    void Describe(Fields& fields) override {
        Collider::Describe(fields);
        fields("center", center)("radius", radius)("height", height)("direction", direction);
    }
    Shape MakeShape() const override { return Shape::Capsule(radius, height, direction, center); }
};

} // namespace engine
