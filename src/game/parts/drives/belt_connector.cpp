#include "game/parts/drives/belt_connector.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/editor/invention_menu.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/drives/belt.h"
#include "game/parts/drives/belt_connector_sound_player.h"
#include "game/parts/drives/belt_renderer.h"
#include "game/parts/drives/conveyor_band.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

REGISTER_COMPONENT(BeltConnector);

using engine::Rigidbody;
using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

namespace {

constexpr const char* BELT_POINTS = "BeltPoints";
constexpr const char* BELT_RENDERER = "BeltRenderer";
constexpr const char* BELT_TEMPLATE = "Parts/Belt";
constexpr const char* BELT_ITEM = "BeltPart";

/// +1 for zero and above: a wheel at rest counts as turning forward.
double Sign(double x) { return x >= 0 ? 1 : -1; }

BeltConnector* WheelOf(const engine::Ref<SceneObject>& slot) {
    SceneObject* o = slot.Get();
    return o && !o->IsDestroyed() ? o->GetComponent<BeltConnector>() : nullptr;
}

double Glide(double rate) { return std::clamp(rate * engine::Time::SmoothDelta(), 0.0, 1.0); }

} // namespace

void BeltConnector::Describe(engine::Fields& fields) {
    fields("interiorId", interiorId)("storageId", storageId)("transmitter", transmitter)(
        "beltConnectorForce", beltConnectorForce)("beltConnectorAngularDirection", beltConnectorAngularDirection)(
        "strenght", strenght)("beltLengthMax", beltLengthMax)("allowReplayInterval", allowReplayInterval)(
        "maximalAllowedDistanceFromFingerToBeltConnection", maximalAllowedDistanceFromFingerToBeltConnection);
}

Rigidbody* BeltConnector::Body() const { return GetComponent<Rigidbody>(); }

bool BeltConnector::IsDrive() const {
    return glm::dot(beltConnectorAngularDirection, beltConnectorAngularDirection) >= NO_DIRECTION;
}

// ---- lifetime

void BeltConnector::Start() {
    TouchHandler::Start();
    if (Transform* points = transform().Find(BELT_POINTS)) {
        beltPointsMasterTransform = &points->object();
        lerpedMasterBeltPointPosition = points->Position();
    }
    DontRenderBeltPoints();
    GameEventManager::startInventionEvent.Subscribe(this, &BeltConnector::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &BeltConnector::OnStopInventionEvent);
    if (Rigidbody* body = Body()) body->sleepThreshold = WHEEL_SLEEP_THRESHOLD;
    StartRoutine("HookUpSound", HookUpSound());
}

engine::Routine BeltConnector::HookUpSound() {
    InventionPart* part = nullptr;
    while (!(part = InventionController::GetInventionPart(object().GetHandle()))) co_await engine::NextFrame();
    // A conveyor's wheel sounds as the conveyor rolls, not as a wheel.
    if (part->object().GetComponentInChildren<ConveyorBand>(true)) co_return;
    // Its own hum: a part with two wheels has two.
    BeltConnectorSoundPlayer* player = object().GetComponentInChildren<BeltConnectorSoundPlayer>(true);
    if (!player) player = &object().AddComponent<BeltConnectorSoundPlayer>();
    bcsp = player;
}

void BeltConnector::OnDestroy() {
    if (SceneObject* o = _beltRendererObject.Get()) SceneObject::Destroy(o);
    if (Transform* copy = BeltConnector::NodeOf(beltPointsSlaveTransform)) SceneObject::Destroy(&copy->object());
}

// ---- the run

void BeltConnector::OnStartInventionEvent() {
    // Every run hands over on the same steps and jiggles the same way, so that a second run is the first.
    varrannan = false;
    brokenTwistTimer = float(BROKEN_TWIST_TIME);
    brokenTwistDirection = false;
    RememberGroup();
}

void BeltConnector::RememberGroup() {
    recursiveListHistory.clear();
    for (BeltConnector* each : Group()) recursiveListHistory.emplace_back(each);
    hasRecursiveListHistory = true;
}

void BeltConnector::OnStopInventionEvent() {
    if (object().IsDestroyed()) return;
    broken = false;
    if (Rigidbody* body = Body()) {
        body->isKinematic = false;
        body->SetAngularVelocity(Vec3(0));
        body->isKinematic = true;
    }
}

