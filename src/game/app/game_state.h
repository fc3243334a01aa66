#pragma once
/// Which screen the player is on and what kind of play is under way. The numbers are stored: keep them.

#include <string_view>

namespace game {

enum class GameState {
    None = 0,             // before any known scene
    WelcomeScreen = 1,    // "WelcomeScreen"
    ChapterSelection = 2, // "ChapterSelectMenu"
    CustomLevelsMenu = 3, // "MyLevels"
    GameMap = 4,          // "Map" + chapter
    NewCustomLevel = 5,   // "YourLevel_01", a new invention of the player's
    EditCustomLevel = 6,  // "YourLevel_01", an invention of the player's, changed
    PlayCustomLevel = 7,  // "YourLevel_01", an invention of the player's, played
    PlayFriendsLevel = 8, // "YourLevel_01", a friend's invention
    Level = 9,            // "Level", a chapter level
};

std::string_view GameStateName(GameState state);

} // namespace game
