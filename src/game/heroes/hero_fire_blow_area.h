#pragma once
/// Marks the flame area of a fire hero ("Trigger/FireHeroBlowArea", on its child "ColliderBeam"). The area
/// is only colliders on the fire layer, switched on while the flame burns, for flammable parts to find.

#include "engine/scene/component.h"

namespace game {

class HeroFire;

class HeroFireBlowArea : public engine::Component {
public:
    void Init(HeroFire&) {}
};

} // namespace game
