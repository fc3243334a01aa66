#pragma once
/// Makes the cross-promotion button when its object is created, unless the game already has one, so that
/// a scene can carry the button even when it was not reached through the start-up.

#include "engine/scene/component.h"

namespace game {

class CrossPromoInitializer : public engine::Component {
public:
    static constexpr const char* CROSS_PROMO_NAME = "CrossPromo";
    static constexpr const char* TEMPLATE = "CrossPromo/CrossPromo";

protected:
    void Awake() override;
};

} // namespace game
