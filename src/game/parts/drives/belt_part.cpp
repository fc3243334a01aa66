/*
 * Carries a belt loop after the finger and hands the drag to a wheel that accepts it. The first
 * move only sets the piece up through Init; later moves set the glide target and search for
 * wheels. Update draws the loop between the two point objects, while LateUpdate eases the piece
 * toward the target and pulls the far end along. The far end and the drawer are objects of their
 * own, so OnDestroy removes them with the piece.
 */
#include "game/parts/drives/belt_part.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/effect_random.h"
#include "game/app/generic_touch.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/drives/belt_connector.h"
#include "game/parts/drives/belt_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

REGISTER_COMPONENT(BeltPart);

using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

namespace {

constexpr const char* BELT_POINTS = "BeltPoints";
constexpr const char* BELT_POINTS_2 = "BeltPoints2";
constexpr const char* BELT_RENDERER = "BeltRenderer";

Vec3 TouchInWorld(const GenericTouch& touch, double depth) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorldPoint({touch.position.x, touch.position.y, depth}) : Vec3(0);
}
} // namespace

// The first finger is kept: while 3 is held, a call with 5 changes nothing and returns false.
// Releasing a held piece with NO_FINGER returns false as well.
bool BeltPart::TrySetCurrentFingerId(int fingerId) {
    if (currentFingerId == NO_FINGER) {
        currentFingerId = fingerId;
        return true;
    }
    if (fingerId == NO_FINGER) currentFingerId = NO_FINGER;
    return false;
}

void BeltPart::Init(const Vec3& initialPosition) {
    if (inited) return;
    transform().SetPosition(initialPosition);
    if (Transform* near = transform().Find(BELT_POINTS)) beltPointsMasterTransform = &near->object();
    if (Transform* far = transform().Find(BELT_POINTS_2)) {
        // The far end trails in the world, not with the piece.
        far->SetParent(nullptr);
        beltPointsSlaveTransform = &far->object();
    }
    // The glide target starts at the piece itself, so there is no distance to cover until the next
    // move.
    lerpedPointerPosition = transform().Position();
    SetupRopeRendererAsABelt();
    inited = true;
    drawBelt = true;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::belt_removed, false, EffectRandom::Range(PICK_PITCH_LOW, PICK_PITCH_HIGH), PICK_VOLUME);
}

void BeltPart::OnMovedTouchOverInventionArea(const GenericTouch& touch, int fingerId, double menuZ) {
    // The first move ends after placing the piece. The finger is recorded and wheels are looked
    // for from the second move on.
    if (!inited) {
        Init(TouchInWorld(touch, menuZ));
        return;
    }
    TrySetCurrentFingerId(fingerId);
    lerpedPointerPosition = TouchInWorld(touch, menuZ);

    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec2 at(touch.position.x, touch.position.y);
    const std::vector<engine::RaycastHit> hits = engine::Physics::SphereCastAll(
        camera->ScreenPointToRay(at), WHEEL_RAY_RADIUS, camera->farClip, InventionController::normalInventionPartMask);
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        InventionPart* part = InventionController::GetInventionPart(hit.collider->object().GetHandle());
        if (!part) continue;
        // The cast only finds the part; which of its wheels is meant is settled in screen pixels.
        // With wheels 30 and 12 pixels from the finger and the default limit of about 41, the
        // second is kept; at 50 and 60 none is, and the next hit is tried.
        BeltConnector* kept = nullptr;
        double nearest = std::numeric_limits<double>::infinity();
        for (BeltConnector* wheel : part->object().GetComponentsInChildren<BeltConnector>()) {
            const Vec3 screen = camera->WorldToScreenPoint(wheel->transform().Position());
            const double d = std::hypot(screen.x - at.x, screen.y - at.y);
            if (d < wheel->maximalAllowedDistanceFromFingerToBeltConnection && d < nearest) nearest = d, kept = wheel;
        }
        if (!kept) continue;
        const Transform* far = BeltConnector::NodeOf(beltPointsSlaveTransform);
        // A wheel that refuses leaves the piece in the drag, and the search goes on with the next
        // hit.
        if (kept->TryActivateFromBeltPart(touch, fingerId, far ? far->Position() : transform().Position())) {
            if (SoundManager* sounds = SoundManager::Instance())
                sounds->PlaySound(SFX::belt_completed, false, EffectRandom::Range(LAID_PITCH_LOW, LAID_PITCH_HIGH),
                                  LAID_VOLUME);
            // The return has to follow: the wheel holds the drag now, and a further hit could hand
            // it over twice.
            SceneObject::Destroy(&object());
            return;
        }
    }
}

