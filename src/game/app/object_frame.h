#pragma once
/// One frame of a frame-animated object: a child, and every renderer in it, switched on and off together.
/// The child itself stays active, so whatever else it holds (colliders, routines) runs on.

#include "engine/core/object.h"

#include <string>
#include <vector>

namespace engine {
class Renderer;
}

namespace game {

struct ObjectFrame {
    std::string frameObjectName;
    std::vector<engine::Ref<engine::Renderer>> renderers;
};

} // namespace game
