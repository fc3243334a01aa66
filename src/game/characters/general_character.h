#pragma once
/// A level character with a voice: an `ObjectCharacter` configured by its template, whose prefix
/// ("oldLady", "penguin", "chef" ...) picks the sounds it makes when it is hit, flails, lies down and
/// cheers. An empty prefix is silent.
///
///     - GeneralCharacter:
///         myInventionPart: .
///         animatorOfCharacter: Art
///         characterPrefix: oldLady

#include "engine/core/object.h"
#include "game/characters/object_character.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Collider;
class SceneObject;
} // namespace engine

namespace game {

class InventionPart;

class GeneralCharacter : public ObjectCharacter {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<InventionPart> myInventionPart;
    engine::Ref<engine::SceneObject> faceTransform;
    engine::Ref<engine::Animator> animatorOfCharacter;
    bool isSittingCharacter = false;
    bool isStandingCharacter = true;
    bool isSleepingCharacter = false;
    bool isCrocodileBaby = false;
    /// Picks the sounds; empty means silent.
    std::string characterPrefix;
    std::vector<engine::Ref<engine::Collider>> hitColliderOverride;
    /// Counts hits for the characters whose own hit sound alternates with a squeak; never reset.
    int collisionSoundReconfibulator = 3;
    /// Second volume factor of most character sounds.
    float volumeLegacy = 3;

    /// The party horse cheers at once and then every 2 s while the run goes on.
    void ImidiateHappyHorse();

    /// The first happy sound of the party horse's loop comes this long after it starts, s.
    static constexpr double HORSE_FIRST_DELAY = 1;
    /// And then again every this long, s.
    static constexpr double HORSE_LOOP_DELAY = 2;

protected:
    void Start() override;

    void LayDown() override;
    void Idle() override;
    void Hit() override;
    void InAir() override;
    void Happy() override;
    void InheritedStopEvent() override;

private:
    /// The voice hooks speak only with an active state machine and a prefix.
    bool CanSpeak() const;
    void Play(std::string_view key, float lowPitch, float highPitch, float volume, float factor,
              bool loop = false) const;
    void PlayOwn(std::string_view suffix, float lowPitch, float highPitch) const;
    void AlternatingHit(std::string_view ownKey, float lowPitch, float highPitch, float factor);
    engine::Routine DelayedHappy(double delay, float lowPitch, float highPitch, float volume);
    engine::Routine PlayHorseHappyLoop(double delay);
};

} // namespace game
