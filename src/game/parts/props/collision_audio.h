#pragma once
/// The knock, clonk or squeak of a part when it hits something during a run: the sound of its material,
/// louder and a little higher the faster the two meet, at most once every `allowReplayInterval`, and never
/// while it only rolls along a platform (a ball rolling down a plank is quiet; the same ball dropped on
/// it knocks).
///
///     - CollisionAudio: {type: 23}    # a ball's bounce
///
/// It sits on the part's root, beside the body whose contacts it hears.

#include "engine/scene/component.h"

#include <string_view>

namespace engine {
class Collider;
}

namespace game {

class CollisionAudio : public engine::Component {
public:
    /// The material, and with it the sound; the names are the sound keys they play.
    enum class CollisionSoundType {
        undefined = 0,
        rubber_light = 1,
        rubber_solid = 2,
        metal_light = 3,
        metal_solid = 4,
        wood_light = 5,
        wood_solid = 6,
        cloth_soft = 7,
        stone_light = 8,
        stone_solid = 9,
        grass = 10,
        tree_foilage = 11,
        bouncy = 12,
        apple_collision = 13,
        egg_shell = 14,
        egg_yolk = 15,
        pear_collision = 16,
        dominoBrick_collision = 17,
        metalBox_collision = 18,
        trashCanLid_collision = 19,
        shoppingTrolley_collision = 20,
        stool_collision = 21,
        dynamiteTimer_collision = 22,
        basketball_collision = 23,
        snowball_crash = 24,
        glass_collision = 25,
    };

    void Describe(engine::Fields& fields) override;

    CollisionSoundType type = CollisionSoundType::undefined;
    /// The shortest time between two sounds, s: a box that lands and settles in one clatter knocks once.
    float allowReplayInterval = 0.1f;

    /// The sound key of a material; empty for `undefined` and for a value outside the list.
    static std::string_view SoundOf(CollisionSoundType type);
    /// Whether the contact is this body rolling or sliding along a platform: the platform's up and this
    /// body's direction of travel lie between `MIN_ROLLING_ANGLE` and `MAX_ROLLING_ANGLE` apart in the
    /// play plane. A body at rest is not rolling.
    static bool RollingOnSurface(const engine::Collider& thisCollider, const engine::Collider& otherCollider);
    /// Opens the gate for a sound and closes it for `allowReplayInterval`; false while it is closed.
    bool CheckReplayTime();

    /// The band of angles between a platform's up and the direction of travel that counts as rolling along
    /// it, degrees: within 8 degrees of the surface.
    static constexpr double MIN_ROLLING_ANGLE = 82, MAX_ROLLING_ANGLE = 98;

protected:
    void Update() override;
    void OnContactBegan(const engine::Contact& contact) override;

private:
    float _secondsUntilReplayAllowed = -1;
};

} // namespace game
