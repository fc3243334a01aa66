#pragma once
// Fuzzes the reading of an invention text, as a friend's invention is opened in the workshop.

#include "fuzz/fuzz_harness.h"
#include "fuzz/game_engine.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace fuzzing {

class InventionTextFuzz {
public:
    /// An invention scene: the parts root, the controller and a ground, as in the level scenes.
    InventionTextFuzz();

    /// Any bytes as a friend's invention text: what loads saves a text that loads to the same parts and
    /// saves the same text again, and the scene is left empty.
    void Run(std::string_view bytes);
    /// Inventions as the game saves them: the story levels' solutions.
    static std::vector<std::string> Seeds();

private:
    /// Loads a text as movable parts and returns the text the game would now save.
    std::string LoadAndSave(std::string_view text);
    void Clear();

    GameEngine _engine;
    LogWatch _log;
    engine::SceneObject* _partsRoot = nullptr;
};

} // namespace fuzzing
