/*
 * Carries one part through its life on the workbench: set up, dragged and put down, run, frozen or
 * taken out of play, and put back when the run stops. Initialize gathers bodies, colliders and
 * renderers into lists with their original settings, which later methods restore by index. Touches
 * go from Grab through the OnMove and OnStationary methods to Release, which settles the part or
 * hands it back to the tray. A run begins with OnStartInventionEvent, which records the pose and
 * frees the bodies; Update and Step then watch freezing, distance and speed until
 * OnStopInventionEvent puts the part back. The isActivated flag links these paths: holding or
 * freeing the bodies does nothing when they are already in that state.
 */
#include "game/invention/invention_part.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/effect_random.h"
#include "game/app/generic_touch.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/editor/camera_controller.h"
#include "game/editor/grab_manager.h"
#include "game/editor/invention_menu.h"
#include "game/editor/item_flipper.h"
#include "game/editor/item_rotation.h"
#include "game/editor/tutorial.h"
#include "game/invention/collision_indicator.h"
#include "game/invention/consequence_bubble.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/invention/object_to_same_kind_of_object_snap.h"
#include "game/parts/balloons/bag.h"
#include "game/parts/balloons/balloon.h"
#include "game/parts/devices/cookoo_clock.h"
#include "game/parts/devices/timer_clock.h"
#include "game/parts/drives/belt_connector.h"
#include "game/parts/drives/belt_part.h"
#include "game/parts/fire/dynamite_timer.h"
#include "game/parts/goals/area_goal.h"
#include "game/parts/goals/invention_star.h"
#include "game/parts/props/potion_magic_effect.h"
#include "game/parts/ropes/rope_manager.h"

#include <algorithm>
#include <limits>
#include <random>

namespace game {

REGISTER_COMPONENT(InventionPart);

using engine::Collider;
using engine::Quat;
using engine::Ref;
using engine::Renderer;
using engine::Rigidbody;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr const char* CONSEQUENCE_BUBBLE_TEMPLATE = "GUI/ConsequenceBubble";

// Without a sound manager the effect is silently skipped.
void PlayEffect(const char* key, float pitch, float volume) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(key, false, pitch, volume);
}

// The components of a part's tree on objects that are active, in tree order, the part's own object first.
// Asked while the part is first enabled, when the engine has not yet marked the children active, so an
// object counts as active when it and each of its parents up to the part are switched on.
template <typename T>
std::vector<T*> ActiveInTree(const SceneObject& root) {
    std::vector<T*> found;
    for (T* c : root.GetComponentsInChildren<T>(true)) {
        bool active = true;
        // The walk stops before the root, so the root's own switch is not asked: components on the
        // part's own object count even while it is off.
        for (const SceneObject* o = &c->object(); o && o != &root; o = o->Parent())
            active = active && o->IsActiveSelf();
        if (active) found.push_back(c);
    }
    return found;
}

} // namespace

// The strings are the names under which the values are read and written, apart from the member
// names. State that belongs to a run, such as isFrozen or the recorded poses, is not listed.
void InventionPart::Describe(engine::Fields& fields) {
    fields("maxVelocity", maxVelocity)("type", type)("logicType", logicType)("goalType", goalType)(
        "snappingType", snappingType)("isTriggerable", isTriggerable)(
        "isDestroyedBySharpThings", isDestroyedBySharpThings)("isConsequenceCharacter", isConsequenceCharacter)(
        "isUnpickChooseAbleConsequenceCharacter", isUnpickChooseAbleConsequenceCharacter)(
        "useGoalAreaFromTemplate", useGoalAreaFromTemplate)("prePickedConsequence", prePickedConsequence)("id", id)(
        "isFlipped", isFlipped)("isVisuallySpawned", isVisuallySpawned)("isValidated", isValidated)(
        "scrollLocking", scrollLocking)("hasBeenPlaced", hasBeenPlaced)("pickedConsequence", pickedConsequence)(
        "storedPickedConsequenceId", storedPickedConsequenceId);
}

// ---- lifecycle

void InventionPart::OnEnable() { Initialize(); }

void InventionPart::Start() {
    // The loader says only after initializing which parts are fixed level objects, which never turn.
    if (type == InventionPartType::levelObject) SetupItemRotator();
    // Paired with the decrease in OnDestroy; _counted remembers that it took place.
    InventionController::IncreaseRigidbodyCount(*this, _rigidbodies);
    _counted = true;
}

// Sampling comes before thawing, so the frame in which a part thaws adds no sample of the freshly
// freed body. The distance check comes last because it may destroy the object.
void InventionPart::Update() {
    CollectDataForAverageVelocityCalculation();
    ThawIfFrozen();
    DisableObjectsThatAreOffScreen();
}

void InventionPart::Step() {
    if (InventionController::isInventionRunning) LimitToMaxVelocity();
}

void InventionPart::OnDestroy() {
    GrabManager::ReleaseID(*this);
    // A part stripped before its first frame was never counted, and must not be taken off the count.
    if (_counted) InventionController::DecreaseRigidbodyCount(*this, _rigidbodies);
    _counted = false;
    // A part that was never initialized is neither in the part list nor in the id map, so nothing
    // is left to take out.
    if (!initialized) return;
    std::erase_if(InventionController::InventionParts(),
                  [this](const Ref<InventionPart>& p) { return p.Get() == this; });
    ClearInstanceIdMappingForChildren();
}

// Runs once per part. The order matters: capabilities are needed by nearly all later steps, and
// the original settings must be recorded before DeactivateRigidbody overwrites them.
void InventionPart::Initialize() {
    if (initialized) return;
    InventionController::LookUpLayers();
    // Squared once here so that LimitToMaxVelocity can compare squared lengths without taking a
    // root for each body.
    _maxVelocitySquared = maxVelocity * maxVelocity;

    capabilities = GetComponent<InventionPartCapabilities>();
    // Adding the component when it is missing lets the rest of this method use capabilities
    // without a null test.
    if (!capabilities) capabilities = &object().AddComponent<InventionPartCapabilities>();

    InventionController::InventionParts().emplace_back(this);
    // Before any behaviour of this part starts and subscribes: the part is put back first at every stop.
    GameEventManager::startInventionEvent.Subscribe(this, &InventionPart::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &InventionPart::OnStopInventionEvent);
    GameEventManager::unactivateConseQuenceBubblesEvent.Subscribe(this,
                                                                  &InventionPart::OnUnactivateConseQuenceBubblesEvent);

    // A second pass would append everything again and would record bodies that are already held,
    // so their real gravity and kinematic settings would be lost.
    if (!_collected) {
        _collected = true;
        for (Rigidbody* body : ActiveInTree<Rigidbody>(object())) {
            // The three lists grow together: entry i of each belongs to the same body.
            // ActivateRigidbody and ResetGravity rely on this.
            _rigidbodies.emplace_back(body);
            _useGravitys.push_back(body->useGravity);
            _isKinematics.push_back(body->isKinematic);
        }
        StoreRigidBodiesOriginalTransforms();
        SetupRigidbodyForAverageVelocityCalculation();

        for (Collider* collider : ActiveInTree<Collider>(object())) _colliders.emplace_back(collider);
        StoreInstanceIdMappingForChildren();
        // Picks from _colliders, so that list has to be filled first.
        GetTouchTrigger();

        for (Renderer* renderer : ActiveInTree<Renderer>(object())) {
            _renderers.emplace_back(renderer);
            // Stored beside the renderer at the same index, for RevertRenderQueues to put back
            // after a drag.
            _rendererOriginalRenderQueues.push_back(renderer->sortingOrder);
        }
    }

    DeactivateRigidbody();
    // Flipping swaps two child objects, so a part lacking either one cannot flip. A hero is
    // mirrored through its scale instead and keeps its setting.
    if (!capabilities->isHero && (!capabilities->normalParent || !capabilities->flippedParent))
        capabilities->isFlippable = false;
    SetupCollsionIndicators();
    InitSnapPoint();
    SetupItemRotator();
    if (capabilities->hasObjectToObjectSnap) {
        objectSnapping = GetComponent<ObjectToSameKindOfObjectSnap>();
        if (!objectSnapping) objectSnapping = &object().AddComponent<ObjectToSameKindOfObjectSnap>();
        objectSnapping->inventionPart = this;
    }
    DetermineIfBeltConnectorType();
    if (capabilities->isFlippable) {
        // Sought even among inactive children, and only after isFlippable has been settled above.
        _itemFlipper = GetComponentInChildren<ItemFlipper>(true);
        if (ItemFlipper* flipper = _itemFlipper.Get()) flipper->Init(*this);
    }
    initialized = true;
}

