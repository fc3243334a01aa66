#pragma once

#include "audio_clip.h"

#include <cstddef>

namespace bake {

/// Turns a rendering of one pass of a tune, with its ringing tail after the last bar, into a
/// seamless loop of exactly `loopFrames`: the tail is added onto the start, as the second pass
/// would hear it. Playing the result over and over then sounds like the tune played on and on.
void FoldIntoLoop(AudioClip& clip, size_t loopFrames);

/// How much the step from the last sample back to the first stands out: the jump across the
/// seam over the 99.9th percentile of the steps between neighbouring samples. A seamless loop
/// stays near or below 1; a click measures several times that.
double SeamJumpRatio(const AudioClip& clip);

/// A loop whose seam ratio is above this has a click.
inline constexpr double MAX_SEAM_JUMP_RATIO = 2.0;

} // namespace bake
