/*
 * Reads a MIDI file just far enough to know how long one pass of its tune lasts. Parse walks the
 * tracks, adding up delta times and keeping tempo changes, the first time signature and the latest
 * track end; notes are skipped unread. SecondsAt then turns ticks into seconds through the tempo
 * map, and LoopSeconds applies it to a whole number of beats. SecondsAt relies on tempo starts
 * that rise from 0, as Parse leaves them.
 */
#include "midi_timing.h"

#include "bake_error.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// A cursor over the bytes of a MIDI file that refuses to read past the end.
class MidiReader {
public:
    MidiReader(const std::vector<uint8_t>& bytes, size_t begin, size_t end, const std::string& name)
        : _bytes(bytes), _at(begin), _end(end), _name(name) {}

    bool AtEnd() const { return _at >= _end; }
    size_t Position() const { return _at; }

    uint8_t Byte() {
        if (_at >= _end) Fail("ends in the middle of an event");
        return _bytes[_at++];
    }

    // Big-endian, as MIDI stores its numbers: bytes 01 e0 give 480. At most four bytes fit the
    // result.
    uint32_t Fixed(int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = value << 8 | Byte();
        return value;
    }

    // A variable-length quantity: seven bits a byte, high bit set on all but the last.
    uint32_t Variable() {
        // Bytes 81 48 give 1 << 7 | 0x48, which is 200.
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t byte = Byte();
            value = value << 7 | (byte & 0x7f);
            if (!(byte & 0x80)) return value;
        }
        Fail("has a number longer than four bytes");
    }

    void Skip(size_t count) {
        // Comparing with what is left, rather than adding to _at first, keeps a huge count from
        // wrapping round.
        if (count > _end - _at) Fail("ends in the middle of an event");
        _at += count;
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw BakeError(_name + ": the MIDI file " + what + " (byte " + std::to_string(_at) + ")");
    }

private:
    const std::vector<uint8_t>& _bytes;
    size_t _at;
    size_t _end;
    const std::string& _name;
};

constexpr uint32_t CHUNK_HEADER = 0x4d546864;       // "MThd"
constexpr uint32_t CHUNK_TRACK = 0x4d54726b;        // "MTrk"
constexpr double DEFAULT_SECONDS_PER_QUARTER = 0.5; // 120 beats a minute, the MIDI default

} // namespace

MidiTiming MidiTiming::Parse(const std::vector<uint8_t>& bytes, const std::string& name) {
    MidiReader file(bytes, 0, bytes.size(), name);
    if (bytes.size() < 14 || file.Fixed(4) != CHUNK_HEADER) file.Fail("has no header");
    uint32_t headerLength = file.Fixed(4);
    if (headerLength < 6) file.Fail("has a short header");
    file.Fixed(2); // format: 0 and 1 read alike here
    uint32_t trackCount = file.Fixed(2);
    uint32_t division = file.Fixed(2);
    file.Skip(headerLength - 6);
    if (division & 0x8000 || division == 0) file.Fail("counts time in frames, not beats");

    MidiTiming timing;
    timing.ticksPerQuarter = static_cast<int>(division);
    timing.beatTicks = timing.ticksPerQuarter;
    bool haveTimeSignature = false;
    std::vector<std::pair<int64_t, double>> tempos;

    for (uint32_t track = 0; track < trackCount; ++track) {
        if (file.Fixed(4) != CHUNK_TRACK) file.Fail("has a chunk that is not a track");
        uint32_t length = file.Fixed(4);
        size_t begin = file.Position();
        if (length > bytes.size() - begin) file.Fail("has a track longer than the file");
        file.Skip(length);

        // A reader of its own, ending where the track does, stops a broken event from running on
        // into the next chunk.
        MidiReader events(bytes, begin, begin + length, name);
        int64_t tick = 0;
        uint8_t runningStatus = 0;
        while (!events.AtEnd()) {
            tick += events.Variable();
            uint8_t status = events.Byte();
            if (status == 0xff) {
                uint8_t type = events.Byte();
                uint32_t size = events.Variable();
                if (type == 0x51 && size == 3) {
                    // Stored as microseconds per quarter: 500000 becomes 0.5 seconds.
                    tempos.emplace_back(tick, events.Fixed(3) / 1e6);
                } else if (type == 0x58 && size >= 2 && !haveTimeSignature) {
                    events.Byte(); // numerator
                    uint8_t denominatorPower = events.Byte();
                    if (denominatorPower > 6) events.Fail("has a time signature below 1/64");
                    // The file holds the denominator as a power of two: 6/8 has 3, so 480 * 4 >> 3
                    // gives a beat of 240 ticks.
                    timing.beatTicks = std::max(1, timing.ticksPerQuarter * 4 >> denominatorPower);
                    haveTimeSignature = true;
                    events.Skip(size - 2);
                } else {
                    events.Skip(size);
                    if (type == 0x2f) break;
                }
            } else if (status == 0xf0 || status == 0xf7) {
                events.Skip(events.Variable());
            } else {
                if (status & 0x80) {
                    runningStatus = status;
                } else {
                    // Running status: the byte just read is the first data byte.
                    if (!runningStatus) events.Fail("has data before any status");
                }
                // A note-on, 0x90, has two data bytes; under running status the first is already
                // consumed, so only one is skipped.
                uint8_t kind = runningStatus >> 4;
                int dataBytes = (kind == 0xc || kind == 0xd) ? 1 : 2;
                events.Skip(static_cast<size_t>((status & 0x80) ? dataBytes : dataBytes - 1));
            }
        }
        timing.endTick = std::max(timing.endTick, tick);
    }

    // Tempos from different tracks are merged by tick. Stable order matters: among changes at the
    // same tick the last one read wins, and one at tick 0 replaces the default.
    std::stable_sort(tempos.begin(), tempos.end(), [](auto& a, auto& b) { return a.first < b.first; });
    timing.tempoTicks.push_back(0);
    timing.tempoSeconds.push_back(DEFAULT_SECONDS_PER_QUARTER);
    for (auto [tick, seconds] : tempos) {
        if (tick == timing.tempoTicks.back()) {
            timing.tempoSeconds.back() = seconds;
        } else {
            timing.tempoTicks.push_back(tick);
            timing.tempoSeconds.push_back(seconds);
        }
    }
    return timing;
}

double MidiTiming::SecondsAt(int64_t tick) const {
    double seconds = 0;
    for (size_t i = 0; i < tempoTicks.size(); ++i) {
        int64_t from = tempoTicks[i];
        if (tick <= from) break;
        // With 480 ticks a quarter, 0.5 s from tick 0 and 0.25 s from tick 960, tick 1440 lies at
        // 1.0 + 0.25 = 1.25 s. The last tempo has no end.
        int64_t to = i + 1 < tempoTicks.size() ? std::min(tick, tempoTicks[i + 1]) : tick;
        seconds += static_cast<double>(to - from) / ticksPerQuarter * tempoSeconds[i];
    }
    return seconds;
}

double MidiTiming::LoopSeconds() const {
    // An end at tick 1925 with 480-tick beats is 4.01 beats, so 4 are kept, 1920 ticks. The
    // minimum of 1 gives even an empty tune one beat.
    int64_t beats = std::max<int64_t>(1, std::llround(static_cast<double>(endTick) / beatTicks));
    return SecondsAt(beats * beatTicks);
}

} // namespace bake
