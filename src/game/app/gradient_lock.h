#pragma once
/// Keeps a light of the animated logo on a part that moves: the gradient of its own renderer's shader
/// (the numbers "_Start" and "_End" of the material, world heights) rises and falls with `joint`, so
/// that the band keeps the place on the joint that it had when the logo started.
///
/// It changes the renderer's shared material, and gives it back its first numbers when it goes.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <memory>

namespace engine {
class Material;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class GradientLock : public engine::Component {
public:
    static constexpr const char* START = "_Start";
    static constexpr const char* END = "_End";

    void Describe(engine::Fields& fields) override { fields("joint", joint); }

    /// The part that the light follows.
    engine::Ref<engine::SceneObject> joint;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Transform* _jointTransform = nullptr;
    engine::Transform* _transform = nullptr;
    float _startOffset = 0, _endOffset = 0;
    engine::Vec3 _lastJointPosition{0};
    std::shared_ptr<engine::Material> _material;
    engine::Vec2 _initialMaterialSettings{0};
};

} // namespace game
