/*
 * Decodes the WAV files of one resource folder at start and caches the clips under their file
 * names without extension. Before `Start` has run, and for a file that did not decode, a lookup
 * gives null.
 */
#include "game/app/external_audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace game {

REGISTER_COMPONENT(ExternalAudioManager);

void ExternalAudioManager::Start() {
    for (const std::string& name : engine::Resources::List(FOLDER, engine::ResourceKind::Audio)) {
        const std::optional<std::filesystem::path> file = engine::Resources::Find(name, engine::ResourceKind::Audio);
        // The extension is compared exactly, so ".WAV" is passed over like the other audio
        // formats.
        if (!file || file->extension() != ".wav") continue;
        const std::string key = file->stem().string();
        engine::Log::Info("soundfile: {}", key);
        if (std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::DecodeWav(*file, key)) {
            // A later file with the same stem replaces the earlier clip.
            cachedAudioClips[key] = std::move(clip);
            engine::Log::Info("External sound loaded : {}", key);
        } else {
            engine::Log::Warn("Error retrieving audio clip for url: {} Got error: not a readable WAV file",
                              engine::Resources::DisplayPath(*file));
        }
    }
}

std::shared_ptr<const engine::AudioClip> ExternalAudioManager::GetExternalAudioClip(std::string_view key) const {
    auto it = cachedAudioClips.find(key);
    return it != cachedAudioClips.end() ? it->second : nullptr;
}

} // namespace game
