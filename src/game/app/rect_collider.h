#pragma once
/// A rectangle that stands in for a box collider where only cheap point tests are needed: at start it
/// takes the box's size and enabled flag and removes the box.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class RectCollider : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields("center", center)("unscaledSize", unscaledSize)("isEnabled", isEnabled);
    }

    /// Takes over the object's box collider, if it has one, and destroys it.
    void ReplaceBoxCollider();
    /// The size under the object's local scale.
    engine::Vec2 ScaledSize() const;
    /// Whether `position` lies in the scaled rectangle around the object's world position, edges
    /// included. `center` takes no part in it.
    bool ContainsPosition(const engine::Vec3& position) const;

    /// Its object is active in the tree and it is switched on.
    bool Enabled() const;
    void SetEnabled(bool enabled) { isEnabled = enabled; }
    const engine::Vec2& Center() const { return center; }

protected:
    void Awake() override;
    void Start() override { ReplaceBoxCollider(); }

private:
    engine::Vec2 center{0};
    engine::Vec2 unscaledSize{0};
    engine::Transform* _transform = nullptr;
    engine::SceneObject* _sceneObject = nullptr;
    bool isEnabled = true;
};

} // namespace game
