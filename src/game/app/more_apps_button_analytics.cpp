/*
 * Looks the button up once, on start, and tests each beginning touch against it; when none was
 * found, touches go unreported.
 */
#include "game/app/more_apps_button_analytics.h"

#include "engine/scene/scene_object.h"
#include "game/app/analytics.h"

namespace game {

REGISTER_COMPONENT(MoreAppsButtonAnalytics);

void MoreAppsButtonAnalytics::Start() {
    TouchHandler::Start();
    _crossPromoButton = engine::SceneObject::Find(BUTTON_PATH);
}

void MoreAppsButtonAnalytics::OnBeganTouch(const GenericTouch& touch, int) {
    if (_crossPromoButton && TouchHitSceneObject(touch, _crossPromoButton.Get())) ANALYTICS::ClickedCrossPromo();
}

} // namespace game