// Records the local poses of child bodies. ResetRigidBodiesToOriginalTransforms reads them back
// after a run, in which physics may have moved each child on its own.
void InventionPart::StoreRigidBodiesOriginalTransforms() {
    _rigidBodyOriginalPositions.clear();
    _rigidBodyOriginalRotations.clear();
    for (const engine::Ref<Rigidbody>& ref : _rigidbodies) {
        const Rigidbody* body = ref.Get();
        // A body on the part's own object moves with the part's pose and needs no record of its own.
        const bool own = !body || &body->object() == &object();
        // A placeholder is stored even for a lost body or the part's own one, so that the indices
        // still match those of _rigidbodies.
        _rigidBodyOriginalPositions.push_back(own ? Vec3(0) : body->transform().LocalPosition());
        _rigidBodyOriginalRotations.push_back(own ? Quat(1, 0, 0, 0) : body->transform().LocalRotation());
    }
}

// Keeps apart the trigger colliders on the touch layer, by which the player takes hold of a part.
// SetCollidersEnabled skips triggers, so these are switched only through SetTouchTriggerEnabled.
void InventionPart::GetTouchTrigger() {
    _touchTrigger.clear();
    for (const engine::Ref<Collider>& ref : _colliders)
        if (Collider* collider = ref.Get();
            collider && collider->isTrigger && collider->object().Layer() == InventionController::touchLayer)
            _touchTrigger.emplace_back(collider);
}

// A wheel anywhere in the tree, even an inactive one, overrides the logicType that was set before.
void InventionPart::DetermineIfBeltConnectorType() {
    if (BeltConnector* wheel = GetComponentInChildren<BeltConnector>(true)) {
        beltConnetor = wheel;
        logicType = InventionPartLogicType::beltConnection;
    }
}

// Called from Initialize, and again from Start for fixed level objects, whose ring is then
// destroyed. Finding no ring is fine: both pointers simply stay null.
void InventionPart::SetupItemRotator() {
    if (!itemRotator) itemRotator = GetComponentInChildren<ItemRotation>(true);
    if (ItemRotation* ring = itemRotator.Get()) {
        if (type == InventionPartType::levelObject) {
            SceneObject::Destroy(&ring->object());
            itemRotator = nullptr;
        } else {
            ring->SetLayerOnAll();
        }
    }
    // Undoes any replacement made through SetItemRotator, so a repeated call returns to the part's
    // own ring.
    myCurrentItemRotator = itemRotator;
}

ItemRotation* InventionPart::GetItemRotationScript() const { return itemRotator.Get(); }
ItemRotation* InventionPart::GetItemRotator() const { return myCurrentItemRotator.Get(); }
// Changes only what GetItemRotator returns. The part's own ring in itemRotator stays, and that is
// the one Release and IsItemRotationActive use.
void InventionPart::SetItemRotator(ItemRotation* rotator) { myCurrentItemRotator = rotator; }

bool InventionPart::IsItemRotationActive() const { return itemRotator && itemRotator->IsActivated(); }

ItemFlipper* InventionPart::GetItemFlipper() const { return _itemFlipper.Get(); }

// Release calls this and the four methods below one after the other. Each tests logicType first,
// so at most one of them shows its controls.
void InventionPart::BalloonInflatorLogic() {
    if (logicType != InventionPartLogicType::balloon) return;
    if (Balloon* balloon = GetComponent<Balloon>()) balloon->SetShowInflatorGUI(true);
}

void InventionPart::BagInflatorLogic() {
    if (logicType != InventionPartLogicType::bag) return;
    if (Bag* bag = GetComponent<Bag>()) bag->SetShowInflatorGUI(true);
}

void InventionPart::CookooClockInflatorLogic() {
    if (logicType != InventionPartLogicType::cookooClock) return;
    if (CookooClock* clock = GetComponent<CookooClock>()) clock->SetShowInflatorGUI(true);
}

void InventionPart::TimerClockInflatorLogic() {
    if (logicType != InventionPartLogicType::timerClock) return;
    if (TimerClock* clock = GetComponent<TimerClock>()) clock->SetShowInflatorGUI(true);
}

void InventionPart::DynamiteTimerInflatorLogic() {
    if (logicType != InventionPartLogicType::dynamiteTimer) return;
    if (DynamiteTimer* dynamite = GetComponent<DynamiteTimer>()) dynamite->SetShowInflatorGUI(true);
}

void InventionPart::FlipGraphicsLogic() {
    if (ItemFlipper* flipper = _itemFlipper.Get()) flipper->SetShowFlipGUI(true);
}

void InventionPart::ItemRotationLogic() {
    ItemRotation* ring = itemRotator.Get();
    if (!ring) return;
    ring->Init(*this);
    // Covers only a snapped part. Release turns the ring on itself, as its last step, when the
    // part is not snapping.
    if (IsSnappingRightNow()) ring->SetActive(true);
}

// Chooses the outline that checks placement and stores it in collisionIndicator. For a part with
// two variants it also shows the one that isFlipped asks for and hides the other.
void InventionPart::SetupCollsionIndicators() {
    InventionPartCapabilities& caps = *capabilities;
    if (IsFlippableWithBothVariants()) {
        SceneObject& normal = *caps.normalParent;
        SceneObject& flipped = *caps.flippedParent;
        CollisionIndicator* normalIndicator = normal.GetComponentInChildren<CollisionIndicator>(true);
        CollisionIndicator* flippedIndicator = flipped.GetComponentInChildren<CollisionIndicator>(true);
        collisionIndicator = isFlipped ? flippedIndicator : normalIndicator;
        // Both outlines are initialized although only one is current, since a later flip makes the
        // other one current.
        if (normalIndicator) normalIndicator->Init(*this);
        if (flippedIndicator) flippedIndicator->Init(*this);
        normal.SetActive(!isFlipped);
        flipped.SetActive(isFlipped);
        if (!caps.isHero) return;
    }
    std::vector<CollisionIndicator*> indicators = ActiveInTree<CollisionIndicator>(object());
    // Without variants the first active outline in tree order is taken. There may be none, which
    // is why users of collisionIndicator test it for null.
    collisionIndicator = indicators.empty() ? nullptr : indicators.front();
    if (collisionIndicator) collisionIndicator->Init(*this);
}

CollisionIndicator* InventionPart::GetCollisionIndicator() const { return collisionIndicator.Get(); }

void InventionPart::TrySetLatestValidPositionsForCollisionIndicators() {
    CollisionIndicator* indicator = collisionIndicator.Get();
    if (!indicator) return;
    indicator->Init(*this);
    // Seeded with the loaded pose, so that a loaded part never falls back to no turn and size 1.
    for (int twice = 0; twice < 2; ++twice) {
        indicator->SetLatestValidRotation(transform().Rotation());
        indicator->SetLatestValidScale(transform().LocalScale());
        indicator->SafelyAddToPossiblePositionHistory();
        indicator->AddToPossibleScaleHistory(transform());
    }
}

// An object that is switched off ends the walk there: neither it nor anything below it is
// collected.
void InventionPart::CollectTree(SceneObject& object, std::vector<SceneObject*>& into) {
    if (!object.IsActiveSelf()) return;
    into.push_back(&object);
    for (engine::Transform* child : object.transform().Children()) CollectTree(child->object(), into);
}

// Lets a lookup by the handle of any collected child, such as one that was touched, lead to this
// part.
void InventionPart::StoreInstanceIdMappingForChildren() {
    std::vector<SceneObject*> tree;
    CollectTree(object(), tree);
    auto& map = InventionController::IdToInventionPartMapping();
    for (SceneObject* o : tree) map.try_emplace(o->GetHandle(), this); // an object keeps its first part
}

void InventionPart::ClearInstanceIdMappingForChildren() {
    std::vector<SceneObject*> tree;
    CollectTree(object(), tree);
    for (SceneObject* o : tree) InventionController::UnmapInventionPart(o);
}

