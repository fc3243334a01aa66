#pragma once
/// A knock sound for a part that something strikes: during a run, when a contact begins or goes on and
/// one of the two sides moves fast enough to the right or downward (or the other side is no part at
/// all), it plays `soundName` once, then keeps quiet for `soundTimeLimitLegacy` seconds.
///
///     - SoundOnRigidCollision: {soundName: metalBox_collision, pitchMin: 0.9, pitchMax: 1.1}

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class SoundOnRigidCollision : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// How fast a side must move, units/s (or turn, rad/s), for a contact to sound: a part resting or
    /// rolling slowly does not.
    static constexpr double MIN_SPEED = 1.637;

    /// Seconds until the next sound may play; it plays only below 0.
    float soundTimeLimit = 0;
    /// The quiet after each sound, s.
    float soundTimeLimitLegacy = 0.7337f;
    std::string soundName;
    float pitchMax = 1, pitchMin = 1, volume = 1;
    /// A side that only spins fast counts too.
    bool checkForAngularVelocityAlso = false;

    /// Whether the part of `g` moves to the right or downward (or, when asked, spins) faster than `limit`;
    /// true for an object that is no part.
    bool HasAverageVelocityOver(const engine::SceneObject& g, double limit) const;
    /// Stops the sound.
    void Reset();

protected:
    void Start() override;
    void Update() override;
    void OnContactBegan(const engine::Contact& contact) override;
    void OnContactStayed(const engine::Contact& contact) override { OnContactBegan(contact); }
};

} // namespace game
