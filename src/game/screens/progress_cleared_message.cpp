#include "game/screens/progress_cleared_message.h"

#include "engine/scene/templates.h"
#include "game/screens/localizations.h"

namespace game {

REGISTER_COMPONENT(ProgressClearedMessage);

void ProgressClearedMessage::Show() { engine::Templates::Instantiate(TEMPLATE); }

void ProgressClearedMessage::Start() {
    SetText(Localizations::GetProgressClearedMessage());
    StartRoutine("Float", Float(TIMING));
}

} // namespace game
