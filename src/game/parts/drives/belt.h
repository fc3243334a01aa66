#pragma once
/// A laid belt: a closed leather loop round two wheels (`BeltConnector`) of two parts.
///
/// It hangs under the parts root as a part of its own (placeable, logic type `belt`), with a trigger on
/// the touch layer by which a finger picks it up again: the tray then unlinks it and hands the finger a
/// new belt piece. The belt turns nothing itself; the wheels hand their spin over it. It is redrawn in
/// editing whenever a wheel moves, and left as it was during a run. It goes, giving one belt back to the
/// tray, when one of its wheels goes.
///
/// A saved belt names its two wheels by the item index of each wheel's part and the wheel's
/// `interiorId`; a loaded one finds them again from `info` when it starts.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class BoxCollider;
class LineRenderer;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class BeltConnector;
struct GenericTouch;
class InventionPart;

class Belt : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr const char* BELT_ITEM = "BeltPart";
    /// The loop lies this far in front of the wheels' plane, so that it draws over them.
    static constexpr double BELT_DEPTH = 1;
    /// Wheels whose x (or y) agree to two decimals are nudged this far apart, so the loop has a direction.
    static constexpr double NUDGE = 0.01337;
    /// The pick-up trigger: width across the belt and height, world units.
    static constexpr double PICK_WIDTH = 0.4, PICK_HEIGHT = 1.6;
    /// A wheel counts as moved when its position changed by more than this (squared).
    static constexpr double MOVED = 1e-10;

    engine::Ref<InventionPart> myIp;
    engine::Ref<engine::SceneObject> beltConnection1, beltConnection2;
    bool drawBelt = false;
    engine::Ref<engine::SceneObject> colliderObject;
    std::array<engine::Vec3, 2> lastBeltConnectionPosition{engine::Vec3(0), engine::Vec3(0)};
    /// The "BeltPoints" objects the loop runs round; the nodes are their transforms.
    engine::Ref<engine::SceneObject> beltPointsMasterTransform, beltPointsSlaveTransform;
    /// The saved extras of the item, as the loader hands them over.
    std::string info;
    engine::Ref<engine::LineRenderer> line;
    int segments = 36;
    float xradius = 0.42f, yradius = 0.42f;
    int vertexCount = 0;
    /// Destroying the belt gives one belt back to the tray.
    bool validateOnDestroyingObject = true;

    /// Joins the wheels on `g1` and `g2` and takes their "BeltPoints" as the loop's two ends.
    void SetBeltConnections(engine::SceneObject* g1, engine::SceneObject* g2);
    /// Draws the loop round its two ends.
    void DrawBelt();
    void DrawBelt(const engine::Transform& s, const engine::Transform& e);
    /// Draws the loop round its two ends now, between the frames that redraw it.
    void DrawBeltAtOnce() { DrawBelt(); }
    /// Of the two wheels, the one whose part lies farther from `touch` on the screen (the end a belt picked
    /// up near the other would be laid on from); none without a camera.
    BeltConnector* GetClosestBeltConnectorToThisTouch(const GenericTouch& touch) const;
    /// The two wheel objects.
    std::array<engine::SceneObject*, 2> GetConnections() const;
    /// The first wheel in each wheel object's tree.
    std::array<BeltConnector*, 2> GetBeltConnections() const;
    /// Unlinks the two wheels; `validateOnDestroy` says whether the coming destruction gives a belt back.
    void RemoveConnections(bool validateOnDestroy);
    static void AddBelctConnectionsTo(BeltConnector& bc1, BeltConnector& bc2);
    void AddInfo(const std::string& addInfo) { info = addInfo; }
    /// Both wheels are there.
    bool HasBothConnections() const;
    /// Places the pick-up trigger along the belt again.
    void RecalcCollider();

    /// The two saved wheel references of `extras`: (item index of the wheel's part, `interiorId`) each;
    /// none when they cannot be read.
    static std::optional<std::array<std::array<int, 2>, 2>> ReadSavedConnections(const std::string& extras);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RestoreFromInfo();
    void CreateColliderObject();
    void OnActiveStatusEvent(bool isActivate, InventionPart* iPart);

    engine::Ref<engine::BoxCollider> _box;
};

} // namespace game
