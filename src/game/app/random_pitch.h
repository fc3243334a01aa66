#pragma once
/// A random pitch for a sound effect, between `low` and `high`. It draws from a generator of its own,
/// so that how sounds vary never changes how a run moves: nothing that moves a body may call it.

namespace game {

float RandomPitch(float low, float high);

} // namespace game