// Heroes are left out because they have no separate flipped object to show. The answer is also
// false while capabilities is still null.
bool InventionPart::IsFlippableWithBothVariants() const {
    return capabilities && capabilities->isFlippable && !capabilities->isHero && capabilities->normalParent &&
           capabilities->flippedParent;
}

// ---- identity

InventionPartCapabilities* InventionPart::GetInventionPartCapabilitys() const { return capabilities.Get(); }

// An id of 0 means that none has been given yet. The first call then stores a new one, so this is
// not a plain read: if GetIdLegacy returns 41, the part becomes 42 and stays so.
int InventionPart::GetId() {
    if (id == 0) id = InventionController::GetIdLegacy() + 1;
    return id;
}

// The area goal and pickedConsequence have to name the same object, so changes should go through
// here instead of setting the member directly.
void InventionPart::SetPickedConsequence(SceneObject* consequence) {
    SetAreaGoalObject(consequence);
    pickedConsequence = consequence;
}

// Rebuilds the link after loading, when only an id or a gift's content is known. A part with no
// star in its tree, or with one that IsStar accepts, searches by id; otherwise the gift's content
// decides.
void InventionPart::GetPossibleStoredConsequence() {
    InventionStar* star = GetComponentInChildren<InventionStar>(true);
    if (!star || star->IsStar()) {
        // Only parts already registered by Initialize can be found, so this has to run after the
        // other parts exist.
        for (const engine::Ref<InventionPart>& ref : InventionController::InventionParts()) {
            // Asking for the id gives a part without one its new id on the way.
            if (InventionPart* part = ref.Get(); part && part->GetId() == storedPickedConsequenceId) {
                SetPickedConsequence(&part->object());
                return;
            }
        }
        engine::Log::Warn("NO MATCHING CONSEQUENCE OBJECT FOUND!!!!!!!!!!!!!!!!!!!!! Should have id {}",
                          storedPickedConsequenceId);
        return;
    }
    // An empty gift leaves pickedConsequence as it was.
    if (star->giftContent.empty()) return;
    // A gift's consequence is the icon of the part it holds, out of sight.
    SceneObject* icon = engine::Templates::Instantiate("PartIcons/" + star->giftContent);
    if (!icon) return;
    icon->SetName(SceneObject::WithoutCloneSuffix(icon->Name()));
    for (engine::Renderer* renderer : icon->GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetEnabled(false);
    icon->transform().Translate({REMOVED_OFF_SCREEN_X, 0, 0});
    SetPickedConsequence(icon);
}

// ---- the consequence link

ConsequenceBubble* InventionPart::GetConsequenceBubble() const { return consequenceBubble.Get(); }

// Opens or closes the bubble that shows the wish. The bubble is made at the first showing and
// reused while it exists. The destroyTime counts only when hiding; with show set it is ignored.
void InventionPart::ShowConsequenceBubble(bool show, float destroyTime) {
    ConsequenceBubble* bubble = consequenceBubble.Get();
    if (!show) {
        if (bubble) bubble->DestroyBubbleAfterAWhileIfNotInterrupted(destroyTime);
        return;
    }
    if (!bubble) {
        SceneObject* made = engine::Templates::Instantiate(CONSEQUENCE_BUBBLE_TEMPLATE);
        bubble = made ? made->GetComponent<ConsequenceBubble>() : nullptr;
        if (!bubble) {
            // A template without the bubble component is of no use here, and without this its
            // object would stay in the scene.
            if (made) SceneObject::Destroy(made);
            return;
        }
        consequenceBubble = bubble;
    } else {
        bubble->Show(true);
    }
    bubble->inventionPartParent = &object();
    // A consequence fixed in advance wins over whatever was picked before, each time the bubble
    // opens.
    if (prePickedConsequence) pickedConsequence = prePickedConsequence;
    // The bubble may answer with a different object from the one it was given, and that answer is
    // what the part keeps.
    SetPickedConsequence(bubble->SetPickedConsequence(pickedConsequence.Get()));
    bubble->SetConsequenceInConsequenceBubble();
    bubble->Interupt(true);
}

bool InventionPart::HasBubbleAndIsShowing() const {
    const ConsequenceBubble* bubble = consequenceBubble.Get();
    return bubble && bubble->IsShowing();
}

// Remembers whether the bubble was open when the part was taken. ConsequenceLogic reads this at
// the release, so that a bubble closed by the grab does not pop open again for a fixed
// consequence.
void InventionPart::ConsequenceGrabShowPick() {
    interiorHideConsequenceBubble = HasBubbleAndIsShowing();
    if (interiorHideConsequenceBubble) ShowConsequenceBubble(false, InventionMenu::CONSEQUENCE_BUBBLE_CLOSE);
}

void InventionPart::SetConsequenceConnectionAndShow(SceneObject* consequence) {
    // The object returned by the bubble replaces the argument, so the name test for the tutorial
    // below also sees the bubble's choice.
    if (ConsequenceBubble* bubble = consequenceBubble.Get()) consequence = bubble->SetPickedConsequence(consequence);
    SetPickedConsequence(consequence);
    ShowConsequenceBubble(true, 0);
    // The create-level tutorial asks for the ball as the old woman's wish; once chosen, it stays put.
    if (consequence && consequence->Name() == TUTORIAL_WISH && Tutorial::Current() &&
        Tutorial::Current()->tutorialEventType == TutorialEventType::CreateLevel) {
        GameEventManager::ThrowCompletedTutorialStepEvent(7);
        if (InventionPart* ball = InventionController::GetInventionPart(consequence->GetHandle()))
            ball->type = InventionPartType::levelObject;
    }
}

// Decides at the release whether the bubble opens. A character still without a consequence opens
// it after any move; one that has a consequence opens it only on a tap, so dragging it about does
// not reopen the choice.
void InventionPart::ConsequenceLogic(InventionMenu& iMenu, bool isGonnaBeDestroyed) {
    if (!isConsequenceCharacter || !hasBeenPlaced || isGonnaBeDestroyed) return;
    if (!prePickedConsequence) {
        const Vec3& at = transform().Position();
        // Compares with the place stored by SetPickupVector, in x and y only. A move shorter than
        // TAP_DISTANCE counts as a tap.
        const bool tapped = glm::length(Vec2(at.x, at.y) - lastPickupVector) < TAP_DISTANCE;
        if (!pickedConsequence || tapped) {
            ShowConsequenceBubble(true, CONSEQUENCE_BUBBLE_TIME);
            iMenu.SetNextToAsConsequenceConnectionTo(*this);
        }
    } else if (!HasBubbleAndIsShowing() && !interiorHideConsequenceBubble) {
        ShowConsequenceBubble(true, CONSEQUENCE_BUBBLE_TIME);
        iMenu.currentPartShowingConsequenceBubble = this;
    }
}

void InventionPart::OnUnactivateConseQuenceBubblesEvent() {
    // Bubbles with a choice still open to the player are left alone; only those with a fixed
    // consequence close.
    if (prePickedConsequence) ShowConsequenceBubble(false, 0);
}

void InventionPart::SetAreaGoalObject(SceneObject* consequence) {
    if (useGoalAreaFromTemplate) return;
    if (AreaGoal* area = GetComponentInChildren<AreaGoal>(true)) area->SetGoalObjectItem(consequence);
}

// Applies a loaded isFlipped to the two variants. Unlike SetFlip it changes neither isFlipped nor
// the current outline.
void InventionPart::SetFlippingFromStorageControll() {
    if (!capabilities || capabilities->isHero) return;
    if (IsFlippableWithBothVariants()) {
        capabilities->flippedParent->SetActive(isFlipped);
        capabilities->normalParent->SetActive(!isFlipped);
    } else {
        capabilities->isFlippable = false;
    }
}

// ---- bodies and colliders

void InventionPart::DeactivateRigidbody() {
    if (!isActivated) return;
    isActivated = false;
    for (const Ref<Rigidbody>& ref : _rigidbodies)
        if (Rigidbody* body = ref.Get()) {
            // Speed is cleared before the body turns kinematic, so no old motion is left for the
            // next ActivateRigidbody. Bodies that are already kinematic are skipped.
            if (!body->isKinematic) {
                body->SetVelocity(Vec3(0));
                body->SetAngularVelocity(Vec3(0));
            }
            body->useGravity = false;
            body->isKinematic = true;
        }
}

// Puts back the recorded settings instead of simply freeing everything: a body that was kinematic
// in the template stays kinematic during the run.
void InventionPart::ActivateRigidbody() {
    if (isActivated) return;
    isActivated = true;
    for (size_t i = 0; i < _rigidbodies.size(); ++i)
        if (Rigidbody* body = _rigidbodies[i].Get()) {
            body->useGravity = _useGravitys[i];
            body->isKinematic = _isKinematics[i];
        }
    if (collisionIndicator) collisionIndicator->Release(true);
}

// Works past isActivated and leaves the recorded settings alone, so a later ActivateRigidbody may
// overrule it, but only if the part was held.
void InventionPart::SetKinematic(bool kinematic) {
    for (const Ref<Rigidbody>& ref : _rigidbodies)
        if (Rigidbody* body = ref.Get()) body->isKinematic = kinematic;
}

void InventionPart::UseGravity(bool useGravity) {
    for (const Ref<Rigidbody>& ref : _rigidbodies)
        if (Rigidbody* body = ref.Get()) body->useGravity = useGravity;
}

// Undoes UseGravity with each body's own recorded setting, since some bodies of a part may have
// had gravity off from the start.
void InventionPart::ResetGravity() {
    for (size_t i = 0; i < _rigidbodies.size(); ++i)
        if (Rigidbody* body = _rigidbodies[i].Get()) body->useGravity = _useGravitys[i];
}

// Clears only the linear speed; a spinning body goes on spinning.
void InventionPart::StopVelocity() {
    for (const Ref<Rigidbody>& ref : _rigidbodies)
        if (Rigidbody* body = ref.Get(); body && !body->isKinematic) body->SetVelocity(Vec3(0));
}

// Triggers and the outline's colliders are left out, so a part whose solid colliders are off
// during a drag can still be touched and have its placement checked.
void InventionPart::SetCollidersEnabled(bool enabled) {
    for (const Ref<Collider>& ref : _colliders)
        if (Collider* c = ref.Get();
            c && !c->isTrigger && c->object().Layer() != InventionController::collisionIndicatorLayer)
            c->SetEnabled(enabled);
}

void InventionPart::SetTouchTriggerEnabled(bool enabled) {
    for (const Ref<Collider>& ref : _touchTrigger)
        if (Collider* c = ref.Get()) c->SetEnabled(enabled);
}

// Colliders that are inactive at the time of the call are passed over, so those of a hidden
// variant keep their earlier setting.
void InventionPart::SetIgnoreCollision(Collider& other, bool ignore) {
    for (const Ref<Collider>& ref : _colliders)
        if (Collider* c = ref.Get(); c && !c->isTrigger &&
                                     c->object().Layer() != InventionController::collisionIndicatorLayer &&
                                     c->object().IsActiveInHierarchy())
            engine::Physics::IgnoreCollision(*c, other, ignore);
}

// ---- the run

void InventionPart::OnStartInventionEvent() {
    OnStartInvention();
    ShowConsequenceBubble(false, CONSEQUENCE_BUBBLE_TIME);
    // After the bodies went live: the outline must not weigh in the run.
    if (collisionIndicator) collisionIndicator->SetCollidersEnabled(false);
}

void InventionPart::OnStartInvention() {
    switch (type) {
    case InventionPartType::levelObject:
        // The pose has to be recorded while the bodies are still held, because
        // ResetPartParentPosition returns the part to exactly this place.
        UpdatePartParentPosition();
        ActivateRigidbody();
        ReduceStaticCollidersWhenNotEditingInventions();
        break;
    case InventionPartType::placeable:
        UpdatePartParentPosition();
        ActivateRigidbody();
        break;
    case InventionPartType::undefined:
    // Spawned parts are left alone here: they have no starting pose to return to and are destroyed
    // at the stop.
    case InventionPartType::spawned:
        break;
    }
}

void InventionPart::ReduceStaticCollidersWhenNotEditingInventions() {
    if (type != InventionPartType::levelObject) return;
    // Fixed parts cannot be taken by the player, so their touch triggers are needed only while a
    // custom level is being edited.
    if (SceneTransitionManager::Instance().CurrentState() != GameState::EditCustomLevel) SetTouchTriggerEnabled(false);
}

void InventionPart::OnStopInventionEvent() {
    // A removal still glimmering and a thaw sound already played belong to the run that ended.
    StopRoutine(REMOVAL_ROUTINE);
    _hasPlayedThawSound = false;
    // Must come before OnStopInvention. The return subtracts the removal shift and frees the
    // bodies; done afterwards, it would push the restored pose off its place and leave the bodies
    // live.
    ReturnObjectIfRemoved();
    ResetFreeze();
    ResetTeleportation();
    OnStopInvention();
    // Child bodies follow once they are held and the part's own pose is back. Their records are
    // local, so they fit the restored parent.
    ResetRigidBodiesToOriginalTransforms();
    if (collisionIndicator) collisionIndicator->SetCollidersEnabled(true);
    ResetAverageVelocity();
}

void InventionPart::OnStopInvention() {
    switch (type) {
    case InventionPartType::levelObject:
    case InventionPartType::placeable:
        // Held before being moved, so that physics does not carry speed from the run into the
        // restored pose.
        DeactivateRigidbody();
        ResetPartParentPosition();
        break;
    case InventionPartType::spawned:
        SceneObject::Destroy(&object());
        break;
    case InventionPartType::undefined:
        break;
    }
}

// Position and rotation are kept in world terms but the scale in local terms;
// ResetPartParentPosition writes them back in the same way.
void InventionPart::UpdatePartParentPosition() {
    _originalPosition = transform().Position();
    _originalRotation = transform().Rotation();
    _originalLocalScale = transform().LocalScale();
}

void InventionPart::ResetPartParentPosition() {
    transform().SetPositionAndRotation(_originalPosition, _originalRotation);
    transform().SetLocalScale(_originalLocalScale);
}

void InventionPart::ResetRigidBodiesToOriginalTransforms() {
    for (size_t i = 0; i < _rigidbodies.size(); ++i) {
        Rigidbody* body = _rigidbodies[i].Get();
        // The part's own body has only a placeholder record; applying it would throw the part to
        // its parent's origin.
        if (!body || &body->object() == &object()) continue;
        body->transform().SetLocalPose(_rigidBodyOriginalPositions[i], _rigidBodyOriginalRotations[i],
                                       body->transform().LocalScale());
    }
}

void InventionPart::ResetTeleportation() {
    lastUsedTeleportationPortal = nullptr;
    if (!_isTeleporting) return;
    _isTeleporting = false;
    // Reached only when the run stops in the middle of a teleport, with the colliders still off.
    SetCollidersEnabled(true);
}

// ---- freezing

void InventionPart::Freeze() {
    // A second freeze while frozen is ignored, so it does not lengthen the time.
    if (!capabilities || !capabilities->isFreezable || isFrozen) return;
    PlayEffect(SFX::freeze, EffectRandom::Range(1, 1.3f), 1);
    isFrozen = true;
    DeactivateRigidbody();
    _remainingFrozenTime = FROZEN_TIME;
    GameEventManager::ThrowFreezeEvent(FreezeState::freeze, this);
}

// Clears the frozen state but leaves the bodies held. ThawIfFrozen frees them itself, while at a
// stop they are meant to stay held.
void InventionPart::ResetFreeze() {
    if (!capabilities || !capabilities->isFreezable || !isFrozen) return;
    isFrozen = false;
    _remainingFrozenTime = 0;
    GameEventManager::ThrowFreezeEvent(FreezeState::thaw, this);
}

// Counts down one frame per Update and thaws in the call after the time has run out. If a frame
// were 0.02 s, a remainder of 0.01 would become -0.01, and the next Update would free the bodies.
void InventionPart::ThawIfFrozen() {
    if (!InventionController::isInventionRunning || !isFrozen) return;
    if (_remainingFrozenTime <= 0) {
        _hasPlayedThawSound = false;
        ResetFreeze();
        ActivateRigidbody();
        return;
    }
    // The sound announces the thaw shortly before it happens; the flag keeps it from starting
    // again in each remaining frame.
    if (_remainingFrozenTime < THAW_TIME && !_hasPlayedThawSound) {
        PlayEffect(SFX::unfreeze, EffectRandom::Range(1, 1.3f), 0.6f);
        _hasPlayedThawSound = true;
    }
    _remainingFrozenTime -= float(engine::Time::FRAME);
}

// ---- out of play

void InventionPart::DisableObjectsThatAreOffScreen() {
    // Frozen and removed parts are held, so isActivated is false and they are not tested.
    if (!InventionController::isInventionRunning || !isActivated) return;
    const Vec3 p = transform().Position();
    // The distance is measured from the world origin, not from the camera, and compared squared to
    // save the root.
    if (glm::dot(p, p) <= OFF_SCREEN_DISTANCE_SQUARED) return;
    if (type == InventionPartType::spawned)
        SceneObject::Destroy(&object());
    else
        RemoveObject(false);
}

// Parts that are not spawned are only moved out of sight, never destroyed, because the stop has to
// bring them back.
void InventionPart::RemoveObject(bool useParticleEffectsBeforeRemoval) {
    if (isRemovedFromLevel) return;
    if (useParticleEffectsBeforeRemoval)
        StartRoutine(REMOVAL_ROUTINE, DelayBeforeShowingEffect(REMOVAL_DELAY));
    else
        RemoveAtOnce();
}

engine::Routine InventionPart::DelayBeforeShowingEffect(float seconds) {
    SetGlimmeringParticleEffectAllOverObject(REMOVAL_EFFECT);
    co_await engine::Seconds(seconds);
    // The run may have ended during the wait; a part moved away then would be missing from the
    // workbench.
    if (InventionController::isInventionRunning) RemoveAtOnce();
}

void InventionPart::SetGlimmeringParticleEffectAllOverObject(std::string_view effectPath) {
    // Remembers the objects already covered, so that one carrying several renderers gets a single
    // effect.
    std::vector<const SceneObject*> handled;
    for (Renderer* renderer : ActiveInTree<Renderer>(object())) {
        SceneObject& piece = renderer->object();
        if (!renderer->IsEnabled() || piece.Layer() != InventionController::defaultLayer ||
            piece.GetComponent<engine::ParticleSystem>() ||
            std::find(handled.begin(), handled.end(), &piece) != handled.end())
            continue;
        handled.push_back(&piece);
        SceneObject* effect =
            engine::Templates::Instantiate(effectPath, piece.transform().Position(), Quat(1, 0, 0, 0));
        if (!effect) return; // the template is missing: the part goes without sparkles
        if (PotionMagicEffect* marker = effect->GetComponentInChildren<PotionMagicEffect>(true))
            marker->objectCreatedFrom = &piece;
        engine::ParticleSystem* sparkles = effect->GetComponentInChildren<engine::ParticleSystem>(true);
        if (sparkles) {
            const Vec3 extents = renderer->WorldBounds().Extents();
            // Extents are half sizes, so doubling gives the full width and height. The rate then
            // grows with the area: extents 0.5 by 1 give a scale of 1 by 2 and a rate of 2 * 1 * 2
            // * 2 = 8 times the density.
            const Vec3 scale{2 * extents.x, 2 * extents.y, 1};
            sparkles->transform().SetLocalScale(scale);
            sparkles->emitter.settings.rateOverTime = float(2 * scale.x * 2 * scale.y) * REMOVAL_EFFECT_DENSITY;
        }
        // The sparkles time their own end: a part that goes first (a cannon ball at the stop) must not
        // leave them behind.
        engine::Component& timer = sparkles ? static_cast<engine::Component&>(*sparkles) : *this;
        // The timer holds a Ref and tests it when it fires, because the effect may already be gone
        // by then.
        const engine::Ref<SceneObject> made = effect;
        timer.Invoke(REMOVAL_EFFECT_LIFETIME, [made] {
            if (made) SceneObject::Destroy(made.Get());
        });
    }
}

void InventionPart::RemoveAtOnce() {
    // Tested again here because a waiting removal and the distance check can both arrive; a second
    // shift would not be undone by the single one on return.
    if (isRemovedFromLevel) return;
    isRemovedFromLevel = true;
    // Shifted by a fixed vector, not set to a fixed place, so that ReturnObjectIfRemoved can
    // subtract the same vector. Both must use the same constants.
    transform().SetPosition(transform().Position() +
                            Vec3(REMOVED_OFF_SCREEN_X, REMOVED_OFF_SCREEN_YZ, REMOVED_OFF_SCREEN_YZ));
    DeactivateRigidbody();
    GameEventManager::ThrowActiveStatusEvent(false, this);
}

void InventionPart::ReturnObjectIfRemoved() {
    if (!isRemovedFromLevel) return;
    isRemovedFromLevel = false;
    transform().SetPosition(transform().Position() -
                            Vec3(REMOVED_OFF_SCREEN_X, REMOVED_OFF_SCREEN_YZ, REMOVED_OFF_SCREEN_YZ));
    // Frees the bodies again. During a stop this lasts only until OnStopInvention holds them.
    ActivateRigidbody();
    GameEventManager::ThrowActiveStatusEvent(true, this);
}

// ---- velocity

Rigidbody* InventionPart::FindValidRigidbodyForVelocityCalculation(const SceneObject& root) const {
    // Takes the first body in list order that physics moves and that lies on the root or below it.
    // Outline bodies do not count, as they say nothing about the part's own motion.
    for (const Ref<Rigidbody>& ref : _rigidbodies) {
        Rigidbody* body = ref.Get();
        if (!body || body->isKinematic || body->object().Layer() == InventionController::collisionIndicatorLayer)
            continue;
        if (&body->object() == &root || body->transform().IsChildOf(root.transform())) return body;
    }
    return nullptr;
}

void InventionPart::SetupRigidbodyForAverageVelocityCalculation() {
    // Called before the bodies are held, so the template's kinematic flags still show.
    const InventionPartCapabilities* caps = capabilities.Get();
    if (caps && caps->isFlippable && !caps->isHero && caps->normalParent && caps->flippedParent) {
        _rigidbodyUsedForAverageVelocity = FindValidRigidbodyForVelocityCalculation(*caps->normalParent);
        _rigidbodyUsedForFlippedAverageVelocity = FindValidRigidbodyForVelocityCalculation(*caps->flippedParent);
        // If the normal variant has no moving body, both variants share the first one found
        // anywhere in the part.
        if (!_rigidbodyUsedForAverageVelocity) {
            _rigidbodyUsedForAverageVelocity = FindValidRigidbodyForVelocityCalculation(object());
            _rigidbodyUsedForFlippedAverageVelocity = _rigidbodyUsedForAverageVelocity;
        }
    } else {
        _rigidbodyUsedForAverageVelocity = FindValidRigidbodyForVelocityCalculation(object());
    }
    // Lets Update skip sampling altogether for parts that have nothing to measure.
    _samplesVelocity = bool(_rigidbodyUsedForAverageVelocity);
}

void InventionPart::CollectDataForAverageVelocityCalculation() {
    // Samples taken during a teleport would distort the average.
    if (!InventionController::isInventionRunning || _isTeleporting || !_samplesVelocity) return;
    // A hero keeps the same bodies when mirrored, so it is measured through the normal one even
    // when flipped.
    const bool flipped = isFlipped && !(capabilities && capabilities->isHero);
    Rigidbody* body = flipped ? _rigidbodyUsedForFlippedAverageVelocity.Get() : _rigidbodyUsedForAverageVelocity.Get();
    if (body) _velocitySampleFrames.Enqueue(body->Velocity());
}

Vec2 InventionPart::AverageVelocity() const {
    // Without samples the division below would be by zero.
    if (_velocitySampleFrames.Empty()) return Vec2(0);
    Vec2 sum(0);
    // Depth is dropped: samples (2, 0, 5) and (4, 2, 0) average to (3, 1).
    for (const Vec3& v : _velocitySampleFrames) sum += Vec2(v.x, v.y);
    return sum / double(_velocitySampleFrames.Count());
}

Vec3 InventionPart::GetAngularVelocityFromAvarageRigidbody() const {
    const Rigidbody* body = _rigidbodyUsedForAverageVelocity.Get();
    return body ? body->AngularVelocity() : Vec3(0);
}

void InventionPart::ResetAverageVelocity() { _velocitySampleFrames.Clear(); }

// Caps the speed of each body and keeps its direction, for teleportable parts only. With
// maxVelocity 10, a velocity of (30, 40, 0) has length 50 and becomes (6, 8, 0).
void InventionPart::LimitToMaxVelocity() {
    if (!capabilities || !capabilities->isTeleportable) return;
    for (const Ref<Rigidbody>& ref : _rigidbodies) {
        Rigidbody* body = ref.Get();
        if (!body) continue;
        const Vec3 v = body->Velocity();
        if (float(glm::dot(v, v)) <= _maxVelocitySquared) continue;
        const double length = glm::length(v);
        // For a length near zero the direction cannot be worked out by division, so it is taken as
        // zero.
        const Vec3 direction = length > MIN_DIRECTION_LENGTH ? v / length : Vec3(0);
        body->SetVelocity(direction * double(maxVelocity));
    }
}

void InventionPart::StorePhysics() {
    if (_rigidbodies.empty()) return;
    // One entry is made per body even when the body is gone, so that RestorePhysics can go by
    // index.
    storedVelocities.assign(_rigidbodies.size(), Vec3(0));
    storedAngularVelocities.assign(_rigidbodies.size(), Vec3(0));
    for (size_t i = 0; i < _rigidbodies.size(); ++i)
        if (Rigidbody* body = _rigidbodies[i].Get()) {
            storedVelocities[i] = body->Velocity();
            storedAngularVelocities[i] = body->AngularVelocity();
        }
}

void InventionPart::RestorePhysics() {
    if (!storedVelocities.empty())
        for (size_t i = 0; i < _rigidbodies.size() && i < storedVelocities.size(); ++i)
            if (Rigidbody* body = _rigidbodies[i].Get()) {
                // The stored speed is added to what the body has now, so the body comes out with
                // exactly the old speed only if it is at rest.
                body->AddForce(storedVelocities[i], engine::ForceMode::VelocityChange);
                body->AddTorque(storedAngularVelocities[i], engine::ForceMode::VelocityChange);
                body->WakeUp();
            }
    // Emptied so that a second call without a new StorePhysics adds nothing.
    storedVelocities.clear();
    storedAngularVelocities.clear();
}

// ---- small geometry

Vec3 InventionPart::GetRandomVector3InsideBounds(const engine::Bounds& bounds, bool useZFromThisTransformPosition) {
    // Placement only, never physics: its own numbers, so runs stay the same.
    static std::minstd_rand random(11);
    // Here e is half the size, so each coordinate is drawn between the box's two sides.
    const Vec3 c = bounds.Center(), e = (bounds.max - bounds.min) * 0.5;
    auto within = [&](double centre, double extent) {
        return std::uniform_real_distribution<double>(centre - extent, centre + extent)(random);
    };
    // Drawing z even when it is not used keeps the following numbers of the sequence the same for
    // both settings of the flag.
    const double z = within(c.z, e.z); // drawn first either way
    const double x = within(c.x, e.x), y = within(c.y, e.y);
    return {x, y, useZFromThisTransformPosition ? transform().Position().z : z};
}

Vec3 InventionPart::GetVector3FromInsideBounds(double x, double y, const engine::Bounds& bounds, bool) const {
    return {bounds.min.x + x, bounds.min.y + y, transform().Position().z};
}

bool InventionPart::IsVector3LessThenMinDistanceInVector3List(const Vec3& v, const std::vector<Vec3>& list,
                                                              double minDistance) {
    // A point at exactly minDistance does not count as too near, and an empty list gives false.
    return std::any_of(list.begin(), list.end(), [&](const Vec3& p) { return glm::length(p - v) < minDistance; });
}

std::vector<Vec3> InventionPart::SortListAfterDistance(const std::vector<Vec3>& list, const Vec3& p) {
    std::vector<Vec3> sorted = list;
    auto planar = [&](const Vec3& v) { return glm::length(Vec2(v.x - p.x, v.y - p.y)); };
    // The greater-than puts the farthest point first: distances 1, 3, 2 come out as 3, 2, 1. Equal
    // distances keep their order.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Vec3& a, const Vec3& b) { return planar(a) > planar(b); });
    return sorted;
}

bool InventionPart::IsValidClamp(const Vec3& a, const Vec3& b, double radius) {
    // Depth is ignored, and a point on the rim still counts as inside, in line with
    // ClampPositionToInsideOfCircle.
    return glm::length(Vec2(a.x - b.x, a.y - b.y)) <= radius;
}

Vec3 InventionPart::ClampPositionToInsideOfCircle(const Vec3& a, const Vec3& b, double radius) {
    const Vec2 d(a.x - b.x, a.y - b.y);
    const double length = glm::length(d);
    if (length <= radius) return a;
    // Moves the point along the line from the centre to the rim. Centre (0, 0), radius 5 and point
    // (6, 8) give length 10 and the result (3, 4); the depth of the point is kept.
    const Vec2 p = Vec2(b.x, b.y) + d / length * radius;
    return {p.x, p.y, a.z};
}

Vec3 InventionPart::PreClampvector3(const Vec3& v) const { return {v.x, v.y, transform().Position().z}; }

// Returns the middle of the box around the points, not their mean: (0, 0), (1, 0) and (4, 2) give
// (2, 1).
Vec3 InventionPart::CreateClampingCenter(const std::vector<Vec3>& list) const {
    const double z = transform().Position().z;
    if (list.empty()) return {0, 0, z};
    // The start values lie beyond the expected range so that the first point replaces them;
    // coordinates have to stay within 7777.7 of zero.
    Vec2 low(7777.7), high(-7777.7);
    for (const Vec3& v : list) {
        low = glm::min(low, Vec2(v.x, v.y));
        high = glm::max(high, Vec2(v.x, v.y));
    }
    const Vec2 c = (low + high) * 0.5;
    return {c.x, c.y, z};
}

void InventionPart::SetLerpedPosition(const Vec3& p) { transform().SetPosition(p); }

engine::Routine InventionPart::SanityCheck() {
    // Waits because the type may be set only after the part has been initialized.
    co_await engine::EndOfFrame();
    if (type == InventionPartType::undefined)
        engine::Log::Error("Quillomar: InventionObject with undefined type, please define the type! Name: {}",
                           object().Name());
}

// ---- dragging

Vec3 InventionPart::TouchOnDragPlane(const GenericTouch& touch) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return Vec3(touch.position.x, touch.position.y, 0);
    // The third value is the depth in front of the camera. A camera at z = -10 asks for depth 10,
    // which lands on the plane z = 0 where parts are dragged.
    return camera->ScreenToWorldPoint({touch.position.x, touch.position.y, -camera->transform().Position().z});
}

