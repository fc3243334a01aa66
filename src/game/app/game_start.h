#pragma once
/// The one way into the game, shared by the program and by `drive`.

namespace engine {
class Engine;
}

namespace game {

/// The scene the game starts with. It holds the start-up component that leads on to the logo.
inline constexpr const char* FIRST_SCENE = "Boot";

/// Starts the game in a fresh engine: asks for the first scene, which loads in the next frame.
void StartGame(engine::Engine& engine);

} // namespace game
