#pragma once

namespace game {

/// The hints of the my-inventions screen, in the order they are given. The numbers are stored: keep them.
enum class MyLevelsTutorialState { None = 0, CreateInvention = 1, UserRegistration = 2, AddFriend = 3 };

} // namespace game
