#pragma once
/// The name field of the designers' slot loader: it shows the slot name to load and, when touched, opens
/// the on-screen keyboard to change it. It hangs at the top left corner and rises out of the way during a
/// run. It starts invisible and untouchable (its renderers and colliders off) until a scene switches
/// them on; `DevInventionLoad` loads the slot it names.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/app/touch_handler.h"

#include <string>

namespace engine {
class SceneObject;
class TextMesh;
class Transform;
} // namespace engine

namespace game {

class DevInventionTitle : public TouchHandler {
public:
    /// How fast both loader pieces glide to their places, per second of smoothed frame time.
    static constexpr double GLIDE = 7;
    static constexpr double PUNCH = -0.4, PUNCH_TIME = 1;
    /// How far a touch looks for the button, world units.
    static constexpr double DEV_RAY_LENGTH = 1000;

    void Describe(engine::Fields& fields) override;

    /// Shows `str` as the name, at the end of this frame.
    void SetTitle(std::string str);

    /// Twice the extents of the object's collider: the button's size, in its parent's units.
    static engine::Vec3 ButtonSize(const engine::SceneObject& object);
    /// Moves the local position toward `target` by the share min(1, 7 x the smoothed frame time).
    static void Glide(engine::Transform& transform, const engine::Vec3& target);
    /// The world point of a screen point at the depth of `transform` in front of the main camera.
    static engine::Vec3 ScreenPointAtDepthOf(const engine::Transform& transform, double x, double y);

    engine::Ref<engine::TextMesh> inventionName;
    bool hasActivatedKeyboard = false;
    engine::Vec3 originalLocalPosition{0}, originalScale{1}, buttonSize{0};

protected:
    void Start() override;
    void Update() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    engine::Routine SetTitleAtEndOfFrame(std::string str);

    bool _keyboardOpened = false; // the on-screen keyboard is this field's
};

} // namespace game
