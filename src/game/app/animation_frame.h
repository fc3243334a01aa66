#pragma once
/// One step of a frame animation: which numbered frame shows, and for how long.

#include "engine/scene/fields.h"

namespace game {

struct AnimationFrame : engine::Describable {
    /// The number of the frame object to show.
    int index = 0;
    /// Seconds that it shows.
    float duration = 0;

    void Describe(engine::Fields& fields) override { fields("index", index)("duration", duration); }
};

} // namespace game
