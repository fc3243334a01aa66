#pragma once
/// Starts one of several clip players by its number: a target for animation events and for parts that
/// animate a chosen piece of themselves.

#include "engine/scene/component.h"

#include <vector>

namespace engine {
class ClipPlayer;
}

namespace game {

class AnimationHelper : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("animations", animations); }

    /// Plays the default clip of `animations[id]`; nothing for a number outside the list.
    void StartAnimation(int id);

    std::vector<engine::Ref<engine::ClipPlayer>> animations;
};

} // namespace game
