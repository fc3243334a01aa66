/*
 * Turns finger drags of a rope piece into ropes and keeps the list of finished ones. A rope being
 * drawn lives in a map keyed by finger and moves to the list only when its second end ties;
 * hand-laid ropes are listed as they complete at start-up. The drag handlers feed the map: a move
 * starts the rope or picks a candidate end, and a release either ties that candidate or discards
 * the rope. The per-frame update draws listed ropes alone, so the drag handlers must draw the
 * unfinished ones themselves.
 */
#include "game/parts/ropes/rope_manager.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/effect_random.h"
#include "game/app/generic_touch.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/app/vantro_util.h"
#include "game/editor/invention_menu.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/ropes/attach_point.h"
#include "game/parts/ropes/manual_rope.h"
#include "game/parts/ropes/rope.h"

namespace game {

REGISTER_COMPONENT(RopeManager);

using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr const char* ROPE_TEMPLATE = "Parts/Rope";

} // namespace

// Does not check for duplicates: callers add a rope once, right after its AddAttachPoint has
// returned true.
void RopeManager::AddRope(Rope& rope) { _ropes.emplace_back(&rope); }

// Compares addresses and does nothing for a rope that is not listed, so a second removal of the
// same rope is harmless.
void RopeManager::RemoveRope(const Rope& rope) {
    const auto it =
        std::find_if(_ropes.begin(), _ropes.end(), [&](const engine::Ref<Rope>& r) { return r.Get() == &rope; });
    if (it != _ropes.end()) _ropes.erase(it);
}

// Counts ends rather than ropes: each comparison adds 0 or 1, so two ropes that share the point
// give 2. References whose rope is gone are skipped.
int RopeManager::CountRopesCurrentlyAttached(const AttachPoint& ap) const {
    int count = 0;
    for (const engine::Ref<Rope>& rope : _ropes)
        if (rope)
            for (const engine::Ref<AttachPoint>& end : rope->attachPoints) count += end.Get() == &ap;
    return count;
}

Rope* RopeManager::GetRopeFromAttachPoint(const AttachPoint& ap) const {
    for (const engine::Ref<Rope>& rope : _ropes)
        if (rope)
            for (const engine::Ref<AttachPoint>& end : rope->attachPoints)
                if (end.Get() == &ap) return rope.Get();
    return nullptr;
}

// Also gives null when the finger still has an entry but its rope has been destroyed, so callers
// need only the one test.
Rope* RopeManager::DrawingRope(int fingerId) const {
    const auto it = _fingerToRopeCreationMapping.find(fingerId);
    return it == _fingerToRopeCreationMapping.end() ? nullptr : it->second.Get();
}

void RopeManager::Start() {
    AddManualRopes();
    GameEventManager::startInventionEvent.Subscribe(this, &RopeManager::OnStartInventionEvent);
}

// Ropes in this map are not yet in the list, so nothing else would clear them away when a run
// begins. Destroying the component also runs the rope's own tear-down, which frees the end already
// tied.
void RopeManager::OnStartInventionEvent() {
    for (const auto& [finger, rope] : _fingerToRopeCreationMapping)
        if (Rope* drawn = rope.Get()) SceneObject::Destroy(drawn);
    _fingerToRopeCreationMapping.clear();
}

// The index advances only past a rope that stays. Removing entry 1 of 3 moves the old entry 2 into
// its place, and the next pass looks at index 1 again.
void RopeManager::Update() {
    for (size_t i = 0; i < _ropes.size();) {
        Rope* rope = _ropes[i].Get();
        if (!rope) {
            _ropes.erase(_ropes.begin() + long(i));
            continue;
        }
        if (rope->IsBeingDestroyed()) {
            // The rope's tear-down leaves the list by itself, so this usually finds nothing; it
            // makes sure the loop cannot meet the same entry again.
            RemoveRope(*rope);
            continue;
        }
        rope->Draw();
        ++i;
    }
}

void RopeManager::CheckForRopeCuts(SceneObject& cuttingObject) {
    // Walks by index because the test below can take a rope off the list, which would invalidate
    // iterators.
    for (size_t i = 0; i < _ropes.size(); ++i) {
        Rope* rope = _ropes[i].Get();
        if (rope && !rope->IsBeingDestroyed()) rope->CheckForCuts(cuttingObject);
    }
}

