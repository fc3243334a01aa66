#pragma once
// What the level commands of `drive` share: reaching the game's chapter screen, listing the story
// levels, and opening one the way its map does.

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace drive {

/// Runs one frame of the game; empty for the engine's own `RunFrame`. The bench passes one that times it.
using FrameRunner = std::function<void()>;

/// Starts the game and waits for the chapter screen, with every chapter's hero already introduced (their
/// shows would only wait for a tap). False, after logging why, when it is not reached.
bool ReachChapterScreen(engine::Engine& engine, const char* command);
/// The same for a game that was started already.
bool AwaitChapterScreen(engine::Engine& engine, const char* command, const FrameRunner& frame = {});
/// `names`, or every level of the chapter catalogue when it is empty.
std::vector<std::string> StoryLevels(const std::vector<std::string>& names);
/// Opens a level the way its map does and waits until it stands with its parts and its tray.
bool OpenStoryLevel(engine::Engine& engine, int chapter, int level, const FrameRunner& frame = {});
/// Runs frames until `arrived` holds, for as long as a screen may take to come; whether it came.
bool RunUntil(engine::Engine& engine, const std::function<bool()>& arrived, const FrameRunner& frame = {});

} // namespace drive
