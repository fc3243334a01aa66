#pragma once
/// A jack-in-the-box: a box with a hinged lid and a man on a spring inside. While the part rests its spring
/// has no strength. The first bump from outside the box during a run gives it back: the man pushes the lid
/// open and springs up, and once he is high enough he scares: rings of sound, a boing and a laugh, and
/// every hero within `HERO_REACH` of him fires its power, once per hero per run. The lid cannot fall shut
/// again once it has opened: its hinge's lower limit follows the widest opening so far.
///
/// It sits on a side of the part ("Normal" or "Flipped", a child of the part) with the children "Box"
/// (a kinematic body, with "BoxSpringAnchor" where the spring is fixed), "Man" (a body on a spring joint
/// to the box, with the spring's picture "ManInABoxSpring") and "Lid" (a body on a hinge).

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Collider;
class HingeJoint;
class Rigidbody;
class SceneObject;
class SpringJoint;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class ManInABox : public engine::Component {
public:
    /// How high the man must rise above the spring's anchor to scare, world units.
    static constexpr double SCARE_RISE = 0.45;
    /// The spring's picture is drawn 1 / this tall, so that its height scale is the rise times this.
    static constexpr double SPRING_SCALE = 0.35;
    /// Heroes within this distance of the man fire their power, world units.
    static constexpr double HERO_REACH = 2.5;
    /// How long the rings of sound stay, s; the laugh comes this long after the boing, s.
    static constexpr double SOUND_RINGS_TIME = 2, LAUGH_DELAY = 0.5;

    void AddCollisionListeners();
    /// A contact from a collider outside the box releases the spring.
    void ReciveCollision(engine::Collider& other);
    void SetLidHingeMinimalLimit(float limit);
    void Scare();
    void ActivateHeroPowersInArea();
    void SfxEffectGraphics();
    void Reset();

    bool IsReleased() const;
    bool HasScared() const { return hasScared; }
    float LidLimit() const { return _lastLidLimit; }
    engine::SceneObject* AlarmEffect() const { return alarmEffect.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine ScareRoutine();
    void OnActiveStatus(bool active, InventionPart* part);
    double SpringScaleY() const;
    void SetSpringScaleY(double y);

    engine::Ref<engine::Rigidbody> springBody, lidBody;
    engine::Transform* _springAnchorTrans = nullptr;
    engine::Transform* _springTransform = nullptr;
    engine::Transform* _manTransform = nullptr;
    engine::Transform* _lidTransform = nullptr;
    engine::Ref<InventionPart> _myInventionPart;
    engine::Ref<engine::SpringJoint> springJoint;
    engine::Ref<engine::HingeJoint> _lidHinge;
    /// The lid hinge's limits as the template gives them; only the lower one moves.
    double _lidMinLimit = 0, _lidMaxLimit = 0;
    std::vector<engine::Ref<InventionPart>> affectedHeroes;
    bool hasScared = false;
    float originalSpringStrenght = 0;
    engine::Ref<engine::SceneObject> alarmEffect;
    float _lastLidLimit = 0;
    float _newLimit = 0;
};

} // namespace game
