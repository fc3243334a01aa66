#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// The timing facts of a standard MIDI file that a loop needs.
struct MidiTiming {
    int ticksPerQuarter = 480;
    int beatTicks = 480;              ///< one beat of the first time signature
    int64_t endTick = 0;              ///< the latest end of track
    std::vector<int64_t> tempoTicks;  ///< where each tempo starts (the first is 0)
    std::vector<double> tempoSeconds; ///< seconds per quarter from that tick on

    /// Reads a format 0 or 1 file with metrical time. Throws BakeError naming `name`.
    static MidiTiming Parse(const std::vector<uint8_t>& bytes, const std::string& name);

    /// Seconds from the start to `tick`, following the tempo map.
    double SecondsAt(int64_t tick) const;

    /// The length of one pass of the tune: the end of track rounded to the nearest whole beat.
    /// A converter may leave a few stray ticks after the last bar line; a loop must not hold them.
    double LoopSeconds() const;
};

} // namespace bake
