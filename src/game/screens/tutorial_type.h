#pragma once

namespace game {

/// Which hint `TutorialPopup` shows.
enum class TutorialType { Belt = 0, Rope = 1 };

} // namespace game
