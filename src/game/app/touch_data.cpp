/*
 * Formats a touch's id, type and position as log text.
 */
#include "game/app/touch_data.h"

#include <fmt/format.h>

namespace game {

std::string TouchData::ToString() const { return fmt::format("id: {} type: {} x: {} y: {}", id, type, x, y); }

} // namespace game
