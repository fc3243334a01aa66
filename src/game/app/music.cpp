/*
 * Turns a piece's name into a resource path and fetches its clip from the audio system.
 */
#include "game/app/music.h"

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/engine.h"

#include <string>

namespace game {

std::shared_ptr<const engine::AudioClip> Music::Load(std::string_view key) {
    const std::string path = std::string(PATH) + std::string(key);
    std::shared_ptr<const engine::AudioClip> clip;
    if (engine::Resources::Exists(path, engine::ResourceKind::Audio))
        clip = engine::Engine::Current().audio().Clip(path);
    // A missing resource and a clip that could not be had both end here, so callers must handle
    // null.
    if (!clip) engine::Log::Error("Music.Load(): MusicFile is NULL! path: {}", path);
    return clip;
}

} // namespace game
