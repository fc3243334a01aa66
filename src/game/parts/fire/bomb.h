#pragma once
/// A round iron bomb with a fuse. A flame, a blast or the laser on its fuse lights it; the fuse burns down
/// and the bomb blows up, throwing and lighting everything within its reach, other bombs too. Frozen while
/// its fuse burns, it is defused until the run stops.

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/invention/freeze_state.h"
#include "game/invention/ignition_type.h"
#include "game/parts/fire/explosion_picture.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class Bomb : public engine::Component {
public:
    void Describe(engine::Fields&) override {}

    /// Units: how far the blast reaches.
    static constexpr double EXPLOSION_RADIUS = 3.337;
    /// S after lighting before the fuse can no longer be lit again by its own collider.
    static constexpr float LIGHT_DELAY = 0.3f;

    /// Lights (true) or puts out (false) the fuse.
    void SetLit(bool lit);
    /// Ready again: fuse shown and out, the bomb shown.
    void Reset();
    void GrabSurroundingObjectsAndExplodeForceThem();
    bool IsLit() const { return _currentlyLit; }
    bool IsDefused() const { return _defused; }
    /// Its own fuse is heard.
    bool IsHissing() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnIgniteFire(engine::Transform* t, IgnitionType type);
    void OnStopInventionEvent() { Reset(); }
    void OnHitByLazer(InventionPart* part, engine::Collider* collider);
    void OnFreezeEvent(FreezeState state, InventionPart* part);
    void OnActiveStatus(bool active, InventionPart* part);
    /// Stops its own fuse and bang, and no other bomb's.
    void StopOwnSounds();
    engine::Routine ExplodeRoutine();
    /// Ends once the fuse's state machine is in the state of that name.
    engine::Routine AwaitAnimationState(std::string stateName);

    engine::Transform* _transform = nullptr;
    engine::SceneObject* _sceneObject = nullptr;
    bool _currentlyLit = false;
    /// Frozen while burning: no ignition lights it until it is reset.
    bool _defused = false;
    engine::Ref<InventionPart> _myInventionPart;
    engine::Ref<engine::Animator> _animator;
    ExplosionPicture _explosion;
    engine::Ref<engine::Collider> _fuseCollider;
    engine::Ref<engine::SceneObject> _fuseSceneObject;
    engine::Ref<engine::AudioSource> _fuseSound, _bangSound;
};

} // namespace game