void BeltPart::OnEndedTouch() { SceneObject::Destroy(&object()); }

void BeltPart::Update() {
    if (!drawBelt) return;
    const Transform* near = BeltConnector::NodeOf(beltPointsMasterTransform);
    const Transform* far = BeltConnector::NodeOf(beltPointsSlaveTransform);
    if (!near || !far) return;
    SetupRopeRendererAsABelt();
    beltRenderer->DrawBeltBetween(*near, *far);
}

void BeltPart::SetupRopeRendererAsABelt() {
    if (beltRenderer) return;
    SceneObject& o = SceneObject::Create(BELT_RENDERER);
    o.SetLayer(InventionController::beltLayer);
    beltRenderer = &o.AddComponent<BeltRenderer>();
    _beltRendererObject = &o;
}

std::vector<Vec3> BeltPart::ReCalcBeltPoints() {
    Transform* near = BeltConnector::NodeOf(beltPointsMasterTransform);
    Transform* far = BeltConnector::NodeOf(beltPointsSlaveTransform);
    if (!near || !far) return {};
    // Turning changes the real nodes, and the points are read as world positions of their
    // children. The reading must therefore happen between the turn and the restore.
    const engine::Quat nearTurn = near->Rotation(), farTurn = far->Rotation();
    BeltConnector::TurnBeltPointsTowardEachOther(*near, *far);
    startPoints = BeltConnector::GetPointsFrom(*near);
    endPoints = BeltConnector::GetPointsFrom(*far);
    near->SetRotation(nearTurn);
    far->SetRotation(farTurn);
    return GetPath();
}

std::vector<Vec3> BeltPart::GetPath() const {
    if (startPoints.empty() || endPoints.empty()) return {};
    const Vec3 firstStart = startPoints.front(), lastStart = startPoints.back();
    const Vec3 firstEnd = endPoints.front(), lastEnd = endPoints.back();
    // One point a unit along each straight side, bunched toward the start as the loop was first drawn.
    const int n = int(glm::length(engine::Vec2(lastStart.x - firstEnd.x, lastStart.y - firstEnd.y)));
    std::vector<Vec3> a, b;
    if (n > 1)
        for (int i = 0; i < n; ++i) {
            Vec3 ai = firstEnd + (lastStart - firstEnd) / (i + 1.1);
            Vec3 bi = firstStart + (lastEnd - firstStart) / (i + 1.1);
            ai.z = bi.z = firstStart.z;
            a.push_back(ai);
            b.push_back(bi);
        }
    std::vector<Vec3> path;
    // The first four pieces make one full round; b, the start set and a then follow again, so the
    // path overlaps its own beginning.
    const std::vector<Vec3>* pieces[] = {&b, &startPoints, &a, &endPoints, &b, &startPoints, &a};
    for (const std::vector<Vec3>* piece : pieces) path.insert(path.end(), piece->begin(), piece->end());
    return path;
}

void BeltPart::LateUpdate() {
    if (!drawBelt) return;
    // The clamp keeps a long frame from carrying the piece past its target. A frame of 0.02 s
    // covers 0.42 of the gap, and one of 1/21 s or more covers all of it.
    const double f = std::clamp(FOLLOW * engine::Time::SmoothDelta(), 0.0, 1.0);
    transform().SetPosition(glm::mix(transform().Position(), lerpedPointerPosition, f));
    // The far end hangs behind on a short lead, swinging after the finger.
    if (Transform* far = BeltConnector::NodeOf(beltPointsSlaveTransform)) {
        const Vec3 near = transform().Position();
        Vec3 p = glm::mix(far->Position(), near - Vec3(0, TRAIL, 0),
                          std::clamp(TRAIL_FOLLOW * engine::Time::SmoothDelta(), 0.0, 1.0));
        const Vec3 lead = p - near;
        // However fast the finger moves, the far end stays within TRAIL of the piece: a lead of
        // length 3 is scaled by 0.4 to 1.2.
        if (const double l = glm::length(lead); l > TRAIL) p = near + lead * (TRAIL / l);
        far->SetPosition(p);
    }
}

void BeltPart::OnDestroy() {
    if (SceneObject* o = _beltRendererObject.Get()) SceneObject::Destroy(o);
    // Init took the far end out of the piece's hierarchy, so it needs its own removal; one that is
    // still a child is left to go with its parent.
    if (Transform* far = BeltConnector::NodeOf(beltPointsSlaveTransform); far && far->Parent() != &transform())
        SceneObject::Destroy(&far->object());
}

} // namespace game
