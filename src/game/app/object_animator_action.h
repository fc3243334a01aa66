#pragma once

namespace game {

/// What a clip asks of the frame animators below it.
enum class ObjectAnimatorAction { play = 0, stop = 1 };

} // namespace game
