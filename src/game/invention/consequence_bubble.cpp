/*
 * Hangs a bubble on a trigger part, fills its slot with an icon and later lowers and destroys it.
 * Filling starts by hanging the bubble again, so mirroring follows the part's present place on the
 * screen; the icon is then chosen from the stored consequence and the part's own pre-picked one.
 * Removal runs as a timed routine that shares the `isInterupted` flag with whoever shows the
 * bubble. The mirror object is created here and owned by the bubble, so removal destroys both.
 */
#include "game/invention/consequence_bubble.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

#include <cmath>
#include <string>
#include <vector>

namespace game {

REGISTER_COMPONENT(ConsequenceBubble);

using engine::SceneObject;
using engine::Vec3;

namespace {

// `MakeIcon` appends a bare object name to these paths, so both must keep their closing slash.
constexpr const char* ICON_PATH = "PartIcons/";
constexpr const char* SPECIAL_ICON_PATH = "PartIcons/SpecialConsequences/";

SceneObject* InstantiateIfKnown(const std::string& resource) {
    return engine::Templates::Exists(resource) ? engine::Templates::Instantiate(resource) : nullptr;
}

// Searches depth first and tests an object before its children, so a parent wins over a descendant
// of the same name, and a whole branch is searched before the next sibling.
SceneObject* FindInTree(SceneObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (engine::Transform* child : root.transform().Children())
        if (SceneObject* found = FindInTree(child->object(), name)) return found;
    return nullptr;
}

void SetLayerOnTree(SceneObject& root, int layer) {
    root.SetLayer(layer);
    for (engine::Transform* child : root.transform().Children()) SetLayerOnTree(child->object(), layer);
}

} // namespace

// A bubble that was filled before its first frame is already hung, and is not hung a second time
// here.
void ConsequenceBubble::Start() {
    if (!inited) SetUp();
}

// Only stores the reference; the icon on show stays as it is until
// `SetConsequenceInConsequenceBubble` runs.
SceneObject* ConsequenceBubble::SetPickedConsequence(SceneObject* consequence) {
    pickedConsequence = consequence;
    return consequence;
}

// Can run many times: the mirror and the animator are kept from the first run, while the anchor,
// pose and mirroring are worked out afresh. Without a part it returns early and leaves `inited`
// false, so `Start` can still try again.
void ConsequenceBubble::SetUp() {
    SceneObject* part = inventionPartParent.Get();
    if (!part) {
        engine::Log::Warn("ConsequenceBubble has no part to hang from: {}", object().Name());
        return;
    }
    // One mirror object for the bubble's whole life: setting up again only re-hangs it.
    if (!mirrorScale) mirrorScale = &SceneObject::Create(MIRROR);
    if (!_animator) _animator = GetComponentInChildren<engine::Animator>(true);
    // Hanging the bubble also raises it, so filling it with an icon needs no separate
    // `Show(true)`.
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(UP_PARAMETER, true);

    engine::Transform* anchor = part->transform().Find(ANCHOR);
    consequenseBubblePosition = anchor ? &anchor->object() : part;
    inventionPart = part->GetComponent<InventionPart>();

    // Upright whichever way the part is turned.
    engine::Transform& mirror = mirrorScale->transform();
    const Vec3 at = consequenseBubblePosition->transform().Position();
    const engine::Quat upright{1, 0, 0, 0};
    // Both objects are placed while they have no parent, so that no turn or scale of the part
    // enters their pose. They are then linked from the top down: the mirror to the anchor, the
    // bubble to the mirror.
    mirror.SetParent(nullptr);
    mirror.SetPositionAndRotation(at, upright);
    transform().SetParent(nullptr);
    transform().SetPositionAndRotation(at, upright);
    mirror.SetParent(&consequenseBubblePosition->transform());
    transform().SetParent(&mirror);
    // The bubble leans toward the middle of the screen: mirrored on the left half, as it is on the right.
    Vec3 scale = mirror.LocalScale();
    // The sign is put on the absolute value because the mirror may still be flipped from an
    // earlier run: -1 on the left half becomes 1 and then -1 again. Multiplying the signed value
    // would flip the bubble at each set-up.
    scale.x = std::abs(scale.x) * (IsOnLeftHalf() ? -1 : 1);
    mirror.SetLocalScale(scale);
    inited = true;
}

// Compares screen pixels with the middle of the camera's own view, which need not start at 0: a
// view from x = 200 that is 800 wide has its middle at 600, so 599 is left and 600 is right.
// Without a main camera the answer is right, which means no mirroring.
bool ConsequenceBubble::IsOnLeftHalf() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Rect area = camera->View().pixelRect;
    return camera->WorldToScreenPoint(transform().Position()).x < area.x + area.width * 0.5;
}