void BeltConnector::Step() {
    _secondsUntilReplayAllowed -= float(engine::Time::STEP);
    Rigidbody* body = Body();
    if (!InventionController::isInventionRunning || !body || body->isKinematic) return;
    BrokenTwist();
    if (!transmitter) return;
    if (varrannan) {
        TransmitAngularVelocityLogic();
        varrannan = false;
    } else {
        varrannan = true;
    }
    if (broken) return;
    if (IsDrive()) body->SetAngularVelocity(beltConnectorAngularDirection * double(beltConnectorForce));
}

void BeltConnector::BrokenTwist() {
    if (!broken) return;
    if (brokenTwistTimer < 0) {
        brokenTwistTimer = float(BROKEN_TWIST_TIME);
        brokenTwistDirection = !brokenTwistDirection;
        return;
    }
    brokenTwistTimer -= float(engine::Time::STEP);
    if (Rigidbody* body = Body())
        body->SetAngularVelocity({0, 0, brokenTwistDirection ? BROKEN_TWIST_SPEED : -BROKEN_TWIST_SPEED});
}

bool BeltConnector::HasConflict(const std::vector<engine::Ref<BeltConnector>>& list) const {
    if (!IsDrive()) return false;
    const double mine = Sign(beltConnectorAngularDirection.z);
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<BeltConnector>& ref) {
        const BeltConnector* c = ref.Get();
        return c && c->transmitter && c->IsDrive() && Sign(c->beltConnectorAngularDirection.z) != mine;
    });
}

void BeltConnector::TransmitAngularVelocityLogic() {
    if (!hasRecursiveListHistory) RememberGroup();
    if (HasConflict(recursiveListHistory)) {
        broken = true;
        for (const engine::Ref<BeltConnector>& each : recursiveListHistory)
            if (BeltConnector* c = each.Get()) c->broken = true;
        oldRecursiveList = recursiveListHistory;
        return;
    }
    if (IsDrive()) {
        broken = false;
        for (const engine::Ref<BeltConnector>& each : recursiveListHistory)
            if (BeltConnector* c = each.Get()) c->broken = false;
    }
    for (BeltConnector* next : GetConnectionList())
        if (next != this) StartRoutine(HandOver(next));
    oldRecursiveList = recursiveListHistory;
}

void BeltConnector::TransmitAngularVelocityLogicyToRecursiveConnectionList(const Vec3& angularVelocity) {
    std::vector<engine::Ref<BeltConnector>> group{engine::Ref<BeltConnector>(this)};
    for (BeltConnector* each : Group()) group.emplace_back(each);
    const bool conflict = HasConflict(group);
    for (const engine::Ref<BeltConnector>& each : group) {
        BeltConnector* c = each.Get();
        if (!c) continue;
        c->broken = conflict;
        if (conflict || c->transmitter) continue;
        if (Rigidbody* body = c->Body()) body->SetAngularVelocity(angularVelocity);
    }
    if (group.size() != oldRecursiveList.size()) StopAngularVelocityOnObjectsNotLongerInList(group);
    oldRecursiveList = group;
}

void BeltConnector::StopAngularVelocityOnObjectsNotLongerInList(const std::vector<engine::Ref<BeltConnector>>& list) {
    for (const engine::Ref<BeltConnector>& old : oldRecursiveList) {
        BeltConnector* c = old.Get();
        if (!c || std::find(list.begin(), list.end(), old) != list.end()) continue;
        c->broken = false;
        if (Rigidbody* body = c->Body()) body->SetAngularVelocity(Vec3(0));
    }
}

engine::Routine BeltConnector::HandOver(engine::Ref<BeltConnector> to) {
    co_await engine::NextStep(); // this step's solver has run
    BeltConnector* next = to.Get();
    Rigidbody* mine = Body();
    Rigidbody* theirs = next ? next->Body() : nullptr;
    if (!mine || !theirs || mine->isKinematic || theirs->isKinematic) co_return;
    const Vec3 w = mine->AngularVelocity();
    const double s = w.z, t = theirs->AngularVelocity().z;
    bool take = false;
    if (Sign(s) == Sign(t) || next->strenght == strenght)
        take = std::abs(s) > std::abs(t);
    else if (next->strenght < strenght)
        take = s != 0;
    else
        take = t == 0;
    if (take) theirs->SetAngularVelocity(w);
    co_await engine::NextStep();
}

bool BeltConnector::TryTransmitRotation(BeltConnector& bc) {
    Rigidbody* mine = Body();
    Rigidbody* theirs = bc.Body();
    if (!mine || !theirs) return false;
    theirs->SetAngularVelocity(mine->AngularVelocity());
    return true;
}

