/*
 * Asks the sound manager for a piece when the object starts: the clip's name if the object's name
 * contains "Bg" and a clip is set, otherwise the menu music.
 */
#include "game/app/background_music.h"

#include "engine/scene/scene_object.h"
#include "game/app/music.h"
#include "game/app/sound_manager.h"

namespace game {

REGISTER_COMPONENT(BackgroundMusic);

std::string BackgroundMusic::MusicName() const {
    if (object().Name().find("Bg") == std::string::npos) return Music::MENU;
    const BackgroundMusic* first = GetComponentInChildren<BackgroundMusic>();
    return first && first->musicClip ? first->musicClip->Name() : Music::MENU;
}

void BackgroundMusic::Start() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayMusic(MusicName());
}

} // namespace game
