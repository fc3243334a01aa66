#pragma once
/// One band of a conveyor belt: a surface that, during a run, carries the bodies touching it at a quarter
/// of the conveyor wheel's spin. A band is the top band or the bottom band by its own angle: it is on
/// top when it points between 269 and 91 degrees. The top band carries things the way its surface runs
/// and then slows them a little (unless it runs fast the other way); the bottom band carries only what
/// presses up into it, and balloons, and leaves a jumping hero to hop off it. A running hero that has
/// been set off is left alone (it drives the belt itself, through `DistributeSpeed`); one that has not
/// is carried like a crate.
///
/// It sits on a kinematic body of its own, so that it hears its contacts.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
class Transform;
struct Contact;
} // namespace engine

namespace game {

class ConveyorBelt;

class ConveyorBand : public engine::Component {
public:
    /// The band's speed, the conveyor wheel's spin about z, rad/s.
    float speed = 0;
    ConveyorBelt* conveyorBelt = nullptr;

    /// Share of the band's speed given to what it carries.
    static constexpr double CARRY = 0.25;
    /// What a vertical band lifts with, as a share of its speed.
    static constexpr double VERTICAL_CARRY = 0.5;
    /// Spin below which a carried body gets a turn too, rad/s.
    static constexpr double MIN_SPIN = 0.3;
    /// The top band slows what it carries to this share of its speed, each step...
    static constexpr double TOP_DAMPING = 0.9;
    /// ...unless it runs at this speed or faster the other way.
    static constexpr double TOP_DAMPING_LIMIT = -0.337;

    /// A running hero drives the conveyor from this band; called while it runs on it.
    void DistributeSpeed(float direction, float runSpeed);
    void UnDistributeSpeed();
    bool IsTop() const;
    bool IsVertical() const;
    bool IsMirrorVertical() const;
    void SetSpeed(float speedFromOtherSource) { speed = speedFromOtherSource; }
    /// Gives `rb` the carry along `originalDir` when it is slower, and a turn when it spins slower.
    void SetVelocityOnObject(const engine::Vec3& oVelo, const engine::Vec3& nVelo, const engine::Vec3& oAngVelo,
                             const engine::Vec3& nAngVelo, engine::Rigidbody& rb, double originalDir);

protected:
    void Start() override;
    void OnContactBegan(const engine::Contact& contact) override { Carry(contact); }
    void OnContactStayed(const engine::Contact& contact) override { Carry(contact); }

private:
    void Carry(const engine::Contact& contact);
    double Angle() const;

    engine::Transform* _transform = nullptr;
};

} // namespace game
