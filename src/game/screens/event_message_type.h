#pragma once

namespace game {

/// What an `EventMessage` tells. Values are fixed: templates give them by number.
enum class EventMessageType { ProgressCleared = 0 };

} // namespace game
