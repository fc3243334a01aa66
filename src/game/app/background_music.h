#pragma once
/// The music of a background: a background template ("Bg...") names its piece, every other scene object
/// that carries one plays the menu music.

#include "engine/audio/audio_clip_field.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace game {

class BackgroundMusic : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("musicClip", musicClip); }

    /// The piece this object asks for.
    std::string MusicName() const;

protected:
    void Start() override;

private:
    std::shared_ptr<const engine::AudioClip> musicClip;
};

} // namespace game
