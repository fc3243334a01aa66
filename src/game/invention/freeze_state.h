#pragma once

namespace game {

/// Whether the freeze event tells of a part that was just frozen or one that has thawed.
enum class FreezeState { freeze = 0, thaw = 1 };

} // namespace game