// ---- links

bool BeltConnector::HasEmptyConnectionSlot() const { return GetEmptyConnectionSlotIndex() >= 0; }

int BeltConnector::GetEmptyConnectionSlotIndex() const {
    for (int i = CONNECTION_SLOTS - 1; i >= 0; --i)
        if (!WheelOf(connectedBeltConnectors[size_t(i)])) return i;
    return -1;
}

void BeltConnector::AddBeltConnectorToIndex(SceneObject* beltConnector, int index) {
    if (index >= 0 && index < CONNECTION_SLOTS) connectedBeltConnectors[size_t(index)] = beltConnector;
}

bool BeltConnector::ContainsBeltConnector(const SceneObject* beltConnector) const {
    return beltConnector && std::any_of(connectedBeltConnectors.begin(), connectedBeltConnectors.end(),
                                        [&](const engine::Ref<SceneObject>& slot) {
                                            return WheelOf(slot) && slot.Get() == beltConnector;
                                        });
}

bool BeltConnector::HasAtleastOneConnection() const {
    return std::any_of(connectedBeltConnectors.begin(), connectedBeltConnectors.end(),
                       [](const engine::Ref<SceneObject>& slot) { return WheelOf(slot) != nullptr; });
}

void BeltConnector::RemoveBeltConnectorFromList(const SceneObject* beltConnector) {
    for (engine::Ref<SceneObject>& slot : connectedBeltConnectors)
        if (slot.Get() == beltConnector) slot = nullptr;
}

std::vector<BeltConnector*> BeltConnector::GetConnectionList() const {
    std::vector<BeltConnector*> list;
    for (const engine::Ref<SceneObject>& slot : connectedBeltConnectors)
        if (BeltConnector* wheel = WheelOf(slot)) list.push_back(wheel);
    return list;
}

std::vector<BeltConnector*> BeltConnector::GetRecursiveConnectionList(const std::vector<BeltConnector*>& bcList,
                                                                      std::vector<BeltConnector*>& oldAllreadyChecked) {
    oldAllreadyChecked.push_back(this);
    std::vector<BeltConnector*> result;
    for (BeltConnector* c : bcList) {
        if (std::find(oldAllreadyChecked.begin(), oldAllreadyChecked.end(), c) != oldAllreadyChecked.end()) continue;
        result.push_back(c);
        for (BeltConnector* further : c->GetRecursiveConnectionList(c->GetConnectionList(), oldAllreadyChecked))
            result.push_back(further);
    }
    return result;
}

std::vector<BeltConnector*> BeltConnector::Group() {
    std::vector<BeltConnector*> checked;
    return GetRecursiveConnectionList(GetConnectionList(), checked);
}

bool BeltConnector::TrySetAsConnectedBeltConnector(SceneObject& otherBeltConnector) {
    BeltConnector* other = otherBeltConnector.GetComponent<BeltConnector>();
    if (!other || other == this) return false;
    if (other->ContainsBeltConnector(&object()) || !other->HasEmptyConnectionSlot() ||
        ContainsBeltConnector(&otherBeltConnector) || !HasEmptyConnectionSlot())
        return false;
    other->AddBeltConnectorToIndex(&object(), other->GetEmptyConnectionSlotIndex());
    AddBeltConnectorToIndex(&otherBeltConnector, GetEmptyConnectionSlotIndex());
    return true;
}

// ---- dragging a belt end

bool BeltConnector::TrySetCurrentFingerId(int fingerId) {
    if (currentFingerId == NO_FINGER) {
        currentFingerId = fingerId;
        return true;
    }
    if (fingerId == NO_FINGER) currentFingerId = NO_FINGER;
    return false;
}

Vec3 BeltConnector::TouchAtBeltPointsDepth(const GenericTouch& touch) const {
    const engine::Camera* camera = engine::Camera::Main();
    const Transform* points = BeltConnector::NodeOf(beltPointsMasterTransform);
    if (!camera) return transform().Position();
    const double depth = (points ? points->Position().z : transform().Position().z) - camera->transform().Position().z;
    return camera->ScreenToWorldPoint({touch.position.x, touch.position.y, depth});
}

