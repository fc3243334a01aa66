/*
 * Plays a part's impact sound when a contact begins during a run. OnContactBegan picks the first
 * solid pair of colliders, lets CheckReplayTime limit how often sounds follow each other, drops
 * contacts that are mere rolling, and turns the type into a sound name with SoundOf. Update runs
 * the replay wait down between contacts.
 */
#include "game/parts/props/collision_audio.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_type.h"

#include <algorithm>
#include <cmath>

namespace game {

REGISTER_COMPONENT(CollisionAudio);

void CollisionAudio::Describe(engine::Fields& fields) {
    fields("type", type)("allowReplayInterval", allowReplayInterval);
}

std::string_view CollisionAudio::SoundOf(CollisionSoundType type) {
    using T = CollisionSoundType;
    switch (type) {
    case T::undefined:
        return {};
    case T::rubber_light:
        return SFX::rubber_light;
    case T::rubber_solid:
        return SFX::rubber_solid;
    case T::metal_light:
        return SFX::metal_light;
    case T::metal_solid:
        return SFX::metal_solid;
    case T::wood_light:
        return SFX::wood_light;
    case T::wood_solid:
        return SFX::wood_solid;
    case T::cloth_soft:
        return SFX::cloth_soft;
    case T::stone_light:
        return SFX::stone_light;
    case T::stone_solid:
        return SFX::stone_solid;
    case T::grass:
        return SFX::grass;
    case T::tree_foilage:
        return SFX::tree_foilage;
    case T::bouncy:
        return SFX::bouncy;
    case T::apple_collision:
        return SFX::apple_collision;
    case T::egg_shell:
        return SFX::egg_shell;
    case T::egg_yolk:
        return SFX::egg_yolk;
    case T::pear_collision:
        return SFX::pear_collision;
    case T::dominoBrick_collision:
        return SFX::dominoBrick_collision;
    case T::metalBox_collision:
        return SFX::metalBox_collision;
    case T::trashCanLid_collision:
        return SFX::trashCanLid_collision;
    case T::shoppingTrolley_collision:
        return SFX::shoppingTrolley_collision;
    case T::stool_collision:
        return SFX::stool_collision;
    case T::dynamiteTimer_collision:
        return SFX::dynamiteTimer_collision;
    case T::basketball_collision:
        return SFX::basketball_collision;
    case T::snowball_crash:
        return SFX::snowball_crash;
    case T::glass_collision:
        return SFX::glass_collision;
    }
    // Reached by a value that matches no case. The empty name makes the caller log a warning,
    // while undefined stays silent.
    return {};
}

// Compares the direction of travel with the platform's up direction in the picture's plane. Moving
// at (3, 0) over a platform whose up is (0, 1) gives 90 degrees; falling straight onto it at (0,
// -3) gives 180. Surfaces that are not platforms never count as rolling.
bool CollisionAudio::RollingOnSurface(const engine::Collider& thisCollider, const engine::Collider& otherCollider) {
    const InventionPart* surface = InventionController::GetInventionPart(otherCollider.object().GetHandle());
    if (!surface || surface->logicType != InventionPartLogicType::platform) return false;
    const engine::Rigidbody* body = thisCollider.AttachedRigidbody();
    if (!body) return false;
    const engine::Vec3 velocity = body->Velocity();
    const double speed = glm::length(velocity);
    if (speed <= 0) return false;
    // Divided by the full speed, so travel is shorter than 1 when the body also moves in depth:
    // (3, 0, 4) has speed 5 and gives (0.6, 0). The cosine below therefore divides by both lengths
    // again.
    const engine::Vec2 travel = engine::Vec2(velocity.x, velocity.y) / speed;
    const engine::Vec3 up3 = otherCollider.transform().Up();
    const engine::Vec2 up(up3.x, up3.y);
    const double lengths = glm::length(travel) * glm::length(up);
    // Motion purely in depth, or an up direction along the view axis, leaves no angle in the
    // plane, and dividing by it would give no usable number.
    if (lengths < 1e-15) return false;
    // Rounding can carry the quotient slightly past 1, where acos returns NaN.
    const double cosine = std::clamp(glm::dot(travel, up) / lengths, -1.0, 1.0);
    const double angle = glm::degrees(std::acos(cosine));
    return angle > MIN_ROLLING_ANGLE && angle < MAX_ROLLING_ANGLE;
}

// A successful check also restarts the wait, so it should be called only for a contact that is
// meant to use up the interval.
bool CollisionAudio::CheckReplayTime() {
    if (_secondsUntilReplayAllowed >= 0) return false;
    _secondsUntilReplayAllowed = allowReplayInterval;
    return true;
}

void CollisionAudio::Update() {
    if (_secondsUntilReplayAllowed > 0) _secondsUntilReplayAllowed -= float(engine::Time::Delta());
}

void CollisionAudio::OnContactBegan(const engine::Contact& contact) {
    if (!InventionController::isInventionRunning) return;
    const engine::ContactPoint* solid = nullptr;
    for (const engine::ContactPoint& point : contact.points)
        if (point.thisCollider && point.otherCollider && !point.thisCollider->isTrigger &&
            !point.otherCollider->isTrigger) {
            solid = &point;
            break;
        }
    // The solid test comes first, so contacts that involve only triggers leave the wait untouched.
    // A rolling contact does restart it, although it makes no sound.
    if (!solid || !CheckReplayTime()) return;
    if (RollingOnSurface(*solid->thisCollider, *solid->otherCollider)) return;

    const std::string_view sound = SoundOf(type);
    if (sound.empty()) {
        if (type != CollisionSoundType::undefined)
            engine::Log::Warn("No sound set for: {} on {}", int(type), object().Name());
        return;
    }
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayVelocityBasedSound(sound, *solid->thisCollider, *solid->otherCollider);
}

} // namespace game
