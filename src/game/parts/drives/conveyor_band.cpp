/*
 * Works out, for each contact point during a run, which body is touched and what speed and turn
 * the band gives it. The contact callbacks lead to Carry, which sorts bodies into running heroes,
 * things on the top band and things at the bottom band, then either tops up a slow body through
 * SetVelocityOnObject or sets its velocity outright. The belt writes `speed` on each step of a
 * run, and a hero's own drive goes back to the belt through DistributeSpeed.
 */
#include "game/parts/drives/conveyor_band.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/heroes/hero_jump.h"
#include "game/heroes/hero_run.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/balloons/balloon.h"
#include "game/parts/drives/conveyor_belt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace game {

REGISTER_COMPONENT(ConveyorBand);

namespace {
/// Where the top band's angles begin and end, degrees.
constexpr double TOP_FROM = 269, TOP_TO = 91;

/// Plus one for zero and up, minus one below.
double Sign(double x) { return x >= 0 ? 1 : -1; }

/// Equal as floats go: within a millionth of the larger, or a few of the smallest float.
bool Approximately(float a, float b) {
    // The tolerance grows with the values: near 90 it is about 0.00009 degrees. The tiny floor
    // keeps two zeros equal, since the test below is strict.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}
/// The running hero whose body this is, or none.
HeroRun* RunningHeroOf(const engine::Rigidbody& rb) {
    const InventionPart* part = InventionController::GetInventionPart(rb.object().GetHandle());
    return part ? part->heroRun.Get() : nullptr;
}
/// The body belongs to a jumping hero.
bool IsJumpingHero(const engine::Rigidbody& rb) {
    const InventionPart* part = InventionController::GetInventionPart(rb.object().GetHandle());
    return part && part->GetComponent<HeroJump>();
}
} // namespace

void ConveyorBand::Start() { _transform = &transform(); }

double ConveyorBand::Angle() const { return (_transform ? *_transform : transform()).Euler().z; }

bool ConveyorBand::IsTop() const {
    const double a = Angle();
    // The top range runs through 0, so it takes two tests: 300 and 45 are on top, 180 is not. Both
    // upright angles, 90 and 270, fall inside it.
    return (a >= TOP_FROM && a < 360) || (a >= 0 && a < TOP_TO);
}

bool ConveyorBand::IsVertical() const { return Approximately(float(Angle()), 90); }

bool ConveyorBand::IsMirrorVertical() const { return Approximately(float(Angle()), 270); }

void ConveyorBand::DistributeSpeed(float direction, float runSpeed) {
    // The belt fills in this pointer when it starts; until then a hero's drive has no effect.
    if (conveyorBelt) conveyorBelt->SetSpeedDistributionFromHeroRunner(direction, runSpeed);
}

void ConveyorBand::UnDistributeSpeed() {
    if (conveyorBelt) conveyorBelt->UnSetSpeedDistributionFromHeroRunner();
}

void ConveyorBand::SetVelocityOnObject(const engine::Vec3& oVelo, const engine::Vec3& nVelo,
                                       const engine::Vec3& oAngVelo, const engine::Vec3& nAngVelo,
                                       engine::Rigidbody& rb, double originalDir) {
    const double s = speed;
    const double d = originalDir;
    // Compares sizes along x alone, so a body already faster, either way, keeps its velocity. With
    // a speed of -2 and `d` of -1 the carry is 0.5: a body at 0.3 is set to 0.5, one at 0.8 is
    // left alone.
    if (std::abs(oVelo.x) < std::abs(nVelo.x)) {
        const engine::Vec3 current = rb.Velocity();
        if (IsVertical())
            rb.SetVelocity({VERTICAL_CARRY * s * d, CARRY * s * d, current.z});
        else if (IsMirrorVertical())
            rb.SetVelocity({VERTICAL_CARRY * s * d, -CARRY * s * d, current.z});
        else
            rb.SetVelocity({CARRY * s * d, current.y, current.z});
    }
    // A torque, not a set spin: it is added again on later steps until the body turns at 0.3 rad/s
    // or more, either way.
    if (std::abs(oAngVelo.z) < std::abs(nAngVelo.z)) rb.AddTorque({0, 0, CARRY * s * d});
}

void ConveyorBand::Carry(const engine::Contact& contact) {
    if (!InventionController::isInventionRunning) return;
    const double s = speed;
    const bool top = IsTop();
    // Bodies already dealt with in this call. A crate touching at two points would otherwise get
    // its torque twice in one step.
    std::vector<const engine::Rigidbody*> handled;
    for (const engine::ContactPoint& point : contact.points) {
        engine::Rigidbody* rb = point.otherCollider ? point.otherCollider->AttachedRigidbody() : nullptr;
        if (!rb) continue;
        if (std::find(handled.begin(), handled.end(), rb) != handled.end()) continue;
        const engine::Vec3 v = rb->Velocity();
        const engine::Vec3 w = rb->AngularVelocity();
        const bool balloon = rb->object().GetComponent<Balloon>() != nullptr;
        const bool sameSign = Sign(s) == Sign(v.z);
        const engine::Vec3 carry{s * -CARRY, 0, 0}, turn{0, 0, MIN_SPIN};
        if (const HeroRun* runner = RunningHeroOf(*rb)) {
            // A running hero drives the band itself. One that is not set off is carried like a crate,
            // at every point it stands on, and without the top band's slowing.
            if (runner->RunTimer() > 0) continue;
            // The two bands run opposite ways: at a spin of 2 the top one carries at -0.5 along x,
            // the bottom one at +0.5.
            const double k = top ? -CARRY : CARRY;
            if (sameSign) {
                SetVelocityOnObject(v, carry, w, turn, *rb, top ? -1 : 1);
            } else {
                const engine::Vec3 current = rb->Velocity();
                rb->SetVelocity({k * s, current.y, current.z});
                rb->AddTorque({0, 0, k * s});
            }
            continue;
        }
        if (top) {
            if (sameSign) {
                SetVelocityOnObject(v, carry, w, turn, *rb, -1);
            } else {
                const engine::Vec3 current = rb->Velocity();
                if (IsVertical())
                    rb->SetVelocity({-VERTICAL_CARRY * s, -CARRY * s, v.z});
                else if (IsMirrorVertical())
                    rb->SetVelocity({-VERTICAL_CARRY * s, CARRY * s, v.z});
                else
                    rb->SetVelocity({-CARRY * s, current.y, current.z});
                rb->AddTorque({0, 0, -CARRY * s});
            }
            // On a level band a speed of 2 sets a slow body's x to -0.5, cut here to -0.45. At
            // -0.3 the slowing still applies, at -0.5 it does not. The y speed is left as it was.
            if (s > TOP_DAMPING_LIMIT) {
                engine::Vec3 current = rb->Velocity();
                current.x *= TOP_DAMPING;
                rb->SetVelocity(current);
            }
        } else if (!IsJumpingHero(*rb)) { // a jumping hero hops off the bottom band untouched
            // Zero counts as pressing up, so a body resting against the band is carried, while a
            // falling one gets no speed from it.
            const bool pressesUp = rb->Velocity().y >= 0 || balloon;
            if (sameSign) {
                if (pressesUp) SetVelocityOnObject(v, carry, w, turn, *rb, 1);
            } else {
                const engine::Vec3 current = rb->Velocity();
                if (IsVertical())
                    rb->SetVelocity({VERTICAL_CARRY * s, CARRY * s, v.z});
                else if (pressesUp)
                    rb->SetVelocity({CARRY * s, current.y, current.z});
                if (!balloon) rb->AddTorque({0, 0, CARRY * s});
            }
        }
        handled.push_back(rb);
    }
}

} // namespace game
