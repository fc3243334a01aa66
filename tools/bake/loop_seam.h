#pragma once

#include "audio_clip.h"

#include <cstddef>

namespace bake {

/// Turns a rendering of one pass of a tune, with its ringing tail after the last bar, into a
/// seamless loop of exactly `loopFrames`: the tail is added onto the start, as the second pass
/// would hear it. Playing the result over and over then sounds like the tune played on and on.
void FoldIntoLoop(AudioClip& clip, size_t loopFrames);

/// How much the seam, from the last sample back to the first, stands out from the waveform
/// around it: the sharpest bend of the waveform at the seam over its median bend in the 20 ms
/// either side. Seamless loops measure up to a few (lossy coding blurs the seam a little); a
/// loop cut off while notes still ring measures 20 and more.
double SeamJumpRatio(const AudioClip& clip);

/// A loop whose seam ratio is above this has a click.
inline constexpr double MAX_SEAM_JUMP_RATIO = 10.0;

} // namespace bake
