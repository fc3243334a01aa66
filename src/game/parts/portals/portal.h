#pragma once
/// The round gate that a teleport hero opens during a run. A loose part that touches an open portal is
/// drawn into it, shrinking, and comes out of the first other open portal that is free, at full size and
/// as fast as it went in. With no free exit it leaves play until the run stops.
///
/// Its template, "Effects/Portal", has the trigger colliders that catch what enters, a child "Graphics"
/// (the gate, shown while the portal is open) and a child "PortalBlockedEffect" (puffs that tell the
/// player there is no room for a portal here). Its hero makes it, owns it and opens and closes it:
///
///     portal->SetOwner(hero);     // the portal stands where the hero says (`GetPortalEffectPosition`)
///     portal->SetEnabled(true);   // moves there and opens

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "game/parts/portals/portal_owner.h"

#include <array>
#include <concepts>
#include <vector>

namespace engine {
class Collider;
class ParticleSystem;
class SceneObject;
} // namespace engine

namespace game {

class InventionPart;

class Portal : public engine::Component {
public:
    /// The portals of the current run, in the order they registered as it started.
    static std::vector<engine::Ref<Portal>>& LevelPortals() { return levelPortals; }

    engine::Vec3 Position() const;
    bool IsEnabled() const { return isEnabled; }
    /// Opens or closes the portal; an opening portal moves to its hero first.
    void SetEnabled(bool isEnable);
    /// Moves the portal to where its hero says, when it has a hero.
    void UpdatePosition();
    /// The hero that owns the portal: a component on the hero's part that says where the portal opens.
    template <typename Owner>
    requires std::derived_from<Owner, engine::Component> && std::derived_from<Owner, PortalOwner>
    void SetOwner(Owner* hero) {
        _owner = hero;
        _ownerPoint = hero;
    }
    engine::Component* Owner() const { return _owner.Get(); }

    /// Something solid that no portal can move is in the way.
    bool IsPortalCreationBlocked();
    /// Another open portal is too close, in the picture's plane.
    bool IsOverlappingAnotherPortal() const;
    /// Anything solid of another part is in the way: nothing can come out here now.
    bool IsPortalBlocked();
    void ShowPortalBlockedEffect();
    /// The first other open portal that is free, marked as in use; none when there is none.
    Portal* GetExitPortal();
    /// Whether a movable body of `iPart` is still within `portal`'s mouth.
    bool IsPortalContainsInventionPart(const Portal& portal, const InventionPart& iPart);
    bool IsInventionPartTeleportingFromOtherPortal(const InventionPart& iPart) const;
    bool IsUsedAsExit() const { return isUsedAsExit; }

    /// A collider that a portal may take: solid, on a part layer, on a body that moves, and no portal.
    static bool IsValidTeleportationCollider(const engine::Collider& other);

    void OnTriggerEntered(engine::Collider& other) override { Enter(other); }
    void OnTriggerStayed(engine::Collider& other) override { Enter(other); }

    /// How long a part takes to be drawn in, s.
    static constexpr double ANIMATION_TIME = 0.2;
    /// The radius of the portal's sweeps, and half the least distance between two open portals.
    static constexpr double PORTAL_RADIUS = 1.1;
    /// The sweep that tells whether anything blocks the way out.
    static constexpr double BLOCKED_RADIUS = 0.8;
    /// How small a part gets as it disappears, of its own size.
    static constexpr double SHRUNK_SCALE = 0.05;
    /// Only the first this many things that a sweep meets are looked at.
    static constexpr int MAX_NR_OF_HIT_COLLIDERS = 10;
    static constexpr const char* PORTAL_TAG = "Portal";

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Enter(engine::Collider& other);
    void OnStartInvention();
    void OnStopInvention();
    /// The sweep through the portal along the view axis, at most `MAX_NR_OF_HIT_COLLIDERS` hits.
    std::vector<engine::RaycastHit> Sweep(const engine::Vec3& centre, double radius);
    /// A solid hit of another part than the portal's own (and, with `onlyUnteleportable`, one that no
    /// portal can move).
    bool IsBlockedBy(const std::vector<engine::RaycastHit>& hits, bool onlyUnteleportable) const;
    InventionPart* OwnPart() const;
    engine::Routine TeleportRoutine(engine::Ref<InventionPart> part);

    static inline std::vector<engine::Ref<Portal>> levelPortals;

    bool isEnabled = true;
    engine::Ref<engine::SceneObject> _graphics;
    engine::Ref<engine::Component> _owner;
    const PortalOwner* _ownerPoint = nullptr; // the same object as `_owner`, read only while it lives
    engine::Ref<engine::ParticleSystem> _portalBlockedEffect;
    bool isUsedAsExit = false;
    engine::Ref<InventionPart> _myInventionPart;
};

} // namespace game