// Without a main camera the raw screen coordinates serve as the world position, at depth 0.
Vec3 RopeManager::TargetOf(const InventionPart& item, const GenericTouch& touch, double z) {
    const engine::Camera* camera = engine::Camera::Main();
    const Vec3 w = camera ? camera->ScreenToWorldPoint({touch.position.x, touch.position.y, z})
                          : Vec3(touch.position.x, touch.position.y, 0);
    return w + item.grabOffsetVector;
}

void RopeManager::PlayTieSound() {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::rope_completed, false, EffectRandom::Range(TIE_PITCH_LOW, TIE_PITCH_HIGH), TIE_VOLUME);
}

Rope& RopeManager::StartRope(AttachPoint& ap, InventionPart& iPartRope, int fingerId) {
    // The rope's look (width, colours, material) is its template's.
    SceneObject* ropeObject =
        engine::Templates::Instantiate(ROPE_TEMPLATE, InventionController::inventionPartsParent());
    // Without the template a bare object still gives a working rope component, though not the
    // template's look.
    if (!ropeObject) ropeObject = &SceneObject::Create("Rope", InventionController::inventionPartsParent());
    ropeObject->SetName("Rope");
    ropeObject->transform().SetLocalPosition(Vec3(0));
    Rope* made = ropeObject->GetComponent<Rope>();
    Rope& fresh = made ? *made : ropeObject->AddComponent<Rope>();
    PlayTieSound();
    // Init empties the ends, so it has to come before the first end is tied.
    fresh.Init();
    fresh.AddAttachPoint(&ap, false);
    _fingerToRopeCreationMapping[fingerId] = &fresh;
    if (auto* picture = iPartRope.object().GetComponentInChildren<engine::SpriteRenderer>(true))
        picture->SetEnabled(false);
    return fresh;
}

// Distances ignore depth. With the ends at x = 0 and x = 10 and the finger at x = 8, all at one
// height, they are 8 and 2, so the new rope is tied to the end at 0. On a tie the start is kept;
// if only one end is left, that one is used.
void RopeManager::SetupRopeForMoving(Rope& rope, InventionPart& iPartRope, const GenericTouch& touch, int fingerId) {
    AttachPoint* start = rope.startAttachPoint.Get();
    AttachPoint* end = rope.endAttachPoint.Get();
    const Vec3 finger = TargetOf(iPartRope, touch, InventionPart::DragPlaneDepth());
    AttachPoint* farther = start;
    if (start && end) {
        auto flat = [&](const AttachPoint& ap) {
            const Vec3 p = ap.transform().Position();
            return glm::length(engine::Vec2(p.x - finger.x, p.y - finger.y));
        };
        farther = flat(*end) > flat(*start) ? end : start;
    } else if (!start) {
        farther = end;
    }
    // Torn down now, not at the frame's end, so that the farther end is free to be tied again.
    rope.Destroy();
    // The farther point may have gone with its part; then no rope starts here, and the piece can
    // still start one at the next free point it crosses.
    if (farther && !farther->object().IsDestroyed()) StartRope(*farther, iPartRope, fingerId);
}

// False is also the normal answer for a first end, so it does not by itself mean failure. The rope
// is listed only by the call that completes it.
bool RopeManager::AddAttachpointToManualRope(Rope& rope, SceneObject* attachPointObject) {
    AttachPoint* ap = attachPointObject ? attachPointObject->GetComponent<AttachPoint>() : nullptr;
    if (!ap) {
        engine::Log::Warn("Quillomar: Editor ropes contains null connections, please corrent them to proceed.");
        return false;
    }
    ap->Init();
    if (!rope.AddAttachPoint(ap, true)) return false;
    AddRope(rope);
    return true;
}

void RopeManager::AddManualRopes() {
    engine::Transform* laid = transform().Find(MANUAL_ROPES);
    if (!laid) return;
    for (ManualRope* manual : laid->object().GetComponentsInChildren<ManualRope>(true)) {
        SceneObject& holder = manual->object();
        Rope* found = holder.GetComponent<Rope>();
        Rope& rope = found ? *found : holder.AddComponent<Rope>();
        // Init creates the part component, so the type can only be set after it.
        rope.Init();
        // A rope of the level's own: the player cannot pick it up and draw it again.
        if (InventionPart* part = rope.MyInventionPart()) part->type = InventionPartType::levelObject;
        bool complete = false;
        for (const engine::Ref<SceneObject>& end : manual->attachPoints)
            complete = AddAttachpointToManualRope(rope, end.Get()) || complete;
        if (complete) continue;
        engine::Log::Error("Quillomar: Faulty rope data entered in EditorRopes.");
        rope.Destroy();
    }
}