bool InventionPart::Grab(const Vec3& offsetVector, bool) {
    // The answer false tells the caller that the part is already held, and its drag goes on
    // unchanged.
    if (_state == InventionPartState::grabbed) return false;
    GrabManager::ClaimID(*this);
    _state = InventionPartState::grabbed;
    grabOffsetVector = offsetVector;
    // With solid colliders off and bodies held, a dragged part does not push the others about.
    SetCollidersEnabled(false);
    DeactivateRigidbody();
    ForceRenderQueuesToTop();
    // A part fresh from the tray has no earlier place to check; its outline is picked up later, in
    // OnMoveOverInventionArea.
    if (CollisionIndicator* indicator = collisionIndicator.Get(); indicator && hasBeenPlaced) {
        indicator->Pickup();
        DoObjectToObjectSnapToTransformIfPossible();
    }
    GameEventManager::ThrowLookAtEvent(this, -1);
    return true;
}

void InventionPart::ForceRenderQueuesToTop() {
    if (capabilities && capabilities->snappToGround) return;
    for (size_t i = 0; i < _renderers.size(); ++i)
        if (Renderer* r = _renderers[i].Get())
            r->sortingOrder = grabID + _rendererOriginalRenderQueues[i] + InventionController::ON_TOP_SORT_ORDER;
}

