#pragma once
/// Reports every touch that lands on the cross-promotion button.

#include "engine/scene/component.h"
#include "game/app/touch_handler.h"

namespace game {

class MoreAppsButtonAnalytics : public TouchHandler {
public:
    static constexpr const char* BUTTON_PATH = "/CrossPromo/CrossPromoButton/cpButton";

    engine::Ref<engine::SceneObject> _crossPromoButton;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
};

} // namespace game
