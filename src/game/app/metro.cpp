/*
 * Keeps its object across scene loads, so the event's subscribers stay attached after LoadGame
 * switches to the logo scene.
 */
#include "game/app/metro.h"

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "game/app/base_components_settings.h"

namespace game {

REGISTER_COMPONENT(Metro);

void Metro::Awake() { engine::Scenes::Keep(object()); }

void Metro::LoadGame() { engine::Scenes::Load(BaseComponentsSettings::logoScene); }

void Metro::Run() {
    if (onCrossPromoEvent.HasSubscribers()) onCrossPromoEvent.Raise(this);
}

} // namespace game