void InventionPart::RevertRenderQueues() {
    for (size_t i = 0; i < _renderers.size(); ++i)
        if (Renderer* r = _renderers[i].Get()) r->sortingOrder = _rendererOriginalRenderQueues[i];
}

// Finds the place where the part would stand on the ground under the finger, with a ray cast
// straight down from above the drag point.
Vec3 InventionPart::GetSnappedGroundPosition(const GenericTouch& touch) const {
    const Vec3 p = TouchOnDragPlane(touch) + grabOffsetVector;
    const engine::Ray down{{p.x, p.y + GROUND_RAY_START, p.z}, {0, -1, 0}};
    double ground = NO_GROUND;
    // The ray may pass through several surfaces; the highest one carries the part. With no hit the
    // height stays at NO_GROUND.
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(down, GROUND_RAY_LENGTH, InventionController::groundMask, true))
        ground = std::max(ground, hit.point.y);
    // The offset is the height of the part's origin above its lowest point, so ground at 2 and an
    // offset of 0.5 put the origin at 2.5.
    return {p.x, ground + _snapYOffset, p.z};
}

void InventionPart::PlaceWhileMoving(const GenericTouch& touch) {
    const Vec3 p = TouchOnDragPlane(touch) + grabOffsetVector;
    const Vec3 g = GetSnappedGroundPosition(touch);
    lastSnappedPosition = g;
    // The higher of the two places wins, so a part cannot be dragged below the ground but can be
    // lifted freely above it.
    transform().SetPosition(p.y > g.y ? p : g);
    // Comes last because a snap replaces the position just set.
    DoObjectToObjectSnapToTransformIfPossible();
}

