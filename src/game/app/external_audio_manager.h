#pragma once
/// Sounds that ship beside the game rather than inside it: every WAV file under "StreamingAssets/" is
/// decoded when the component starts and kept by its name.

#include "engine/scene/component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AudioClip;
}

namespace game {

class ExternalAudioManager : public engine::Component {
public:
    static constexpr std::string_view FOLDER = "StreamingAssets/";

    /// The sound kept under `key` (its file name without ".wav"), or null.
    std::shared_ptr<const engine::AudioClip> GetExternalAudioClip(std::string_view key) const;

protected:
    void Start() override;

private:
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> cachedAudioClips;
};

} // namespace game
