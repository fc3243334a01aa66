#pragma once
/// The music of a place: a background template carries one, and when the background starts, its piece
/// plays. An object whose name lacks "Bg" (not a background) plays the menu music instead, as does a
/// background with no piece set.
///
///     - BackgroundMusic: {musicClip: Sound/Music/Chapter1}

#include "engine/audio/audio_clip_field.h"
#include "engine/scene/component.h"

#include <memory>

namespace game {

class BackgroundMusic : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("musicClip", musicClip); }

    /// The piece to play; only its name is used.
    std::shared_ptr<const engine::AudioClip> musicClip;

    /// The music that plays when none is set.
    static constexpr const char* FALLBACK_MUSIC = "Menu";

protected:
    void Start() override;
};

} // namespace game
