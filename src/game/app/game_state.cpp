/*
 * Gives each game state a fixed text; the views point at string literals, so they stay valid for
 * the whole run.
 */
#include "game/app/game_state.h"

namespace game {

std::string_view GameStateName(GameState state) {
    switch (state) {
    case GameState::None:
        return "None";
    case GameState::WelcomeScreen:
        return "WelcomeScreen";
    case GameState::ChapterSelection:
        return "ChapterSelection";
    case GameState::CustomLevelsMenu:
        return "CustomLevelsMenu";
    case GameState::GameMap:
        return "GameMap";
    case GameState::NewCustomLevel:
        return "NewCustomLevel";
    case GameState::EditCustomLevel:
        return "EditCustomLevel";
    case GameState::PlayCustomLevel:
        return "PlayCustomLevel";
    case GameState::PlayFriendsLevel:
        return "PlayFriendsLevel";
    case GameState::Level:
        return "Level";
    }
    // Reached only by a number outside the enumeration, such as a cast from 42. With no default
    // case in the switch, compilers can warn about a state that has been left out.
    return "None";
}

} // namespace game
