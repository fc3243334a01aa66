#pragma once
/// Where a scene object is: its pose relative to its parent, and its place in the tree.
///
/// Every `SceneObject` has exactly one. Local values are stored; world values are computed from the
/// parents and cached until something above changes. Re-parenting keeps the world pose by default and
/// appends the object as the last child: child order is meaningful (saved files use it).

#include "engine/core/math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _object(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return *_object; }

    // ---- relative to the parent
    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    /// Euler angles in degrees, each read back in [0, 360).
    Vec3 LocalEuler() const;
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEuler(const Vec3& degrees);
    void SetLocalScale(const Vec3& scale);
    void SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale);

    // ---- in the world
    Vec3 Position() const;
    /// The product of the rotations up the tree; scale, even negative, is not part of it.
    Quat Rotation() const;
    Vec3 Euler() const;
    /// The scale along each local axis in the world (exact while no parent rotates a non-uniform scale).
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEuler(const Vec3& degrees);
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    /// Direction only: rotation, no scale.
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(Rotation()) * world; }
    /// Rotation and scale, no translation.
    Vec3 TransformVector(const Vec3& local) const;
    Vec3 Right() const { return TransformDirection({1, 0, 0}); }
    Vec3 Up() const { return TransformDirection({0, 1, 0}); }
    Vec3 Forward() const { return TransformDirection({0, 0, 1}); }

    void Translate(const Vec3& worldDelta) { SetPosition(Position() + worldDelta); }
    /// Turns about the object's own axes by Euler angles (z, then x, then y).
    void Rotate(const Vec3& degrees) { SetLocalRotation(_localRotation * math::FromEuler(degrees)); }
    /// Turns about a world axis through the object's position.
    void RotateAround(const Vec3& point, const Vec3& axis, double degrees);
    /// Points +z at `target`, with +y as near `up` as possible.
    void LookAt(const Vec3& target, const Vec3& up = {0, 1, 0});

    // ---- the tree
    Transform* Parent() const { return _parent; }
    Transform& Root();
    /// Moves this object under `parent` (or to the top of the scene for null), as its last child.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    size_t ChildCount() const { return _children.size(); }
    Transform& Child(size_t index) const { return *_children[index]; }
    const std::vector<Transform*>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(int(1e9)); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// The descendant at "a/b/c" below this one, active or not; null if there is none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    /// Set whenever the pose changes; nothing clears it but its readers.
    bool hasChanged = true;
    /// Changes whenever this node's world pose may have changed. Cheap: compare it every step.
    uint64_t Version() const;

private:
    friend class SceneObject;
    friend class World;
    friend struct TreeBuilder;
    void MarkDirty();
    void Refresh() const;
    void DetachFromParent();

    SceneObject* _object;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};

    mutable bool _dirty = true;
    mutable Mat4 _localToWorld{1};
    mutable Quat _worldRotation{1, 0, 0, 0};
    mutable Vec3 _lossyScale{1};
    uint64_t _version = 1;
};

} // namespace engine
