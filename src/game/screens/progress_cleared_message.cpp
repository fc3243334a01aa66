/*
 * Show plays the save sound and makes the message from its template; once started, the message
 * takes its localized text and runs the Float routine with this class's timing.
 */
#include "game/screens/progress_cleared_message.h"

#include "engine/scene/templates.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/screens/localizations.h"

namespace game {

REGISTER_COMPONENT(ProgressClearedMessage);

void ProgressClearedMessage::Show() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SFX::save);
    engine::Templates::Instantiate(TEMPLATE);
}

void ProgressClearedMessage::Start() {
    SetText(Localizations::GetProgressClearedMessage());
    StartRoutine("Float", Float(TIMING));
}

} // namespace game
