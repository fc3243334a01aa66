#pragma once
/// One touch event of the Windows 8 touch plug-in, exactly as the plug-in passes it (16 bytes, little
/// endian).

#include <cstdint>
#include <string>

namespace game {

struct TouchData {
    /// What the finger did: the plug-in's numbers.
    static constexpr int16_t UP = 0;
    static constexpr int16_t DOWN = 1;
    static constexpr int16_t MOVE = 2;

    int16_t x = 0;    // pixels from the left
    int16_t y = 0;    // pixels from the top
    int16_t type = 0; // UP, DOWN or MOVE
    int16_t padding = 0;
    int32_t id = 0;   // the finger
    int32_t time = 0; // the plug-in's time stamp; not used

    /// "id: 3 type: 1 x: 100 y: 50", for the log.
    std::string ToString() const;
};

static_assert(sizeof(TouchData) == 16, "the plug-in passes 16 bytes");

} // namespace game
