/*
 * Checks how `MidiTiming::Parse` reads beat length, end tick and loop length from MIDI bytes, and
 * that it refuses malformed ones. The tests chain calls on a builder that appends events to one
 * track in call order, and `File` puts the headers in front. Each event needs its delta time
 * written first, and the track ends properly only if `End` comes last.
 */
#include "bake_error.h"
#include "midi_timing.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

// Builds a small MIDI file byte by byte.
class MidiBuilder {
public:
    explicit MidiBuilder(int ticksPerQuarter) : _division(ticksPerQuarter) {}

    // Writes a variable-length quantity: seven bits a byte, highest group first, with the top bit
    // set on all but the last. 700 is 5 * 128 + 60, so it becomes 0x85 0x3c. Four groups hold 28
    // bits, so `ticks` must stay below 2^28.
    MidiBuilder& Delta(uint32_t ticks) {
        uint8_t groups[4];
        int count = 0;
        // Runs at least once, so that a delta of 0 still gives its one byte.
        do {
            groups[count++] = ticks & 0x7f;
            ticks >>= 7;
        } while (ticks);
        while (count--) _track.push_back(static_cast<uint8_t>(groups[count] | (count ? 0x80 : 0)));
        return *this;
    }
    MidiBuilder& Bytes(std::initializer_list<uint8_t> bytes) {
        _track.insert(_track.end(), bytes);
        return *this;
    }
    // The tempo takes three bytes, high byte first: 600000 becomes 09 27 c0.
    MidiBuilder& Tempo(uint32_t ticks, uint32_t microsecondsPerQuarter) {
        return Delta(ticks).Bytes({0xff, 0x51, 0x03, static_cast<uint8_t>(microsecondsPerQuarter >> 16),
                                   static_cast<uint8_t>(microsecondsPerQuarter >> 8),
                                   static_cast<uint8_t>(microsecondsPerQuarter)});
    }
    MidiBuilder& End(uint32_t ticks) { return Delta(ticks).Bytes({0xff, 0x2f, 0x00}); }

    std::vector<uint8_t> File() const {
        std::vector<uint8_t> file = {'M',
                                     'T',
                                     'h',
                                     'd',
                                     0,
                                     0,
                                     0,
                                     6,
                                     0,
                                     1,
                                     0,
                                     1,
                                     static_cast<uint8_t>(_division >> 8),
                                     static_cast<uint8_t>(_division)};
        // The track's length is taken from the bytes gathered so far, so it always matches them; a
        // test that wants a mismatch has to alter the result.
        auto size = static_cast<uint32_t>(_track.size());
        file.insert(file.end(), {'M', 'T', 'r', 'k', static_cast<uint8_t>(size >> 24), static_cast<uint8_t>(size >> 16),
                                 static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size)});
        file.insert(file.end(), _track.begin(), _track.end());
        return file;
    }

private:
    int _division;
    std::vector<uint8_t> _track;
};

TEST(MidiTiming, LoopFollowsTheTempoMapAndDropsStrayTicks) {
    // 6/8 at 480 ticks a quarter: a beat is an eighth, 240 ticks. Two bars at 0.6 s a quarter,
    // then one bar at 0.3 s, and 26 stray ticks after the last bar line.
    std::vector<uint8_t> file = MidiBuilder(480)
                                    .Tempo(0, 600000)
                                    .Delta(0)
                                    .Bytes({0xff, 0x58, 0x04, 6, 3, 24, 8})
                                    .Delta(1)
                                    .Bytes({0x90, 60, 100}) // note on
                                    .Delta(700)
                                    .Bytes({62, 90}) // running status
                                    .Delta(100)
                                    .Bytes({0xc0, 5}) // one data byte
                                    .Delta(2079)
                                    .Bytes({0x80, 60, 0})
                                    .Tempo(0, 300000)
                                    .Delta(1440)
                                    .Bytes({0x80, 62, 0})
                                    .End(26)
                                    .File();
    MidiTiming timing = MidiTiming::Parse(file, "tune.abc");
    EXPECT_EQ(timing.beatTicks, 240);
    // The deltas 1 + 700 + 100 + 2079 make the first 2880 ticks; the end tick still counts the
    // stray 26.
    EXPECT_EQ(timing.endTick, 2880 + 1440 + 26);
    // 6 quarters at 0.6 s and 3 at 0.3 s: 4.5 s, without the stray ticks.
    EXPECT_NEAR(timing.LoopSeconds(), 2880 / 480.0 * 0.6 + 1440 / 480.0 * 0.3, 1e-9);
}

TEST(MidiTiming, RefusesBrokenFiles) {
    std::vector<uint8_t> good = MidiBuilder(480).Delta(0).Bytes({0x90, 60, 100}).End(480).File();
    // Loses the end-of-track event, while the track header still counts its three bytes.
    std::vector<uint8_t> cut(good.begin(), good.end() - 3);
    std::vector<uint8_t> frames = good;
    frames[12] = 0xe7; // division in SMPTE frames
    // Data bytes first in the track, with no earlier status to run on.
    std::vector<uint8_t> orphanData = MidiBuilder(480).Delta(0).Bytes({60, 100}).End(0).File();
    for (const auto& file : {cut, frames, orphanData, std::vector<uint8_t>{'M', 'T'}})
        EXPECT_THROW(MidiTiming::Parse(file, "tune.abc"), BakeError);
}

} // namespace
} // namespace bake
