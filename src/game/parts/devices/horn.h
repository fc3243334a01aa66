#pragma once
/// A squeeze horn. When something bumps its rubber bulb ("Honker") the bulb squeezes, and one physics
/// step later the horn honks: a toot, a puff from its bell, rings of sound, and a blast that pushes the
/// light parts in front of its mouth away (and turns pinned ones that turn in wind). Heroes in front of
/// it take the honk as their signal (`GameEventManager::hornBlownEvent`). The bulb stays squeezed while
/// something still presses it; a new honk needs a release first.
///
/// It sits on a child of the part, with the bulb, "EffectPoint" (the bell's mouth, with "HornParticles")
/// and both drawn sides below it, and an animator whose bool "Squeeze" squashes the bulb.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <vector>

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
class SphereCollider;
class Transform;
struct Contact;
} // namespace engine

namespace game {

class InventionPart;

class Horn : public engine::Component {
public:
    /// Heroes within this x-y distance in front of the horn react to its honk, world units.
    static constexpr float HORN_EFFECT_DISTANCE = 7;
    /// The push strength: the impulse, N*s, is 2 × this × (1 - d / 4) at a distance d from the mouth.
    static constexpr float HORN_FORCE = 3.0f;
    /// Whether `entry` is in `list`.
    static bool IsInList(int entry, const std::vector<int>& list) {
        return std::find(list.begin(), list.end(), entry) != list.end();
    }
    /// How long a honk lasts before the bulb may be tested for release, s.
    static constexpr double HONK_TIME = 0.4;
    /// How long the rings of sound stay, s.
    static constexpr double HONK_EFFECT_TIME = 1;
    /// The blast: a sphere of this radius, swept along the view axis this far in front of the horn.
    static constexpr double BLAST_RADIUS = 2, BLAST_REACH = 3.2;

    /// A contact on the bulb: squeezes it and honks, unless it is squeezed already.
    void OnHonkerCollisionEnter(const engine::Contact& contact);
    void Honk();
    void HonkPhysics();
    /// Whether anything but the horn itself presses the bulb.
    bool SphereCastForCollision() const;
    void Reset();

    bool IsSqueezed() const { return _squeeze; }
    bool IsTriggering() const { return _isTriggering; }
    engine::SceneObject* HonkEffect() const { return honkEffect.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine TriggeredRoutine();
    bool IsFlipped() const;
    void SetSqueeze(bool squeeze);
    /// The bell's mouth on the side on show: the effect point mirrors with the part.
    void FaceEffectPoint();
    void OnStartInvention() {}
    void OnStopInvention();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SceneObject> _honkerTrans;
    engine::Ref<engine::SphereCollider> _honkerCollider;
    engine::Ref<engine::SceneObject> _effectPointTransform;
    engine::Ref<engine::ParticleSystem> _hornParticles;
    engine::Ref<InventionPart> _myInventionPart;
    engine::Ref<engine::SceneObject> honkEffect;
    uint32_t _excludeMask = 0;
    float _rayRadius = 0;
    /// Depth of the release test, world units.
    float _rayDepth = 1;
    int _framesSinceLastCheck = 0;
    /// The release test runs on every sixth counted frame.
    int _checkInterval = 5;
    bool _isTriggering = false, _squeeze = false, _isColliding = false;
};

} // namespace game
