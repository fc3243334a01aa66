#pragma once
/// Keeps its object across scene loads, for developers who hang 16:9 guides on it.

#include "engine/scene/component.h"

namespace game {

class Debug169 : public engine::Component {
protected:
    void Start() override;
};

} // namespace game
