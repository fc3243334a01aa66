#pragma once
/// An egg that breaks when it lands hard or is hit by something heavy or fast: its shell splits into two
/// halves that fall apart ("1" and "2") and the yolk ("3") drops out and rolls. A rope tied to it lets go,
/// and a broken egg no longer counts for a goal. On a soft surface (tagged "Soft") it never breaks. The
/// run stop makes it whole again.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
class SceneObject;
} // namespace engine

namespace game {

class AttachPoint;
class CollisionAudio;
class InventionPart;
class Rope;

class Egg : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// How hard a landing breaks it: squared speed (units²/s²) times how straight it hits. From 70 a fall
    /// of about 3.6 units breaks it head-on; a part hitting it breaks it at half that, counting 1.5 per kg.
    float crashVelocity = 70;

    bool HasCrashed() const { return crashed; }
    /// The break: shells loose, yolk out, rope let go.
    void Crash();

protected:
    void Start() override;
    void Update() override;
    void OnContactBegan(const engine::Contact& contact) override;

private:
    struct Piece {
        engine::Ref<engine::SceneObject> object;
        engine::Vec3 position{0}, scale{1};
        engine::Quat rotation{1, 0, 0, 0};
    };
    void OnStopInventionEvent();
    void OnAddedRopePhysicsEvent(Rope* rope, AttachPoint* start, AttachPoint* end);
    void OnRemovedRopePhysicsEvent(Rope* rope, AttachPoint* start, AttachPoint* end);
    void Reset();
    engine::Rigidbody& AddPieceBody(Piece& piece);

    engine::Vec3 averageVelocity{0};
    engine::Ref<engine::Rigidbody> _rigidbody;
    Piece child1, child2, child3;
    bool crashed = false;
    engine::Ref<CollisionAudio> ca_yolk, ca_shell1, ca_shell2;
    engine::Ref<AttachPoint> _myAttachpoint;
    engine::Ref<Rope> _attachedRope;
    engine::Ref<InventionPart> _myInventionPart;
};

} // namespace game
