#include "game/app/background_music.h"

#include "engine/scene/scene_object.h"
#include "game/app/sound_manager.h"

namespace game {

REGISTER_COMPONENT(BackgroundMusic);

void BackgroundMusic::Start() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    std::string music = FALLBACK_MUSIC;
    if (object().Name().find("Bg") != std::string::npos) {
        const BackgroundMusic* first = GetComponentInChildren<BackgroundMusic>(true);
        if (first && first->musicClip) music = first->musicClip->Name();
    }
    sound->PlayMusic(music);
}

} // namespace game
