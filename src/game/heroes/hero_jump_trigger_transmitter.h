#pragma once
/// A relay that a jumping hero's feet may carry, naming the hero. It passes nothing on: the hero jumps
/// from its own contacts alone.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace game {

class HeroJump;

class HeroJumpTriggerTransmitter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<HeroJump> heroJump;
};

} // namespace game
