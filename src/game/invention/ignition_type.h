#pragma once

namespace game {

/// What sets a part off when the hub announces an ignition. Only fire and explosions are ever announced;
/// water and air are kept for the listeners that tell them apart.
enum class IgnitionType { fire = 0, explosion = 1, water = 2, air = 3, lazer = 4 };

} // namespace game
