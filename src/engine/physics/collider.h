#pragma once
/// The base of every collider component. A collider belongs to the nearest `Rigidbody` above it (itself
/// included) or, with none, is static. Its shape follows its transform, scale included: a negative scale
/// mirrors it.
///
/// Fields may be changed at run time; the change takes effect at the next step or query.

#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger = false;
    PhysicsMaterial material;

    void Describe(Fields& fields) override;

    /// The body this collider is part of, or null when it is static.
    Rigidbody* AttachedRigidbody() const;
    /// Exact world box of the shape, from the live transforms.
    Bounds WorldBounds() const;
    /// The shape in this object's own frame, before its scale.
    virtual Shape MakeShape() const = 0;

    ColliderId Id() const { return _id; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;
    ColliderId _id;
    BodyId _body;          // the body it is part of, its own static one included
    bool _ownBody = false; // that body is this collider's static body
    Rigidbody* _owner = nullptr;
    uint64_t _version = 0;
    uint64_t _ownerVersion = 0;
    struct {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    } _place; // last place given to the world, relative to the body
    bool _placed = false;
};

} // namespace engine
