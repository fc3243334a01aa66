// The game's entry point: boots the engine in a real window and runs until the player quits.
#include "engine/desktop.h"
#include "game/app/game_start.h"

int main() { return engine::RunDesktop(game::StartGame); }
