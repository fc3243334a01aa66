#pragma once
// What the level commands of `drive` share: reaching the game's chapter screen, listing the story
// levels, and opening one the way its map does.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace drive {

/// Starts the game and waits for the chapter screen, with every chapter's hero already introduced (their
/// shows would only wait for a tap). False, after logging why, when it is not reached.
bool ReachChapterScreen(engine::Engine& engine, const char* command);
/// `names`, or every level of the chapter catalogue when it is empty.
std::vector<std::string> StoryLevels(const std::vector<std::string>& names);
/// Opens a level the way its map does and waits until it stands with its parts and its tray.
bool OpenStoryLevel(engine::Engine& engine, int chapter, int level);

} // namespace drive