void InventionPart::DoObjectToObjectSnapToTransformIfPossible() {
    if (!capabilities || !capabilities->hasObjectToObjectSnap) return;
    CollisionIndicator* indicator = collisionIndicator.Get();
    ObjectToSameKindOfObjectSnap* snapping = objectSnapping.Get();
    if (indicator && snapping) transform().SetPosition(snapping->GetSnappingPointsFirstIsMine(*indicator));
}

void InventionPart::TryObjectToObjectSnapFromItemRotator() {
    CollisionIndicator* indicator = collisionIndicator.Get();
    if (!capabilities || !capabilities->hasObjectToObjectSnap || !indicator || !objectSnapping) return;
    // The turn has already let go of the placement check; the search needs it held to test the pose.
    const bool held = indicator->IsPickedUp();
    if (!held) indicator->Pickup();
    DoObjectToObjectSnapToTransformIfPossible();
    if (!held) indicator->Release(true);
    // Turning changes which point of the part is lowest, so the ground offset has to be measured
    // again.
    UpdateSnapPoint();
}

ObjectToSameKindOfObjectSnap* InventionPart::GetObjectSnapping() const { return objectSnapping.Get(); }
bool InventionPart::IsSnappingRightNow() const { return objectSnapping && objectSnapping->IsSnapping(); }