bool BeltConnector::TryActivateFromBeltPart(const GenericTouch& touch, int fingerId,
                                            const Vec3& masterbeltConnectorPosition) {
    if (!HasEmptyConnectionSlot()) return false;
    if (currentFingerId != NO_FINGER) {
        if (fingerId == NO_FINGER) currentFingerId = NO_FINGER;
        return false;
    }
    currentFingerId = fingerId;
    lerpMasterBeltPoints = true;
    lerpedPointerPosition = TouchAtBeltPointsDepth(touch);
    SetToDraggingState(true);
    if (Transform* points = BeltConnector::NodeOf(beltPointsMasterTransform)) {
        lerpedMasterBeltPointPosition = points->Position();
        points->SetPosition({masterbeltConnectorPosition.x, masterbeltConnectorPosition.y, points->Position().z});
    }
    return true;
}

SceneObject* BeltConnector::TryRaycastGetOtherBeltConnector(const GenericTouch& touch, double rayRadius) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    const engine::Vec2 at(touch.position.x, touch.position.y);
    const std::vector<engine::RaycastHit> hits = engine::Physics::SphereCastAll(
        camera->ScreenPointToRay(at), rayRadius, PICK_RAY_LENGTH, InventionController::normalInventionPartMask);
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        InventionPart* part = InventionController::GetInventionPart(hit.collider->object().GetHandle());
        if (!part || transform().IsChildOf(part->transform()) || &transform() == &part->transform()) continue;
        BeltConnector* kept = nullptr;
        double nearest = maximalAllowedDistanceFromFingerToBeltConnection;
        for (BeltConnector* wheel : part->object().GetComponentsInChildren<BeltConnector>()) {
            const Vec3 screen = camera->WorldToScreenPoint(wheel->transform().Position());
            const double d = std::hypot(screen.x - at.x, screen.y - at.y);
            if (d < nearest) nearest = d, kept = wheel;
        }
        if (kept) return &kept->object();
    }
    return nullptr;
}

void BeltConnector::OnMovedTouch(const GenericTouch& touch, int fingerId) {
    if (fingerId != currentFingerId || currentFingerId == NO_FINGER) return;
    SceneObject* other = TryRaycastGetOtherBeltConnector(touch, DRAG_RAY_RADIUS);
    BeltConnector* wheel = other ? other->GetComponent<BeltConnector>() : nullptr;
    if (wheel && !ContainsBeltConnector(other) && wheel->HasEmptyConnectionSlot()) {
        const Vec3 p = other->transform().Position();
        lerpedPointerPosition.x = p.x;
        lerpedPointerPosition.y = p.y;
        lerpedPointerScale = other->transform().LocalScale();
    } else {
        lerpedPointerPosition = TouchAtBeltPointsDepth(touch);
        if (const Transform* points = BeltConnector::NodeOf(beltPointsMasterTransform))
            lerpedPointerScale = points->LossyScale();
    }
}

void BeltConnector::OnEndedTouch(const GenericTouch& touch, int fingerId) {
    if (fingerId != currentFingerId || currentFingerId == NO_FINGER) return;
    SceneObject* other = TryRaycastGetOtherBeltConnector(touch, RELEASE_RAY_RADIUS);
    if (Transform* points = BeltConnector::NodeOf(beltPointsMasterTransform)) points->SetLocalPosition(Vec3(0));
    SoundManager* sounds = SoundManager::Instance();
    if (other && TrySetAsConnectedBeltConnector(*other)) {
        if (Transform* points = BeltConnector::NodeOf(beltPointsMasterTransform))
            points->SetPosition(transform().Position());
        if (SceneObject* made = engine::Templates::Instantiate(BELT_TEMPLATE))
            if (Belt* belt = made->GetComponent<Belt>()) {
                belt->SetBeltConnections(&object(), other);
                belt->DrawBelt();
            }
        if (sounds)
            sounds->PlaySound(SFX::belt_completed, false,
                              EffectRandom::Range(COMPLETED_PITCH_LOW, COMPLETED_PITCH_HIGH), COMPLETED_VOLUME);
    } else {
        if (InventionMenu* tray = InventionMenu::instance) tray->ValidateAndUpdateItemAmount(BELT_ITEM, 1, false);
        if (sounds)
            sounds->PlaySound(SFX::belt_removed, false, EffectRandom::Range(REMOVED_PITCH_LOW, REMOVED_PITCH_HIGH),
                              REMOVED_VOLUME);
    }
    SetToDraggingState(false);
    currentFingerId = NO_FINGER;
}

