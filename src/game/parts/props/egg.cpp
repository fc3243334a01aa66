/*
 * Takes the egg between whole and broken. Start records the pose of each piece, Update keeps a
 * recent average velocity, and OnContactBegan hands that to BreakingImpact and calls Crash at the
 * first hard contact that counts as a break. Crash gives the pieces bodies and sounds of their own
 * and stills the egg's body; Reset, at a run stop, takes these away and puts the recorded poses
 * back. The rope events keep `_attachedRope` current, so that both know which rope to let go or
 * take back.
 */
#include "game/parts/props/egg.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/parts/props/breaking_impact.h"
#include "game/parts/props/collision_audio.h"
#include "game/parts/ropes/attach_point.h"
#include "game/parts/ropes/rope.h"

namespace game {

using engine::Vec3;

REGISTER_COMPONENT(Egg);

namespace {
/// The pieces of a broken egg move in the picture's plane only.
constexpr int IN_PLANE = engine::FREEZE_POSITION_Z | engine::FREEZE_ROTATION_X | engine::FREEZE_ROTATION_Y;
/// The yolk rolls to a stop rather than spinning on.
constexpr double YOLK_ANGULAR_DRAG = 3;
/// At the break the pieces fly apart a little, so that a child sees the egg split: the upper shell hops up
/// and away, the lower one slides the other way and the yolk rolls out (units/s, and rad/s for the spin).
const Vec3 TOP_SHELL_SPREAD{-1.2, 1.6, 0}, BOTTOM_SHELL_SPREAD{0.9, 0.2, 0}, YOLK_SPREAD{0.4, 0.8, 0};
constexpr double TOP_SHELL_SPIN = 5;
/// Each egg cracks a little differently: the sound's pitch is drawn from this range.
constexpr float PITCH_LOW = 0.9f, PITCH_HIGH = 1.2f;

// A null point is passed over, so callers can hand on what a Ref gives without a test.
void SetKnot(AttachPoint* point, bool show) {
    if (point) point->SetShowKnot(show);
}
} // namespace

void Egg::Describe(engine::Fields& fields) { fields("crashVelocity", crashVelocity); }

void Egg::Start() {
    _rigidbody = GetComponent<engine::Rigidbody>();
    Piece* pieces[] = {&child1, &child2, &child3};
    const char* names[] = {"1", "2", "3"};
    // A child that is not found leaves its piece's object empty; Crash and Reset test for that and
    // skip the piece.
    for (int i = 0; i < 3; ++i)
        if (engine::Transform* t = transform().Find(names[i])) {
            pieces[i]->object = &t->object();
            pieces[i]->position = t->LocalPosition();
            pieces[i]->scale = t->LocalScale();
            pieces[i]->rotation = t->LocalRotation();
        }
    _myAttachpoint = object().GetComponentInChildren<AttachPoint>(true);
    if (engine::SceneObject* yolk = child3.object.Get())
        if (auto* renderer = yolk->GetComponentInChildren<engine::SpriteRenderer>(true))
            renderer->SetEnabled(false); // inside the whole egg
    GameEventManager::stopInventionEvent.Subscribe(this, &Egg::OnStopInventionEvent);
    GameEventManager::addedRopePhysicsEvent.Subscribe(this, &Egg::OnAddedRopePhysicsEvent);
    GameEventManager::removedRopePhysicsEvent.Subscribe(this, &Egg::OnRemovedRopePhysicsEvent);
    _myInventionPart = GetComponent<InventionPart>();
}

// The event tells of ropes anywhere, so only one with an end on this egg's point is kept. The
// point itself is tested first, because a missing one would equal a null end.
void Egg::OnAddedRopePhysicsEvent(Rope* rope, AttachPoint* start, AttachPoint* end) {
    if (_myAttachpoint && (start == _myAttachpoint.Get() || end == _myAttachpoint.Get())) _attachedRope = rope;
}

void Egg::OnRemovedRopePhysicsEvent(Rope*, AttachPoint* start, AttachPoint* end) {
    if (_myAttachpoint && (start == _myAttachpoint.Get() || end == _myAttachpoint.Get())) _attachedRope = nullptr;
}

// Runs at a stop whether or not the egg broke. Reset shows the knot only for a remembered rope;
// here it is shown for any point in use.
void Egg::OnStopInventionEvent() {
    Reset();
    if (AttachPoint* point = _myAttachpoint.Get(); point && point->isUsed) point->SetShowKnot(true);
}

void Egg::Reset() {
    if (_myInventionPart)
        if (InventionPartCapabilities* caps = _myInventionPart->GetInventionPartCapabilitys()) {
            caps->isFreezable = true;
            caps->isTeleportable = true;
        }
    crashed = false;
    for (Piece* piece : {&child1, &child2, &child3}) {
        if (!piece->object) continue;
        engine::Transform* t = &piece->object->transform();
        // At once: a body left for the end of the frame would take one more step and move its piece.
        if (auto* body = t->object().GetComponent<engine::Rigidbody>()) engine::SceneObject::DestroyImmediate(body);
        t->SetLocalPose(piece->position, piece->rotation, piece->scale);
    }
    if (engine::SceneObject* yolk = child3.object.Get())
        if (auto* renderer = yolk->GetComponentInChildren<engine::SpriteRenderer>(true)) renderer->SetEnabled(false);
    // Crash adds new sounds at each break, so any left here would double up on the piece at the
    // next one.
    for (engine::Ref<CollisionAudio>* audio : {&ca_yolk, &ca_shell1, &ca_shell2}) {
        if (CollisionAudio* a = audio->Get()) engine::SceneObject::DestroyImmediate(a);
        *audio = nullptr;
    }
    // Undoes what Crash did to the rope, if one is still remembered.
    if (Rope* rope = _attachedRope.Get()) {
        SetKnot(_myAttachpoint.Get(), true);
        rope->SetEnabled(true);
    }
    // Keeps the last run's speed from counting in a contact that comes before the next Update.
    averageVelocity = Vec3(0);
}

// The velocity is stored once a frame, so a contact is judged by the latest stored average and not
// by a speed read at the moment of the hit.
void Egg::Update() {
    if (!InventionController::isInventionRunning || !_myInventionPart) return;
    const engine::Vec2 v = _myInventionPart->AverageVelocity();
    averageVelocity = {v.x, v.y, 0};
}

void Egg::OnContactBegan(const engine::Contact& contact) {
    if (!InventionController::isInventionRunning || crashed || !_myInventionPart || _myInventionPart->IsFrozen())
        return;
    // One hard point that breaks the egg is enough; the return keeps the points after it from
    // calling Crash again.
    for (const engine::ContactPoint& point : contact.points) {
        if (!IsHardContact(point)) continue;
        if (BreakingImpact(point, averageVelocity, crashVelocity, transform())) {
            Crash();
            return;
        }
    }
}

// The caller must have checked that the piece has an object. The constraints leave movement in x
// and y and spin about z.
engine::Rigidbody& Egg::AddPieceBody(Piece& piece) {
    engine::Rigidbody& body = piece.object->AddComponent<engine::Rigidbody>();
    body.constraints = IN_PLANE;
    return body;
}

// Must run at most once between two resets, as each call adds another body and sound to the
// pieces; OnContactBegan tests `crashed` for this.
void Egg::Crash() {
    if (_myInventionPart)
        if (InventionPartCapabilities* caps = _myInventionPart->GetInventionPartCapabilitys()) {
            caps->isTeleportable = false;
            caps->isFreezable = false;
        }
    crashed = true;
    // The halves leave the way the egg was turned: "away" is along its own axes.
    const auto spread = [this](const Vec3& local) { return transform().TransformDirection(local); };
    if (child1.object) {
        engine::Rigidbody& shell = AddPieceBody(child1);
        // On an egg turned half round about z, the spread (-1.2, 1.6) leaves as (1.2, -1.6).
        shell.SetVelocity(spread(TOP_SHELL_SPREAD));
        shell.SetAngularVelocity({0, 0, TOP_SHELL_SPIN});
    }
    if (child2.object) AddPieceBody(child2).SetVelocity(spread(BOTTOM_SHELL_SPREAD));
    const auto addAudio = [](Piece& piece, CollisionAudio::CollisionSoundType type) -> CollisionAudio* {
        if (!piece.object) return nullptr;
        CollisionAudio& audio = piece.object->AddComponent<CollisionAudio>();
        audio.type = type;
        return &audio;
    };
    // The three sounds are remembered so that Reset can remove exactly these; a missing piece
    // gives null.
    ca_yolk = addAudio(child3, CollisionAudio::CollisionSoundType::egg_yolk);
    ca_shell1 = addAudio(child1, CollisionAudio::CollisionSoundType::egg_shell);
    ca_shell2 = addAudio(child2, CollisionAudio::CollisionSoundType::egg_shell);
    if (child3.object) {
        if (auto* renderer = child3.object->GetComponentInChildren<engine::SpriteRenderer>(true))
            renderer->SetEnabled(true);
        engine::Rigidbody& yolk = AddPieceBody(child3);
        yolk.angularDrag = YOLK_ANGULAR_DRAG;
        yolk.SetVelocity(spread(YOLK_SPREAD));
    }
    // The egg's own body stops where it broke and, being kinematic, no longer answers to forces,
    // while the pieces move on with their own bodies.
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
        body->isKinematic = true;
    }
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::egg_break, false, EffectRandom::Range(PITCH_LOW, PITCH_HIGH));
    // `_attachedRope` stays set here, since Reset needs it to switch the rope on again.
    if (Rope* rope = _attachedRope.Get()) {
        SetKnot(_myAttachpoint.Get(), false);
        rope->SetEnabled(false);
    }
}

} // namespace game
