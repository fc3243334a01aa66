/*
 * Plays a lighting sound and then a burning loop on pooled sources, and remembers both sources so
 * that they can be stopped separately.
 */
#include "game/parts/fire/fire_sounds.h"
#include "game/app/effect_random.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"

#include <memory>

namespace game {

engine::Routine FireSounds::Play() {
    if (SoundManager* sounds = SoundManager::Instance())
        _light = sounds->PlayPooledSound(SFX::candle_light, false, EffectRandom::Range(MIN_PITCH, MAX_PITCH), 1, 1);
    const std::shared_ptr<const engine::AudioClip> clip = SFX::Load(SFX::candle_light);
    // A 2 s clip gives a wait of 1.7 s. A missing clip gives -0.3, and the loop then starts on the
    // next frame.
    const double wait = (clip ? clip->Length() : 0) - BURNING_OVERLAP;
    if (wait > 0)
        co_await engine::Seconds(wait);
    else
        co_await engine::NextFrame();
    if (SoundManager* sounds = SoundManager::Instance()) {
        // A pooled source may have passed to another sound during the wait, so it is faded only if
        // it still plays this clip.
        if (sounds->IsPlayingOn(_light.Get(), SFX::candle_light)) sounds->FadeOutSound(_light.Get(), LIGHT_FADE_RATE);
        _burning = sounds->PlayPooledSound(SFX::candle_burning, true, EffectRandom::Range(MIN_PITCH, MAX_PITCH), 1, 1);
    }
}

void FireSounds::Stop() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        if (sounds->IsPlayingOn(_light.Get(), SFX::candle_light)) sounds->StopSound(_light.Get());
        if (sounds->IsPlayingOn(_burning.Get(), SFX::candle_burning)) sounds->StopSound(_burning.Get());
    }
    // Forgotten even without a sound manager, so a later call cannot reach sources that others may
    // be using.
    _light = nullptr;
    _burning = nullptr;
}

bool FireSounds::IsBurning() const {
    const SoundManager* sounds = SoundManager::Instance();
    return sounds && sounds->IsPlayingOn(_burning.Get(), SFX::candle_burning);
}

} // namespace game
