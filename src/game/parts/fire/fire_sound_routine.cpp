#include "game/parts/fire/fire_sound_routine.h"

#include "engine/audio/audio_clip.h"

#include "game/app/effect_random.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"

#include <memory>

namespace game {

namespace {

/// S before the lighting sound ends that the burning loop comes in.
constexpr double BURNING_OVERLAP = 0.3;
/// Volume per second at which the lighting sound fades under the loop.
constexpr float LIGHT_FADE_RATE = 3;
/// Each flame sounds a little different.
constexpr float MIN_PITCH = 0.9f, MAX_PITCH = 1.2f;

} // namespace

engine::Routine FireSoundRoutine() {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::candle_light, false, EffectRandom::Range(MIN_PITCH, MAX_PITCH), 1, 1);
    const std::shared_ptr<const engine::AudioClip> clip = SFX::Load(SFX::candle_light);
    const double wait = (clip ? clip->Length() : 0) - BURNING_OVERLAP;
    if (wait > 0)
        co_await engine::Seconds(wait);
    else
        co_await engine::NextFrame();
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->FadeOutSound(SFX::candle_light, LIGHT_FADE_RATE);
        sounds->PlaySound(SFX::candle_burning, true, EffectRandom::Range(MIN_PITCH, MAX_PITCH), 1, 1);
    }
}

} // namespace game
