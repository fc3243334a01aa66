/*
 * Gives the reactions detected by `ObjectCharacter` their sounds. `Start` passes the template's
 * fields to `Init`; after that the base calls the hooks, which compare `characterPrefix` with a
 * few special names and otherwise build a sound key from the prefix and a suffix. Some cheers wait
 * in a named routine and the party horse's repeats in another; `InheritedStopEvent` ends both when
 * a run stops and silences the cheer. `Play` is the one way to the `SoundManager` for starting a
 * sound.
 */
#include "game/characters/general_character.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

#include <random>

namespace game {

REGISTER_COMPONENT(GeneralCharacter);

namespace {

// A routine can be ended only under the name it was started with, so `StartRoutine` and
// `StopRoutine` share these.
constexpr const char* DELAYED_HAPPY = "DelayedHappy";
constexpr const char* HORSE_LOOP = "PlayHorseHappyLoop";

} // namespace

void GeneralCharacter::Describe(engine::Fields& fields) {
    ObjectCharacter::Describe(fields);
    fields("myInventionPart", myInventionPart)("faceTransform", faceTransform)(
        "animatorOfCharacter", animatorOfCharacter)("isSittingCharacter", isSittingCharacter)(
        "isStandingCharacter", isStandingCharacter)("isSleepingCharacter", isSleepingCharacter)(
        "isCrocodileBaby", isCrocodileBaby)("characterPrefix", characterPrefix)(
        "hitColliderOverride", hitColliderOverride)("collisionSoundReconfibulator",
                                                    collisionSoundReconfibulator)("volumeLegacy", volumeLegacy);
}

void GeneralCharacter::Start() {
    // Has to come before the base's `Start`: that calls `ResetAnimator`, which returns at once
    // while `animator` is unset, and the character would miss its still pose.
    Init(myInventionPart.Get(), faceTransform ? &faceTransform->transform() : nullptr, animatorOfCharacter.Get(),
         isSittingCharacter, isStandingCharacter, isSleepingCharacter, isCrocodileBaby, hitColliderOverride);
    ObjectCharacter::Start();
}

bool GeneralCharacter::CanSpeak() const {
    return animatorOfCharacter && animatorOfCharacter->object().IsActiveInHierarchy() && !characterPrefix.empty();
}

void GeneralCharacter::Play(std::string_view key, float lowPitch, float highPitch, float volume, float factor,
                            bool loop) const {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySound(key, loop, EffectRandom::Range(lowPitch, highPitch), volume, factor);
}

void GeneralCharacter::PlayOwn(std::string_view suffix, float lowPitch, float highPitch) const {
    Play(SFX::Resolve(characterPrefix + std::string(suffix)), lowPitch, highPitch, 1, volumeLegacy);
}

// One hit in four has the character's own sound. From the default 3 the first hit plays it and
// sets 0; the next three squeak and count to 1, 2 and 3; the fifth is its own again. A start value
// above 3 would squeak for good, since the test is for equality.
void GeneralCharacter::AlternatingHit(std::string_view ownKey, float lowPitch, float highPitch, float factor) {
    if (collisionSoundReconfibulator == 3) {
        Play(ownKey, lowPitch, highPitch, 1, factor);
        collisionSoundReconfibulator = 0;
    } else {
        Play(SFX::sausage_collision, 1, 1.1f, 0.7f, 1);
        ++collisionSoundReconfibulator;
    }
}

void GeneralCharacter::Happy() {
    if (!CanSpeak()) return;
    const std::string& p = characterPrefix;
    // The party horse is silent here because `PlayHorseHappyLoop` plays its cheer.
    if (p == "partyHorse" || p == "snowmanhead") return;
    if (p == "oldLady" || p == "crocodile") return PlayOwn("_happy", 0.8f, 0.8f);
    if (p == "chef") return PlayOwn("_happy", 0.7f, 0.9f);
    if (p == "baby" || p == "fineDinerMan") return PlayOwn("_happy", 1.1f, 1.15f);
    if (p == "penguin") return PlayOwn("_happy", 1.3f, 1.4f);
    if (p == "skier") return PlayOwn("_happy", 0.8f, 0.9f);
    if (p == "snowman") return PlayOwn("_happy", 1.1f, 1.2f);
    if (p == "swordInStone") return Play(SFX::swordInStone_happy, 0.8f, 0.9f, 1, volumeLegacy);
    // The cast discards what `StartRoutine` returns, so that this void method can return the call.
    // The numbers mean: wait 0.7 s, then a pitch from 1 to 1.1 at volume 1.
    if (p == "thief") return void(StartRoutine(DELAYED_HAPPY, DelayedHappy(0.7, 1, 1.1f, 1)));
    if (p == "sleeper") return void(StartRoutine(DELAYED_HAPPY, DelayedHappy(1.337, 1, 1, 0.5f)));
    if (p == "bird") return void(StartRoutine(DELAYED_HAPPY, DelayedHappy(0.537, 1.1f, 1.1f, 1)));
    if (p == "dragon") {
        // Two sounds in sequence: this one at once, the cheer 1.05 s later.
        Play(SFX::dragon_swollow, 0.9f, 1.1f, 1, volumeLegacy);
        StartRoutine(DELAYED_HAPPY, DelayedHappy(1.05, 1, 1, 0.5f));
        return;
    }
    if (p == "crocodileBaby") {
        Play(SFX::crocodileBaby_happy, 0.9f, 1.1f, 1, volumeLegacy, true);
        // The cheer loops in place of the idle loop begun by `Idle`, so that one has to be stopped
        // here.
        if (SoundManager* sound = SoundManager::Instance()) sound->StopSound(SFX::crocodileBaby_idle);
        return;
    }
    PlayOwn("_happy", 0.9f, 1.1f);
}

void GeneralCharacter::Hit() {
    if (!CanSpeak()) return;
    const std::string& p = characterPrefix;
    if (p == "partyHorse") return PlayOwn("_hit", 1.3f, 1.35f);
    if (p == "oldLady" || p == "crocodile") return PlayOwn("_hit", 0.8f, 0.8f);
    if (p == "thief") return PlayOwn("_hit", 1.7f, 1.8f);
    if (p == "chef") return PlayOwn("_hit", 0.7f, 0.9f);
    if (p == "fineDinerMan") return PlayOwn("_hit", 1.1f, 1.15f);
    // Calls `Play` directly because `PlayOwn` fixes the volume at 1.
    if (p == "sleeper") return Play(SFX::sleeper_hit, 0.8f, 0.8f, 0.5f, volumeLegacy);
    if (p == "bird") return PlayOwn("_hit", 0.9f, 1.1f);
    if (p == "penguin") return PlayOwn("_hit", 1.3f, 1.4f);
    if (p == "skier" || p == "pirate") return PlayOwn("_hit", 0.8f, 0.9f);
    if (p == "snowmanhead") return PlayOwn("_hit", 1.0f, 1.2f);
    if (p == "monster") return PlayOwn("_hit", 0.4f, 0.4f);
    if (p == "cat") return AlternatingHit(SFX::cat_hit, 0.7f, 1.1f, 1);
    if (p == "oldMan") return AlternatingHit(SFX::oldMan_hit, 0.8f, 0.9f, volumeLegacy);
    PlayOwn("_hit", 0.7f, 1.1f);
}

void GeneralCharacter::InAir() {
    if (CanSpeak()) Play(SFX::Resolve(characterPrefix + "_inAir"), 0.9f, 1.1f, 0.7f, 1);
}

void GeneralCharacter::Idle() {
    if (CanSpeak() && characterPrefix == "crocodileBaby")
        Play(SFX::crocodileBaby_idle, 1.1f, 1.1f, 1, volumeLegacy, true);
}

void GeneralCharacter::LayDown() {
    // Needs no `CanSpeak`: the base calls this hook only with an active animator, and the
    // comparison rules out an empty prefix.
    if (characterPrefix == "penguin") Play(SFX::penguin_slide, 1, 1.1f, 1, volumeLegacy);
}

void GeneralCharacter::InheritedStopEvent() {
    // The routines end first, and even without a `SoundManager`; a cheer still waiting would
    // otherwise sound after the stop.
    StopRoutine(DELAYED_HAPPY);
    StopRoutine(HORSE_LOOP);
    SoundManager* sound = SoundManager::Instance();
    if (characterPrefix.empty() || !sound) return;
    const std::string& p = characterPrefix;
    if (p == "snowmanhead") return;
    if (p == "partyHorse") {
        for (const char* key : {SFX::partyHorse_happy, SFX::partyHorse_hit, SFX::partyHorse_idle})
            sound->StopSound(key);
        return;
    }
    if (p == "crocodileBaby") {
        sound->StopSound(SFX::crocodileBaby_happy);
        sound->StopSound(SFX::crocodileBaby_idle);
        return;
    }
    if (p == "dragon") {
        sound->StopSound(SFX::dragon_swollow);
        sound->StopSound(SFX::dragon_happy);
        return;
    }
    if (p == "swordInStone") return sound->StopSound(SFX::swordInStone_happy);
    sound->StopSound(SFX::Resolve(p + "_happy"));
}

engine::Routine GeneralCharacter::DelayedHappy(double delay, float lowPitch, float highPitch, float volume) {
    co_await engine::Seconds(delay);
    Play(SFX::Resolve(characterPrefix + "_happy"), lowPitch, highPitch, volume, volumeLegacy);
}

void GeneralCharacter::ImidiateHappyHorse() {
    // For the party horse this sets the pose alone, as `Happy` returns without a sound; the first
    // sound follows 1 s later, then at 3 s, 5 s and so on.
    Cheer();
    StartRoutine(HORSE_LOOP, PlayHorseHappyLoop(HORSE_FIRST_DELAY));
}

engine::Routine GeneralCharacter::PlayHorseHappyLoop(double delay) {
    // One routine that waits its turn each time: the same as a call that schedules its next self.
    for (double wait = delay;; wait = HORSE_LOOP_DELAY) {
        co_await engine::Seconds(wait);
        // Tested after the wait, so a run that ended meanwhile gets no further cheer.
        if (!InventionController::isInventionRunning) co_return;
        Play(SFX::partyHorse_happy, 0.9f, 1.1f, 1, volumeLegacy);
    }
}

} // namespace game
