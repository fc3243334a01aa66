#pragma once
/// The base of the joint components. A joint ties the body on its own object to `connectedBody`, or to a
/// fixed point of the world when that is none. It is made when both bodies exist and remade after the
/// world is rebuilt; destroying the component (or either body) removes it.

#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    /// Where the joint holds, in this object's own frame.
    Vec3 anchor{0};
    bool enableCollision = false;

    void Describe(Fields& fields) override;

    JointId Id() const { return _id; }
    void SetEnableCollision(bool enable);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Makes the joint in the world; the system calls it once both bodies exist.
    virtual JointId Create(PhysicsWorld& world, Rigidbody& body) = 0;
    PhysicsWorld* Live() const;

private:
    friend class PhysicsSystem;
    JointId _id;
};

} // namespace engine
