/*
 * Keeps the pose of a scene object as local values and computes its world matrix, rotation and
 * scale on demand. The pose setters end in MarkDirty, which flags the node and its descendants;
 * the world getters call Refresh, which rebuilds the caches from the root down. A dirty node
 * therefore has no clean node below it, and both functions rely on that to stop early. Writers of
 * world values convert into the parent's space first and then go through the local setters.
 * Re-parenting also keeps the world's list of top objects and the activation flags in step.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform_version.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {
namespace {
// Shared by all transforms. Each step from clean to dirty takes a fresh number, so beyond the
// initial 1 no two nodes carry the same version.
uint64_t g_version = 1;

// Divides per component and takes the fallback where the divisor is exactly zero: (6, 5, 4) by (2,
// 0, 4) with a fallback of 0 gives (3, 0, 1).
Vec3 SafeDivide(const Vec3& a, const Vec3& b, const Vec3& fallback) {
    Vec3 r;
    for (int i = 0; i < 3; ++i) r[i] = b[i] != 0 ? a[i] / b[i] : fallback[i];
    return r;
}
/// Rotation and scale of a 3x3 matrix without shear. A mirror becomes a negative x scale. Axes of zero
/// length keep the rotation that the other axes give.
void DecomposeLinear(const glm::dmat3& m, Quat& rotation, Vec3& scale) {
    Vec3 axes[3] = {m[0], m[1], m[2]};
    for (int i = 0; i < 3; ++i) scale[i] = glm::length(axes[i]);
    // Lengths lose the sign of a mirror, so it is put on x. The division below then flips the x
    // axis too and leaves a pure rotation, which quat_cast needs. For diag(1, -2, 3) the
    // determinant is -6, the scale becomes (-1, 2, 3) and the rotation a half turn about z.
    if (glm::determinant(m) < 0) scale.x = -scale.x;
    for (int i = 0; i < 3; ++i) {
        if (scale[i] != 0) axes[i] /= scale[i];
    }
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) {
        // Rebuild a missing axis from the other two; give up on the rotation if two are missing.
        if (scale.z == 0 && scale.x != 0 && scale.y != 0)
            axes[2] = glm::normalize(glm::cross(axes[0], axes[1]));
        else if (scale.x == 0 && scale.y != 0 && scale.z != 0)
            axes[0] = glm::normalize(glm::cross(axes[1], axes[2]));
        else if (scale.y == 0 && scale.x != 0 && scale.z != 0)
            axes[1] = glm::normalize(glm::cross(axes[2], axes[0]));
        else {
            rotation = Quat(1, 0, 0, 0);
            return;
        }
    }
    rotation = glm::normalize(glm::quat_cast(glm::dmat3(axes[0], axes[1], axes[2])));
}

} // namespace

Vec3 Transform::LocalEuler() const { return math::ToEuler(_localRotation); }

void Transform::SetLocalPosition(const Vec3& position) {
    _localPosition = position;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& rotation) {
    _localRotation = glm::normalize(rotation);
    MarkDirty();
}
void Transform::SetLocalEuler(const Vec3& degrees) { SetLocalRotation(math::FromEuler(degrees)); }
void Transform::SetLocalScale(const Vec3& scale) {
    _localScale = scale;
    MarkDirty();
}
// Sets all three parts with a single walk over the descendants.
void Transform::SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    _localScale = scale;
    MarkDirty();
}

// Raises hasChanged on this node even if it is dirty already, but takes a new version only when
// going from clean to dirty, so several writes between two reads count as one change.
void Transform::MarkDirty() {
    hasChanged = true;
    if (_dirty) return; // everything below is dirty already
    _dirty = true;
    _version = ++g_version;
    for (Transform* child : _children) child->MarkDirty();
}

// Cleans the ancestors before this node. A node is thus never clean below a dirty one, which the
// early return in MarkDirty depends on.
void Transform::Refresh() const {
    if (!_dirty) return;
    const Mat4 local = math::Compose(_localPosition, _localRotation, _localScale);
    if (_parent) {
        _parent->Refresh();
        _localToWorld = _parent->_localToWorld * local;
        // Normalized at each level so that rounding errors do not grow down a deep tree.
        _worldRotation = glm::normalize(_parent->_worldRotation * _localRotation);
        _lossyScale = _parent->_lossyScale * _localScale;
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
        _lossyScale = _localScale;
    }
    _dirty = false;
}

// The refresh also leaves the node clean, so the next change is sure to give it a new number.
uint64_t Transform::Version() const {
    Refresh(); // a reader that sees this version must see the pose it stands for
    return _version;
}

uint64_t NewestTransformVersion() { return g_version; }

Vec3 Transform::Position() const {
    Refresh();
    return Vec3(_localToWorld[3]);
}
Quat Transform::Rotation() const {
    Refresh();
    return _worldRotation;
}
Vec3 Transform::Euler() const { return math::ToEuler(Rotation()); }
Vec3 Transform::LossyScale() const {
    Refresh();
    return _lossyScale;
}
// Returns the cache itself: a held reference shows the new matrix after a later refresh.
const Mat4& Transform::LocalToWorld() const {
    Refresh();
    return _localToWorld;
}
Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

// A fourth component of 1 brings in the translation; the 0 used for vectors drops it.
Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0)); }
Vec3 Transform::TransformVector(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 0.0)); }

// Works from the stored local values, not the caches. With a parent at (10, 0, 0) of scale 2 and
// no rotation, the world point (14, 0, 0) becomes (2, 0, 0). An axis of zero scale yields 0.
Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    // Undo each level in turn, so that a zero scale somewhere does not poison the whole inverse.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    const Vec3 unrotated = glm::inverse(_localRotation) * (inParent - _localPosition);
    return SafeDivide(unrotated, _localScale, Vec3(0));
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}
void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}
void Transform::SetEuler(const Vec3& degrees) { SetRotation(math::FromEuler(degrees)); }
void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    const Vec3 localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
    const Quat localRotation = _parent ? glm::inverse(_parent->Rotation()) * rotation : rotation;
    SetLocalPose(localPosition, localRotation, _localScale);
}

// Swings the object around the line through the point and turns it by the same rotation. At (2, 0,
// 0), 90 degrees about +y through (1, 0, 0) turns the offset (1, 0, 0) into (0, 0, -1), so it ends
// at (1, 0, -1).
void Transform::RotateAround(const Vec3& point, const Vec3& axis, double degrees) {
    const Quat turn = glm::angleAxis(degrees * math::DEG2RAD, glm::normalize(axis));
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    const Vec3 forward = target - Position();
    // Compares the squared length: closer than 1e-12 there is no usable direction, and the
    // rotation stays as it is.
    if (glm::dot(forward, forward) < 1e-24) return;
    SetRotation(math::LookRotation(forward, up));
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

// Takes the node out of its parent's list or the world's top list, but leaves the caches alone;
// the caller must mark it dirty or delete it.
void Transform::DetachFromParent() {
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        _parent = nullptr;
    } else if (World* world = _object->_world) {
        world->RemoveRoot(*_object);
    }
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == this || (parent && parent->IsChildOf(*this))) return; // would make a loop
    // The world pose has to be read before the link to the old parent is cut, because it is
    // computed through that link.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();
    const Mat4 worldMatrix = LocalToWorld();

    DetachFromParent();
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
        // Only top objects can be kept across scene loads.
        _object->_kept = false;
    } else if (World* world = _object->_world) {
        world->AddRoot(*_object);
    }

    if (keepWorldPose) {
        if (parent) {
            _localPosition = parent->InverseTransformPoint(worldPosition);
            // The new local matrix is the parent's inverse times our world matrix. Take rotation and scale
            // from it (a mirror goes into x), which is exact unless a parent's non-uniform scale shears us.
            const glm::dmat3 parentLinear(parent->LocalToWorld());
            if (std::abs(glm::determinant(parentLinear)) > 1e-300) {
                const glm::dmat3 local = glm::inverse(parentLinear) * glm::dmat3(worldMatrix);
                DecomposeLinear(local, _localRotation, _localScale);
            } else {
                // A parent flattened on some axis has no inverse. Rotation then comes from the
                // rotations alone, and a flattened axis keeps its old local scale: world scale (4,
                // 0, 6) under (2, 0, 2) with local (1, 3, 1) gives (2, 3, 3).
                _localRotation = glm::normalize(glm::inverse(parent->Rotation()) * worldRotation);
                _localScale = SafeDivide(worldScale, parent->LossyScale(), _localScale);
            }
        } else {
            _localPosition = worldPosition;
            DecomposeLinear(glm::dmat3(worldMatrix), _localRotation, _localScale);
        }
    }
    _dirty = false; // force the walk below even if this node was dirty already
    MarkDirty();
    // Comes last because it can run hooks, which must find the tree and the pose complete.
    if (World* world = _object->_world) world->RefreshActivation(*_object);
}

int Transform::SiblingIndex() const {
    if (_parent) {
        const auto& siblings = _parent->_children;
        return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    if (World* world = _object->_world) {
        const auto& roots = world->Roots();
        return int(std::find(roots.begin(), roots.end(), _object) - roots.begin());
    }
    return 0;
}

// Has no effect on a top object. The index counts places after the node is taken out: moving A to
// 1 in A, B, C gives B, A, C. Values out of range are clamped, which is how SetAsLastSibling
// works.
void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const size_t at = std::clamp<size_t>(size_t(std::max(index, 0)), 0, siblings.size());
    siblings.insert(siblings.begin() + at, this);
}

// Empty parts and "." are skipped, so "a//b/" equals "a/b", and an empty path returns this node.
// Among children of the same name the first is taken, without going back to try the others.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty() || name == ".") continue;
        const Transform* next = nullptr;
        for (Transform* child : current->_children)
            if (child->_object->Name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

// A node counts as a child of itself here.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

} // namespace engine