// The candidate is dropped when the ray meets nothing or a used point. Hitting a rope's cut
// trigger leaves it as it was.
void RopeManager::OnMovedTouchOverInventionArea(InventionPart& iPartRope, InventionMenu&, const GenericTouch& touch,
                                                int fingerId, double z) {
    const Vec3 target = TargetOf(iPartRope, touch, z);
    iPartRope.transform().SetPosition(target);
    Rope* rope = DrawingRope(fingerId);

    engine::Transform* node = nullptr;
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y});
        node = VantroUtil::GetTransformClosestToHitPoint(
            engine::Physics::RaycastAll(ray, RAY_LENGTH, InventionController::ropeMask, true));
    }
    if (node) {
        AttachPoint* ap = node->object().GetComponent<AttachPoint>();
        if (!ap) {
            // The rope layer also holds ropes' cut triggers; only attach points tie.
            if (!node->object().GetComponentInParent<Rope>())
                engine::Log::Warn("Quillomar: RopeRaycast hit object that was not an attachPoint: {}",
                                  node->object().Name());
        } else if (rope) {
            if (ap->isUsed) {
                rope->RemovePotentialPoint(false);
            } else if (rope->startAttachPoint && Rope::IsAllowConnection(*ap, *rope->startAttachPoint)) {
                // Acts only on a change of point, so resting on one candidate does not remove and
                // add it at every move. The old one is released before the new one is set.
                if (rope->potentialPoint.Get() != ap) {
                    rope->RemovePotentialPoint(false);
                    rope->AddPotentialPoint(ap);
                }
            }
        } else if (!ap->isUsed) {
            rope = &StartRope(*ap, iPartRope, fingerId);
        }
    } else if (rope) {
        rope->RemovePotentialPoint(false);
    }
    if (rope) {
        // The strip snaps to the candidate while there is one, which shows where a release would
        // tie it.
        const AttachPoint* candidate = rope->potentialPoint.Get();
        rope->Draw(candidate ? candidate->transform().Position() : target);
    }
}

// A resting finger casts no ray and keeps its candidate; the strip is only drawn again.
void RopeManager::OnStationaryTouchOverInventionArea(InventionPart& iPartRope, const GenericTouch& touch, int fingerId,
                                                     double z) {
    Rope* rope = DrawingRope(fingerId);
    if (!rope) return;
    const AttachPoint* candidate = rope->potentialPoint.Get();
    rope->Draw(candidate ? candidate->transform().Position() : TargetOf(iPartRope, touch, z));
}

void RopeManager::OnMovedTouchOverMenu(InventionPart& iPartRope, InventionMenu&, const GenericTouch& touch,
                                       int fingerId, double z) {
    const Vec3 target = TargetOf(iPartRope, touch, z);
    iPartRope.transform().SetPosition(target);
    if (Rope* rope = DrawingRope(fingerId)) rope->Draw(target);
}

// Only a successful tie uses up the piece. Each other outcome, including a finger that never
// started a rope, falls through to the end, where the tray count goes up by 1 if `increment` is
// set.
void RopeManager::OnRelease(InventionPart& iPart, InventionMenu& iMenu, int fingerId, bool increment) {
    if (Rope* rope = DrawingRope(fingerId)) {
        AttachPoint* candidate = rope->potentialPoint.Get();
        // The point was free when it became the candidate, but another finger's rope may have
        // taken it since.
        if (!candidate || candidate->isUsed) {
            SceneObject::Destroy(rope);
        } else {
            // Cleared first, so that the point is not both candidate and end of the same rope.
            rope->potentialPoint = nullptr;
            if (rope->AddAttachPoint(candidate, false)) {
                PlayTieSound();
                AddRope(*rope);
                iMenu.RemoveFingerMapping(fingerId);
                _fingerToRopeCreationMapping.erase(fingerId);
                SceneObject::Destroy(&iPart.object());
                return;
            }
            SceneObject::Destroy(rope);
        }
    }
    // Erasing a finger that has no entry does nothing, so this is fine for a piece that never
    // began a rope.
    _fingerToRopeCreationMapping.erase(fingerId);
    if (increment) iMenu.ValidateAndUpdateItemAmount(iPart.object().Name(), 1, false);
    SceneObject::Destroy(&iPart.object());
}

} // namespace game