// Treats the two directions separately: near a side edge the camera follows sideways, while the
// vertical scroll may already stop.
void InventionPart::AutoScrollInventionAreaIfOnLeftOrRightSideOfScreen(const GenericTouch& touch, int) {
    CameraController* camera = InventionController::GetCameraController();
    if (!camera) return;
    const bool outsideX =
        touch.position.x < camera->GetMinObjectScrollX() || touch.position.x > camera->GetMaxObjectScrollX();
    const bool outsideY =
        touch.position.y < camera->GetMinObjectScrollY() || touch.position.y > camera->GetMaxObjectScrollY();
    if (!outsideX)
        camera->StopScrollToObjectX();
    else if (!scrollLocking)
        camera->ScrollToObjectX(transform());
    if (!outsideY)
        camera->StopScrollToObjectY();
    else if (!scrollLocking)
        camera->ScrollToObjectY(transform());
    // A part fresh from the tray may make the view follow only once the finger has been in the middle.
    if (scrollLocking) scrollLocking = outsideX || outsideY;
}

// The same depth that TouchOnDragPlane uses, handed to ropes and belts, which work out their own
// positions.
double InventionPart::DragPlaneDepth() {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? -camera->transform().Position().z : 0;
}

void InventionPart::OnMoveOverInventionArea(InventionMenu& iMenu, const GenericTouch& touch, int fingerId) {
    AutoScrollInventionAreaIfOnLeftOrRightSideOfScreen(touch, fingerId);
    // Ropes and belt pieces do not move as one body, so their own classes take over and nothing
    // below applies to them.
    if (logicType == InventionPartLogicType::rope) {
        if (RopeManager* ropes = InventionController::ropeManager.Get())
            ropes->OnMovedTouchOverInventionArea(*this, iMenu, touch, fingerId, DragPlaneDepth());
        return;
    }
    if (logicType == InventionPartLogicType::belt) {
        if (BeltPart* belt = GetComponent<BeltPart>())
            belt->OnMovedTouchOverInventionArea(touch, fingerId, DragPlaneDepth());
        return;
    }
    if (CollisionIndicator* indicator = collisionIndicator.Get()) {
        // Repeated on each move; for a part straight from the tray this is the first time its
        // outline is picked up.
        indicator->Pickup();
        indicator->SetMovingObject(true);
        indicator->object().SetActive(true);
    }
    PlaceWhileMoving(touch);
}

void InventionPart::OnStationaryOverInventionArea(InventionMenu& iMenu, const GenericTouch& touch, int fingerId) {
    AutoScrollInventionAreaIfOnLeftOrRightSideOfScreen(touch, fingerId);
    if (logicType == InventionPartLogicType::rope) {
        if (RopeManager* ropes = InventionController::ropeManager.Get())
            ropes->OnStationaryTouchOverInventionArea(*this, touch, fingerId, DragPlaneDepth());
        return;
    }
    if (logicType == InventionPartLogicType::belt) {
        if (BeltPart* belt = GetComponent<BeltPart>())
            belt->OnMovedTouchOverInventionArea(touch, fingerId, DragPlaneDepth());
        return;
    }
    // Under a resting finger the part needs moving only while the camera scrolls, since then the
    // same screen point lies over another place in the world.
    if (iMenu.IsCameraScrollingWithObject()) PlaceWhileMoving(touch);
}

void InventionPart::ClearCallFromStorageButton(InventionMenu& tray) {
    // Makes sure that a part is counted back into the tray only once by this method.
    if (clearedFromWorkbench) return;
    clearedFromWorkbench = true;
    if (logicType == InventionPartLogicType::belt) return;
    // A rope goes with the parts it ties and would give its piece back when it sees an end gone; but the
    // workbench is cleared at once, so the rope gives its piece back here, to its category, and only here.
    const std::string item = logicType == InventionPartLogicType::rope ? RopeManager::ROPE_ITEM : object().Name();
    tray.ValidateAndUpdateItemAmount(item, 1, true);
}

void InventionPart::ReturnToMenu(InventionMenu& iMenu) {
    // The object's name is the key under which the tray counts the part, so it is read before the
    // object is destroyed.
    iMenu.ValidateAndUpdateItemAmount(object().Name(), 1, false);
    SceneObject::Destroy(&object());
}

void InventionPart::OnMoveOverMenu(InventionMenu& iMenu, const GenericTouch& touch, int fingerId) {
    // Until it is validated, a part over the tray stays in the hand and is not handed back.
    if (!isValidated) return;
    if (logicType == InventionPartLogicType::rope) {
        if (RopeManager* ropes = InventionController::ropeManager.Get())
            ropes->OnMovedTouchOverMenu(*this, iMenu, touch, fingerId, DragPlaneDepth());
        return;
    }
    // Belt wheels are left out of the tutorial step but still go back to the tray below.
    if (logicType != InventionPartLogicType::belt && logicType != InventionPartLogicType::beltConnection)
        RaiseTutorialStep(TutorialMoment::BackToTray);
    ReturnToMenu(iMenu);
}