void BeltConnector::SetToDraggingState(bool dragging) {
    if (dragging) {
        drawBelt = true;
        Transform* points = BeltConnector::NodeOf(beltPointsMasterTransform);
        if (!beltPointsSlaveTransform && points) {
            SceneObject& copy = SceneObject::Clone(points->object());
            copy.transform().SetPosition(lerpedPointerPosition);
            beltPointsSlaveTransform = &copy;
            lerpedPointerScale = points->LocalScale();
        }
        return;
    }
    drawBelt = false;
    lerpMasterBeltPoints = false;
    if (Transform* copy = BeltConnector::NodeOf(beltPointsSlaveTransform)) {
        if (SceneObject* o = _beltRendererObject.Get()) SceneObject::Destroy(o);
        _beltRendererObject = nullptr;
        beltRenderer = nullptr;
        SceneObject::Destroy(&copy->object());
        beltPointsSlaveTransform = nullptr;
    }
}

void BeltConnector::DrawBelt(Transform& s, Transform& e) {
    if (!beltRenderer) {
        SceneObject& o = SceneObject::Create(BELT_RENDERER);
        o.SetLayer(InventionController::beltLayer);
        beltRenderer = &o.AddComponent<BeltRenderer>();
        _beltRendererObject = &o;
    }
    if (BeltRenderer* renderer = beltRenderer.Get()) renderer->DrawBeltBetween(s, e);
}

void BeltConnector::DontRenderBeltPoints() {
    const Transform* points = BeltConnector::NodeOf(beltPointsMasterTransform);
    if (!points) return;
    for (Transform* child : points->Children())
        for (engine::Renderer* renderer : child->object().GetComponentsInChildren<engine::Renderer>(true))
            renderer->SetEnabled(false);
}

Vec3 BeltConnector::GetMasterBeltTransformPosition() const {
    const Transform* points = BeltConnector::NodeOf(beltPointsMasterTransform);
    return points ? points->Position() : transform().Position();
}

Transform* BeltConnector::NodeOf(const engine::Ref<SceneObject>& ref) {
    SceneObject* o = ref.Get();
    return o && !o->IsDestroyed() ? &o->transform() : nullptr;
}

std::vector<Vec3> BeltConnector::GetPointsFrom(const Transform& t) {
    std::vector<Vec3> points;
    for (size_t i = 0; i < t.ChildCount(); ++i)
        if (const Transform* child = t.Find(std::to_string(i))) points.push_back(child->Position());
    return points;
}

void BeltConnector::Update() {
    if (InventionController::isInventionRunning) SoundLogic();
    if (!drawBelt) return;
    Transform* points = BeltConnector::NodeOf(beltPointsMasterTransform);
    Transform* copy = BeltConnector::NodeOf(beltPointsSlaveTransform);
    if (!points || !copy) return;
    if (lerpMasterBeltPoints)
        points->SetPosition(glm::mix(points->Position(), lerpedMasterBeltPointPosition, Glide(MASTER_GLIDE)));
    const double f = Glide(POINTER_GLIDE);
    copy->SetPosition(glm::mix(copy->Position(), lerpedPointerPosition, f));
    copy->SetLocalScale(glm::mix(copy->LocalScale(), lerpedPointerScale, f));
    TurnBeltPointsTowardEachOther(*points, *copy);
    DrawBelt(*points, *copy);
}

void BeltConnector::TurnBeltPointsTowardEachOther(Transform& near, Transform& far) {
    near.LookAt(far.Position());
    near.Rotate({180, 90, 180});
    far.LookAt(near.Position());
    far.Rotate({0, 90, 180});
}

// ---- sounds

bool BeltConnector::CheckReplayTime() {
    if (_secondsUntilReplayAllowed >= 0) return false;
    _secondsUntilReplayAllowed = allowReplayInterval;
    return true;
}

void BeltConnector::OnContactBegan(const engine::Contact& contact) {
    if (!InventionController::isInventionRunning) return;
    const engine::ContactPoint* pair = nullptr;
    for (const engine::ContactPoint& p : contact.points)
        if (p.thisCollider && p.otherCollider && !p.thisCollider->isTrigger && !p.otherCollider->isTrigger) {
            pair = &p;
            break;
        }
    if (!pair) return;
    _thisCollider = pair->thisCollider;
    _otherCollider = pair->otherCollider;
    if (!CheckReplayTime()) return;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayVelocityBasedSound(SFX::cog_collision, *pair->thisCollider, *pair->otherCollider);
}

void BeltConnector::SoundLogic() {
    BeltConnectorSoundPlayer* player = bcsp.Get();
    if (!player) return;
    if (broken)
        player->SetBrokenRotationSound();
    else if (HasAtleastOneConnection())
        player->SetConnectedRotationSound();
}

} // namespace game
