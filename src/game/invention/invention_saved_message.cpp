/*
 * Show makes a new message from the template; Start then hangs it under the main camera, fills in
 * its texts and starts the floating routine.
 */
#include "game/invention/invention_saved_message.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/screens/localizations.h"

namespace game {

REGISTER_COMPONENT(InventionSavedMessage);

void InventionSavedMessage::Show() {
    // Sound is optional here: with no sound manager the message still appears.
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::save);
    engine::Templates::Instantiate(TEMPLATE);
}

void InventionSavedMessage::Localize() { SetText(Localizations::GetInventionSavedMessage()); }

void InventionSavedMessage::Start() {
    // The position is set after the parent because it is measured from the camera. Without a main
    // camera the message keeps the template's place but still gets its texts and floats.
    if (engine::Camera* camera = engine::Camera::Main()) {
        transform().SetParent(&camera->transform(), false);
        transform().SetLocalPosition(CAMERA_LOCAL_POSITION);
    }
    Localize();
    StartRoutine("Float", Float(TIMING));
}

} // namespace game
