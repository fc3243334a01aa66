#pragma once
/// A marked place in a tutorial level: where the tutorial wants the player to put a part. The part snaps
/// to it (the anchor and the part share a snapping type), and while the tutorial asks for it, the anchor
/// shows its drawing and a hint bubble beside its "HintAnchor".
///
/// On its first frame the anchor makes its "HintAnchor" child, where the bubble points, and hides its
/// drawing. `CheeseTutorial` stays, invisible, when no tutorial runs; `BallTutorial` and
/// `OldLadyTutorial` belong to the create-level tutorial's level and remove themselves without one.

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

enum class HintType;
enum class HintDirectionType;

class TutorialAnchor : public engine::Component {
public:
    /// Shows the drawing of the place and makes its hint bubble; answers the bubble.
    engine::SceneObject* ShowHint();
    /// Shows or hides every renderer of the anchor and its descendants.
    void SetRenderersTo(bool visible);

    static constexpr const char* HINT_ANCHOR_NAME = "HintAnchor";

protected:
    void Start() override;

    /// Where the bubble's anchor sits, in the anchor's own units.
    virtual engine::Vec3 HintAnchorPosition() const { return engine::Vec3(0); }
    /// Whether the anchor removes itself when no tutorial runs.
    virtual bool RemovedWithoutTutorial() const { return true; }
    virtual std::string HintText() const = 0;
    virtual HintDirectionType Direction() const = 0;
    virtual HintType Type() const = 0;

    engine::Transform* _transform = nullptr;
};

} // namespace game
