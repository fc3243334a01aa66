#pragma once
/// The sound of a fire catching, shared by the camp fire and the candle: the lighting sound, and a
/// little before it ends the burning loop, while the lighting sound fades.

#include "engine/scene/routine.h"

namespace game {

/// Run by name ("SoundRoutine") on the fire's own component, so that putting it out stops it.
engine::Routine FireSoundRoutine();

} // namespace game