// Reports the step that fits the running tutorial, this part and the moment. For the cheese part
// in the chapter tutorial, snapping reports 5, putting down 4 and taking back 3; parts without a
// row report nothing.
void InventionPart::RaiseTutorialStep(TutorialMoment moment) {
    const Tutorial* tutorial = Tutorial::Current();
    if (!tutorial) return;
    // The steps each tutorial part completes: put in its marked place, put down, taken back to the tray.
    struct Steps {
        TutorialEventType tutorial;
        SnappingType part;
        int snapped, dropped, backToTray;
    };
    static constexpr Steps steps[] = {
        {TutorialEventType::ChapterLevel, SnappingType::cheeseTutorial, 5, 4, 3},
        {TutorialEventType::CreateLevel, SnappingType::BathingBallTutorial, 4, 3, 2},
        {TutorialEventType::CreateLevel, SnappingType::ConsequenceOldLadyTutorial, 8, 6, 5},
    };
    for (const Steps& each : steps) {
        if (each.tutorial != tutorial->tutorialEventType || each.part != snappingType) continue;
        switch (moment) {
        case TutorialMoment::Snapped:
            // In its place for good: the player cannot take it away again.
            type = InventionPartType::levelObject;
            GameEventManager::ThrowCompletedTutorialStepEvent(each.snapped);
            break;
        case TutorialMoment::Dropped:
            GameEventManager::ThrowCompletedTutorialStepEvent(each.dropped);
            break;
        case TutorialMoment::BackToTray:
            GameEventManager::ThrowCompletedTutorialStepEvent(each.backToTray);
            break;
        }
    }
}

// Ends a drag. Ropes and belt pieces have their own endings; other parts are snapped, put at a
// valid place or handed back, and then get their controls and their original look again.
void InventionPart::Release(InventionMenu& iMenu, int fingerId) {
    GrabManager::ReleaseID(*this);
    if (logicType == InventionPartLogicType::rope) {
        _state = InventionPartState::placed;
        // Without a rope manager nobody can tie the rope, so it goes back to the tray.
        if (RopeManager* ropes = InventionController::ropeManager.Get())
            ropes->OnRelease(*this, iMenu, fingerId, true);
        else
            ReturnToMenu(iMenu);
        return;
    }
    if (logicType == InventionPartLogicType::belt) {
        // A belt piece that no wheel took goes back to the tray.
        _state = InventionPartState::placed;
        if (BeltPart* belt = GetComponent<BeltPart>()) {
            belt->OnEndedTouch();
            iMenu.ValidateAndUpdateItemAmount(object().Name(), 1, false);
        }
        SetCollidersEnabled(true);
        return;
    }
    // Handing the part back does not end the method: the steps below still run, and this flag only
    // holds back the tutorial step and the bubble.
    bool returned = false;
    if (CollisionIndicator* indicator = collisionIndicator.Get()) {
        // A snap was already checked for a free pose: the part takes it.
        if (capabilities && capabilities->hasObjectToObjectSnap && IsSnappingRightNow()) {
            DoObjectToObjectSnapToTransformIfPossible();
            if (snappingType != SnappingType::none) RaiseTutorialStep(TutorialMoment::Snapped);
        } else if (indicator->IsLatestValidPositionCloseToInventionArea()) {
            // An invalid place is first replaced by the latest valid one. The next test then
            // judges that corrected place, and only if it also fails does the part go back.
            if (!indicator->IsAtValidPosition()) transform().SetPosition(indicator->GetLatestValidPosition());
            if (!indicator->IsAtValidPositionWithExcludedGround()) ReturnToMenu(iMenu), returned = true;
        } else {
            ReturnToMenu(iMenu), returned = true; // never anywhere valid: back to the tray
        }
        indicator->SetMovingObject(false);
        // Comes after the tests above, which depend on what the outline gathered during the drag.
        indicator->Reset();
        indicator->Release(true);
        if (!returned) RaiseTutorialStep(TutorialMoment::Dropped);
    }
    // Also a part without an outline is let go, or no finger could take it again.
    _state = InventionPartState::placed;
    // Has to be set before ConsequenceLogic, which does nothing for a part that has not been
    // placed.
    hasBeenPlaced = true;
    // Switched on only now that the part is at its final place.
    SetCollidersEnabled(true);
    ItemRotationLogic();
    BalloonInflatorLogic();
    FlipGraphicsLogic();
    BagInflatorLogic();
    CookooClockInflatorLogic();
    TimerClockInflatorLogic();
    DynamiteTimerInflatorLogic();
    ConsequenceLogic(iMenu, returned);
    GameEventManager::ThrowStopLookingAtEvent(this);
    RevertRenderQueues();
    grabOffsetVector = Vec3(0);
    // The snapped case was already handled in ItemRotationLogic, so between them the ring is
    // switched on either way.
    if (ItemRotation* ring = itemRotator.Get(); ring && !IsSnappingRightNow()) ring->SetActive(true);
}

// The place stored here is what ConsequenceLogic compares with to tell a tap from a drag.
void InventionPart::SetPickupVector() { lastPickupVector = {transform().Position().x, transform().Position().y}; }

// A negative sign asks for the flipped side and a positive one for the normal side; 0, or the side
// already shown, changes nothing. Heroes are mirrored, other parts swap their two variants.
void InventionPart::SetFlip(double sign) {
    InventionPartCapabilities* caps = capabilities.Get();
    if (!caps || !(caps->isFlippable || caps->isHero)) return;
    const bool toFlipped = sign < 0;
    if (sign == 0 || toFlipped == isFlipped) return;
    isFlipped = !isFlipped;
    if (!caps->isHero) {
        // The outline of the side being left is cleared before the pointer moves on to the other
        // one.
        if (collisionIndicator) collisionIndicator->Reset();
        if (caps->normalParent && caps->flippedParent) {
            caps->normalParent->SetActive(!toFlipped);
            caps->flippedParent->SetActive(toFlipped);
            SceneObject& shown = toFlipped ? *caps->flippedParent : *caps->normalParent;
            // Inactive objects are not searched here, so the chosen variant has to be switched on
            // first.
            collisionIndicator = shown.GetComponentInChildren<CollisionIndicator>(false);
            if (collisionIndicator) collisionIndicator->Init(*this).Reset();
        }
        // Samples from the side just hidden must not mix with those of the body now in use.
        ResetAverageVelocity();
    } else {
        Vec3 scale = transform().LocalScale();
        scale.x = -scale.x;
        transform().SetLocalScale(scale);
        if (ItemFlipper* flipper = _itemFlipper.Get()) flipper->FlipGUI();
    }
}

// ---- snap point

engine::Transform* InventionPart::SnapPoint() const { return _snapPoint ? &_snapPoint->transform() : nullptr; }

// Looks at the visible body of the part only: switched-off renderers, particles and pieces on
// other layers, such as outlines, would give a wrong foot. With no fitting renderer the result is
// the largest float.
double InventionPart::GetLowestYOfRenderers() const {
    double lowest = std::numeric_limits<float>::max();
    for (const Ref<Renderer>& ref : _renderers) {
        const Renderer* r = ref.Get();
        if (!r || !r->IsEnabled() || !r->object().IsActiveSelf() || r->GetComponent<engine::ParticleSystem>()) continue;
        const int layer = r->object().Layer();
        if (layer != InventionController::defaultLayer && layer != InventionController::touchLayer) continue;
        lowest = std::min(lowest, r->WorldBounds().min.y);
    }
    return lowest;
}

// A child with the fixed name marks the foot of the part by hand and is kept as it is. Otherwise
// one is created and placed by UpdateSnapPoint.
void InventionPart::InitSnapPoint() {
    if (engine::Transform* own = transform().Find(SNAP_POINT_NAME)) {
        hasPredefinedSnapPoint = true;
        _snapPoint = &own->object();
    } else {
        hasPredefinedSnapPoint = false;
        _snapPoint = &SceneObject::Create(SNAP_POINT_NAME, &transform());
        UpdateSnapPoint();
        return;
    }
    _snapYOffset = float(transform().Position().y - _snapPoint->transform().Position().y);
}

void InventionPart::UpdateSnapPoint() {
    // A foot set by hand keeps its place, and so does the offset measured from it.
    if (hasPredefinedSnapPoint || !_snapPoint) return;
    const Vec3 p = transform().Position();
    _snapPoint->transform().SetPosition({p.x, GetLowestYOfRenderers(), p.z});
    // An origin at height 3 with the lowest point at 2.25 gives 0.75, which
    // GetSnappedGroundPosition adds to the ground height.
    _snapYOffset = float(p.y - _snapPoint->transform().Position().y);
}

} // namespace game
