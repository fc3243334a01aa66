#pragma once
/// The keeper of a level scene's ropes. It lives on the parts tray's object and is published in
/// `InventionController::ropeManager`.
///
/// It holds the complete ropes, draws them every frame and removes those whose end went away with its
/// part (the rope piece goes back to the tray). It also turns a finger's drag of the tray's rope piece
/// ("RopePart") into a rope: the first free attach point the finger crosses ties the first end, the
/// free point of another part under the finger becomes the candidate end, and letting go over it ties
/// the rope. Letting go anywhere else gives the piece back to the tray. Each finger draws its own rope.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <map>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class AttachPoint;
class InventionMenu;
class InventionPart;
class Rope;
struct GenericTouch;

class RopeManager : public engine::Component {
public:
    /// The name of the tray's rope piece.
    static constexpr const char* ROPE_ITEM = "RopePart";
    /// How far the attach point ray reaches, world units.
    static constexpr double RAY_LENGTH = 5000;
    /// The tie sound: low and soft, a little different each time.
    static constexpr float TIE_PITCH_LOW = 0.5f, TIE_PITCH_HIGH = 0.6f, TIE_VOLUME = 0.3f;

    void AddRope(Rope& rope);
    void RemoveRope(const Rope& rope);
    /// How many ends of listed ropes hold the point.
    int CountRopesCurrentlyAttached(const AttachPoint& ap) const;
    /// The first listed rope that holds the point, or none.
    Rope* GetRopeFromAttachPoint(const AttachPoint& ap) const;
    const std::vector<engine::Ref<Rope>>& Ropes() const { return _ropes; }
    /// The rope a finger is drawing, or none.
    Rope* DrawingRope(int fingerId) const;

    // ---- the rope piece's drag steps, handed on by its part
    void OnMovedTouchOverInventionArea(InventionPart& iPartRope, InventionMenu& iMenu, const GenericTouch& touch,
                                       int fingerId, double z);
    void OnStationaryTouchOverInventionArea(InventionPart& iPartRope, const GenericTouch& touch, int fingerId,
                                            double z);
    void OnMovedTouchOverMenu(InventionPart& iPartRope, InventionMenu& iMenu, const GenericTouch& touch, int fingerId,
                              double z);
    void OnRelease(InventionPart& iPart, InventionMenu& iMenu, int fingerId, bool increment);

    /// Cuts every rope that the cutting area lies across.
    void CheckForRopeCuts(engine::SceneObject& cuttingObject);

    /// The name of the manager's child under which a level's author lays ropes by hand.
    static constexpr const char* MANUAL_ROPES = "ManualRopes";
    /// Ties the hand-laid ropes (`ManualRope`) under the child "ManualRopes"; a rope whose two ends do
    /// not tie is destroyed. Runs when the manager starts.
    void AddManualRopes();
    /// Ties the attach point on `attachPointObject` to the hand-laid rope; true once the rope is complete
    /// (it is then listed). An object without an attach point is reported.
    bool AddAttachpointToManualRope(Rope& rope, engine::SceneObject* attachPointObject);
    /// A laid rope picked up by a finger comes loose at the end nearer the finger: the rope goes, and a
    /// new one, tied to the farther end, follows the finger as the piece `iPartRope` is drawn on.
    void SetupRopeForMoving(Rope& rope, InventionPart& iPartRope, const GenericTouch& touch, int fingerId);

protected:
    void Start() override;
    void Update() override;

private:
    /// The finger's point at depth `z` from the camera, plus the piece's grab offset.
    static engine::Vec3 TargetOf(const InventionPart& item, const GenericTouch& touch, double z);
    static void PlayTieSound();
    /// A new rope tied at `ap`, drawn by the finger that carries the piece, whose picture hides.
    Rope& StartRope(AttachPoint& ap, InventionPart& iPartRope, int fingerId);
    /// A run takes the pieces out of the fingers: ropes still being drawn go with them.
    void OnStartInventionEvent();

    std::map<int, engine::Ref<Rope>> _fingerToRopeCreationMapping;
    std::vector<engine::Ref<Rope>> _ropes;
};

} // namespace game