// Picks the icon in order: the question mark when nothing is picked, then the part's pre-picked
// consequence, then the picked object's name. A picked object called Ball asks for
// "PartIcons/Ball". The result is a new object that the caller must place or destroy, or null when
// no such resource exists.
SceneObject* ConsequenceBubble::MakeIcon() const {
    SceneObject* picked = pickedConsequence.Get();
    if (!picked) return InstantiateIfKnown(QUESTION_MARK);
    const std::string name = SceneObject::WithoutCloneSuffix(picked->Name());
    const InventionPart* part = inventionPart.Get();
    if (part && part->prePickedConsequence) {
        SceneObject* fixed = part->prePickedConsequence.Get();
        // A pre-picked consequence that is not an invention part is not looked up by name; the
        // picked object itself is copied as the icon.
        if (!fixed->GetComponent<InventionPart>()) return &SceneObject::Clone(*picked);
        const std::string fixedName = SceneObject::WithoutCloneSuffix(fixed->Name());
        if (SceneObject* icon = InstantiateIfKnown(ICON_PATH + fixedName)) return icon;
        return InstantiateIfKnown(SPECIAL_ICON_PATH + fixedName);
    }
    // A gift's consequence is already the invisible icon of what it holds, named after it.
    return InstantiateIfKnown(ICON_PATH + name);
}

void ConsequenceBubble::SetConsequenceInConsequenceBubble() {
    SetUp();
    SceneObject* icon = MakeIcon();
    // Returning before the slot is touched leaves the earlier icon in place when there is no new
    // one.
    if (!icon) return;
    SceneObject* slot = GetTransformInMeObjectCalled(ITEM_SLOT);
    if (!slot) {
        engine::Log::Warn("ConsequenceBubble without {}", ITEM_SLOT);
        // The icon already exists in the scene at this point, so it is destroyed rather than left
        // behind without a parent.
        SceneObject::Destroy(icon);
        return;
    }
    // The icon shown before goes; destruction waits for the frame's end, so take it out of the slot now.
    for (engine::Transform* old : std::vector<engine::Transform*>(slot->transform().Children())) {
        old->SetParent(nullptr);
        SceneObject::Destroy(&old->object());
    }
    // The scale is read before the icon gets its new parent and written back at the end, so the
    // icon keeps its own size within the slot; only the sign of x may change.
    Vec3 scale = icon->transform().LocalScale();
    icon->transform().SetParent(&slot->transform(), false);
    icon->transform().SetLocalPosition(Vec3(0));
    icon->transform().SetLocalRotation({1, 0, 0, 0});
    // A mirrored bubble mirrors its icon once more, so that the icon reads the right way round.
    scale.x = std::abs(scale.x) * (IsOnLeftHalf() ? -1 : 1);
    icon->transform().SetLocalScale(scale);

    // Display only: drawn with the interface, above the bubble, touched and hit by nothing.
    SetLayerOnTree(*icon, InventionController::guiLayer);
    for (engine::Renderer* renderer : icon->GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->SetEnabled(true);
        // Adds to each order instead of replacing it, so the icon's pieces keep their order among
        // themselves: 0 and 3 become 4010 and 4013.
        renderer->sortingOrder += ICON_SORT_ORDER;
    }
    // Removed at once and not at the frame's end, so that the icon cannot be touched or collide in
    // the meantime.
    for (engine::Collider* collider : icon->GetComponentsInChildren<engine::Collider>(true))
        SceneObject::DestroyImmediate(collider);
    for (engine::Rigidbody* body : icon->GetComponentsInChildren<engine::Rigidbody>(true))
        SceneObject::DestroyImmediate(body);
}

// Skips children already marked for destruction, which can stay in the tree until the frame ends.
SceneObject* ConsequenceBubble::Icon() const {
    SceneObject* slot = GetTransformInMeObjectCalled(ITEM_SLOT);
    if (!slot) return nullptr;
    for (engine::Transform* child : slot->transform().Children())
        if (!child->object().IsDestroyed()) return &child->object();
    return nullptr;
}

void ConsequenceBubble::Show(bool show) {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(UP_PARAMETER, show);
}

// Reads the animator's parameter, not the movement: it turns false as soon as lowering is asked
// for, while the bubble is still on its way down. Without an animator it is false.
bool ConsequenceBubble::IsShowing() const {
    const engine::Animator* animator = _animator.Get();
    return animator && animator->GetBool(UP_PARAMETER);
}

// Stopping the pending routine first restarts the countdown: a request for 2 s made 1 s into an
// earlier one removes the bubble 2 s from now.
void ConsequenceBubble::DestroyBubbleAfterAWhileIfNotInterrupted(float destroyTime) {
    StopRoutine(REMOVAL_ROUTINE);
    StartRoutine(REMOVAL_ROUTINE, RemoveAfter(destroyTime));
}

engine::Routine ConsequenceBubble::RemoveAfter(float destroyTime) {
    // Clears an interruption left from an earlier showing, which would otherwise cancel this
    // removal too. Only a call to `Interupt(true)` after this point counts.
    isInterupted = false;
    co_await engine::Seconds(destroyTime);
    if (isInterupted) {
        engine::Log::Info("was interupted");
        co_return;
    }
    Show(false);
    co_await engine::Seconds(LOWER_TIME);
    // Checked again because the bubble may be shown during the lowering. The routine does not
    // raise it again itself; that is left to the caller's `Show(true)`.
    if (isInterupted) co_return;
    // The mirror goes as well, since it was made for this bubble alone.
    if (SceneObject* mirror = mirrorScale.Get()) SceneObject::Destroy(mirror);
    SceneObject::Destroy(&object());
}

SceneObject* ConsequenceBubble::GetTransformInMeObjectCalled(std::string_view name) const {
    return FindInTree(object(), name);
}

} // namespace game
