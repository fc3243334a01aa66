/*
 * Draws a loop between two wheels and hangs a trigger box below it by which the belt is picked up.
 * The wheels come from SetBeltConnections or, when Start finds them lacking, from the saved text
 * in info, which RestoreFromInfo matches against the wheels of the invention's parts. Update
 * destroys the belt once a wheel is gone, and outside a run it lays the loop again when a wheel
 * has moved from its stored position or drawBelt asks for it. Each laying ends by fitting the
 * trigger box to the wheels.
 */
#include "game/parts/drives/belt.h"

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/generic_touch.h"
#include "game/app/math.h"
#include "game/editor/invention_menu.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/storage_control.h"
#include "game/parts/drives/belt_connector.h"
#include "game/parts/drives/belt_renderer.h"

#include <cmath>

namespace game {

REGISTER_COMPONENT(Belt);

using engine::Log;

using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

namespace {

/// The node of a kept object; none once the object is gone.
engine::Transform* NodeOf(const engine::Ref<engine::SceneObject>& ref) {
    engine::SceneObject* o = ref.Get();
    return o && !o->IsDestroyed() ? &o->transform() : nullptr;
}

constexpr const char* BELT_POINTS = "BeltPoints";
constexpr const char* COLLIDER_OBJECT = "ColliderTransform";

// Counts an object already marked as destroyed as gone, even while the reference still returns it.
SceneObject* Alive(const engine::Ref<SceneObject>& ref) {
    SceneObject* o = ref.Get();
    return o && !o->IsDestroyed() ? o : nullptr;
}

InventionPart* OwnerOf(const engine::Ref<SceneObject>& wheel) {
    SceneObject* o = Alive(wheel);
    return o ? InventionController::GetInventionPart(o->GetHandle()) : nullptr;
}

} // namespace

void Belt::Describe(engine::Fields& fields) {
    fields("segments", segments)("xradius", xradius)("yradius", yradius)("info", info)("validateOnDestroyingObject",
                                                                                       validateOnDestroyingObject);
}

// ---- the two wheels

void Belt::SetBeltConnections(SceneObject* g1, SceneObject* g2) {
    beltConnection1 = g1;
    beltConnection2 = g2;
    // The positions stored below make the wheels look unmoved to Update, so this flag is what gets
    // the new loop drawn.
    drawBelt = true;
    if (g1) {
        lastBeltConnectionPosition[0] = g1->transform().Position();
        // The loop runs between these nodes, not between the wheels' own positions. DrawBelt does
        // nothing until both are known.
        if (Transform* points = g1->transform().Find(BELT_POINTS)) beltPointsMasterTransform = &points->object();
    }
    if (g2) {
        lastBeltConnectionPosition[1] = g2->transform().Position();
        if (Transform* points = g2->transform().Find(BELT_POINTS)) beltPointsSlaveTransform = &points->object();
    }
}

bool Belt::HasBothConnections() const { return Alive(beltConnection1) && Alive(beltConnection2); }

// A wheel that is gone leaves null in its own place, so the order of the two ends is kept.
std::array<SceneObject*, 2> Belt::GetConnections() const { return {Alive(beltConnection1), Alive(beltConnection2)}; }

std::array<BeltConnector*, 2> Belt::GetBeltConnections() const {
    std::array<BeltConnector*, 2> wheels{nullptr, nullptr};
    const std::array<SceneObject*, 2> objects = GetConnections();
    for (size_t i = 0; i < 2; ++i)
        if (objects[i]) wheels[i] = objects[i]->GetComponentInChildren<BeltConnector>(true);
    return wheels;
}

BeltConnector* Belt::GetClosestBeltConnectorToThisTouch(const GenericTouch& touch) const {
    const engine::Camera* camera = engine::Camera::Main();
    const std::array<SceneObject*, 2> objects = GetConnections();
    if (!camera || !objects[0] || !objects[1]) return nullptr;
    const auto screenDistance = [&](SceneObject& wheel) {
        // Measures from the middle of the part that owns the wheel, and from the wheel itself only
        // when it has no part. On equal distances the second wheel is chosen.
        const InventionPart* part = InventionController::GetInventionPart(wheel.GetHandle());
        const engine::Vec3 at =
            camera->WorldToScreenPoint(part ? part->transform().Position() : wheel.transform().Position());
        return glm::length(engine::Vec2(at.x, at.y) - engine::Vec2(touch.position.x, touch.position.y));
    };
    // Whatever the name says, the wheel away from the finger: the end that a belt picked up is laid on from.
    SceneObject& chosen = screenDistance(*objects[0]) > screenDistance(*objects[1]) ? *objects[0] : *objects[1];
    return chosen.GetComponentInChildren<BeltConnector>(true);
}

// The link is kept on both sides, so each wheel learns of the other; RemoveConnections undoes
// both.
void Belt::AddBelctConnectionsTo(BeltConnector& bc1, BeltConnector& bc2) {
    bc1.TrySetAsConnectedBeltConnector(bc2.object());
    bc2.TrySetAsConnectedBeltConnector(bc1.object());
}

void Belt::RemoveConnections(bool validateOnDestroy) {
    // Kept for OnDestroy, which tells the tray about the belt only when this is set. The belt
    // itself is not destroyed here and still knows its wheels.
    validateOnDestroyingObject = validateOnDestroy;
    SceneObject* a = Alive(beltConnection1);
    SceneObject* b = Alive(beltConnection2);
    // Each wheel still alive drops the other from its list; the other may be null here if it is
    // gone already.
    if (a)
        if (BeltConnector* wheel = a->GetComponent<BeltConnector>()) wheel->RemoveBeltConnectorFromList(b);
    if (b)
        if (BeltConnector* wheel = b->GetComponent<BeltConnector>()) wheel->RemoveBeltConnectorFromList(a);
}

std::optional<std::array<std::array<int, 2>, 2>> Belt::ReadSavedConnections(const std::string& extras) {
    const std::string first = StorageControl::GetStringInsideTagsFromString(
        extras, StorageControl::ADDITIONAL_INFO_BELTCOMPONENT_START, StorageControl::ADDITIONAL_INFO_BELTCOMPONENT_END);
    std::string rest = extras;
    const std::string whole = std::string(StorageControl::ADDITIONAL_INFO_BELTCOMPONENT_START) + first +
                              std::string(StorageControl::ADDITIONAL_INFO_BELTCOMPONENT_END);
    // Both entries stand between the same tags, so the first is cut out of a copy and the same
    // search then finds the second. Every copy of the first goes, so two equal entries leave no
    // second one.
    for (size_t at; !first.empty() && (at = rest.find(whole)) != std::string::npos;) rest.erase(at, whole.size());
    const std::string second = StorageControl::GetStringInsideTagsFromString(
        rest, StorageControl::ADDITIONAL_INFO_BELTCOMPONENT_START, StorageControl::ADDITIONAL_INFO_BELTCOMPONENT_END);
    const std::optional<std::vector<int>> a = StorageControl::ParseIntList(first);
    const std::optional<std::vector<int>> b = StorageControl::ParseIntList(second);
    // Each entry must hold exactly three numbers, of which the last two are returned: 7, 12, 3
    // gives the pair 12 and 3, which RestoreFromInfo compares with storageId and interiorId.
    if (!a || !b || a->size() != 3 || b->size() != 3) return std::nullopt;
    return std::array<std::array<int, 2>, 2>{{{(*a)[1], (*a)[2]}, {(*b)[1], (*b)[2]}}};
}

void Belt::RestoreFromInfo() {
    const auto saved = ReadSavedConnections(info);
    if (!saved) {
        // Returning without wheels is what drops the belt: the next Update finds no connections
        // and destroys it. The same holds for the return below.
        Log::Warn("Quillomar: a belt whose wheels \"{}\" cannot be read is dropped", info);
        return;
    }
    BeltConnector *wheel1 = nullptr, *wheel2 = nullptr;
    for (const engine::Ref<InventionPart>& ref : InventionController::InventionParts()) {
        const InventionPart* part = ref.Get();
        if (!part) continue;
        for (BeltConnector* wheel : part->object().GetComponentsInChildren<BeltConnector>(true)) {
            // The first wheel that matches both numbers is kept, and later matches are ignored.
            if (!wheel1 && wheel->storageId == (*saved)[0][0] && wheel->interiorId == (*saved)[0][1]) wheel1 = wheel;
            if (!wheel2 && wheel->storageId == (*saved)[1][0] && wheel->interiorId == (*saved)[1][1]) wheel2 = wheel;
        }
    }
    // The same wheel found for both ends is refused, since a loop needs two.
    if (!wheel1 || !wheel2 || wheel1 == wheel2) {
        Log::Warn("Quillomar: a belt finds no two wheels for \"{}\" and is dropped", info);
        return;
    }
    wheel1->TrySetAsConnectedBeltConnector(wheel2->object());
    wheel2->TrySetAsConnectedBeltConnector(wheel1->object());
    SetBeltConnections(&wheel1->object(), &wheel2->object());
    if (InventionPart* part = GetComponent<InventionPart>()) part->logicType = InventionPartLogicType::belt;
    CreateColliderObject();
    drawBelt = true;
}

// ---- lifetime

void Belt::Start() {
    // A belt that was given its wheels before Start needs only its trigger; a loaded one has just
    // its text and looks them up.
    if (!HasBothConnections())
        RestoreFromInfo();
    else
        CreateColliderObject();
    InventionPart* part = GetComponentInChildren<InventionPart>(true);
    // CreateColliderObject has normally added the part by now. This covers a belt whose wheels
    // could not be restored.
    if (!part) {
        part = &object().AddComponent<InventionPart>();
        part->type = InventionPartType::placeable;
        part->logicType = InventionPartLogicType::belt;
    }
    myIp = part;
    if (Transform* root = InventionController::inventionPartsParent(); root && transform().Parent() != root)
        transform().SetParent(root);
    object().SetLayer(InventionController::beltLayer);
    GameEventManager::activeStatusEvent.Subscribe(this, &Belt::OnActiveStatusEvent);
}

void Belt::OnDestroy() {
    // Takes back the entry that CreateColliderObject made for the trigger object.
    InventionController::UnmapInventionPart(colliderObject.Get());
    if (validateOnDestroyingObject)
        if (InventionMenu* tray = InventionMenu::instance) tray->ValidateAndUpdateItemAmount(BELT_ITEM, 1, false);
}

void Belt::Update() {
    if (!HasBothConnections()) {
        SceneObject::Destroy(&object());
        return;
    }
    // In a run the loop stays as it was last laid. The stored positions stay too, so a wheel that
    // still stands elsewhere afterwards makes the belt draw again.
    if (InventionController::isInventionRunning) {
        drawBelt = false;
        return;
    }
    const Vec3 a = beltConnection1->transform().Position(), b = beltConnection2->transform().Position();
    // Compares squared distances, which saves a root; MOVED is therefore a squared length.
    const auto moved = [](const Vec3& p, const Vec3& q) { return glm::dot(p - q, p - q) >= MOVED; };
    if (moved(a, lastBeltConnectionPosition[0]) || moved(b, lastBeltConnectionPosition[1])) {
        lastBeltConnectionPosition = {a, b};
        DrawBelt();
    } else if (drawBelt) {
        DrawBelt();
    }
    drawBelt = false;
}

void Belt::OnActiveStatusEvent(bool isActivate, InventionPart* iPart) {
    if (!iPart) return;
    // The event comes for other parts too. Only the two that own the wheels show or hide this
    // loop, and the trigger box is left alone.
    if (iPart != OwnerOf(beltConnection1) && iPart != OwnerOf(beltConnection2)) return;
    if (engine::LineRenderer* drawn = line.Get()) drawn->SetEnabled(isActivate);
}

// ---- the loop

void Belt::DrawBelt() {
    const Transform* s = NodeOf(beltPointsMasterTransform);
    const Transform* e = NodeOf(beltPointsSlaveTransform);
    if (s && e) DrawBelt(*s, *e);
}

void Belt::DrawBelt(const Transform& s, const Transform& e) {
    // The line is made on the first drawing and then used again. With 50 segments vertexCount is
    // 26.
    if (!line) {
        line = &BeltRenderer::MakeLoopLine(object(), segments);
        vertexCount = (segments + 2) / 2;
    }
    engine::LineRenderer* drawn = line.Get();
    const Vec3 from = s.Position();
    Vec3 to = e.Position();
    // Wheels level to two decimals count as aligned: 1.001 and 1.004 both round to 1.00. Only a
    // copy of the end point is shifted, so the wheel stays put, and x is tried first, so at most
    // one axis changes.
    if (MATH::RoundToDecimals(float(to.x), 2) == MATH::RoundToDecimals(float(from.x), 2))
        to.x += NUDGE;
    else if (MATH::RoundToDecimals(float(to.y), 2) == MATH::RoundToDecimals(float(from.y), 2))
        to.y += NUDGE;
    // The sign follows the direction of the belt: from x = 3 to x = 1 it is negative, from 1 to 3
    // positive.
    const double g = from.x > to.x ? -BELT_DEPTH : BELT_DEPTH;
    // The length is taken in the x-y plane, so wheels at different depths do not stretch the loop:
    // an offset of 3 and 4 gives 5.
    BeltRenderer::LayLoop(*drawn, std::hypot(to.x - from.x, to.y - from.y), g, segments, vertexCount, xradius, yradius);
    transform().SetPosition({from.x, from.y, 0});
    transform().LookAt({to.x, to.y, 0});
    transform().Rotate({0, 90, 180}); // local x runs toward the end wheel, local z toward the camera
    RecalcCollider();                 // it hangs below the belt, which has just moved
}

// ---- the pick-up trigger

void Belt::CreateColliderObject() {
    InventionPart* part = GetComponent<InventionPart>();
    if (!part) {
        part = &object().AddComponent<InventionPart>();
        part->type = InventionPartType::placeable;
    }
    part->logicType = InventionPartLogicType::belt;
    // The trigger is made once; a later call only fits it again.
    if (!colliderObject) {
        SceneObject& o = SceneObject::Create(COLLIDER_OBJECT, &transform());
        o.SetLayer(InventionController::touchLayer);
        engine::BoxCollider& box = o.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        colliderObject = &o;
        _box = &box;
        // Touches meet the trigger object and not the belt, so its handle is mapped to the belt's
        // part. Without this a lookup by that object would not lead to the belt.
        InventionController::MapInventionPart(o, *part);
    }
    RecalcCollider();
}

void Belt::RecalcCollider() {
    SceneObject* o = colliderObject.Get();
    engine::BoxCollider* box = _box.Get();
    if (!o || !box || !HasBothConnections()) return;
    const Vec3 a = beltConnection1->transform().Position(), b = beltConnection2->transform().Position();
    // The box sits halfway between the wheels, at the depth of the first: wheels at x = 0 and x =
    // 4 put it at 2.
    o->transform().SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, a.z});
    const double d = glm::length(a - b);
    // The length goes into z because LookAt below turns local z along the belt. The size must
    // follow the wheels each time they move.
    box->size = {PICK_WIDTH, PICK_HEIGHT, d};
    // Shifted by half its width, the box reaches from the line between the wheels to PICK_WIDTH on
    // one side of it.
    box->center = {PICK_WIDTH / 2, 0, 0};
    o->transform().LookAt(a);
}

} // namespace game
