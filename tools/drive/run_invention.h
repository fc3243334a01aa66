#pragma once
// `drive run FILE SECONDS`: opens an invention text in the editor, runs it, stops it, and reports.

#include "story_levels.h"

#include <iosfwd>
#include <string>

namespace drive {

class DriveEngine;

/// Opens `invention` in the sandbox editor as the player opens a saved one (from a slot of the data folder)
/// and waits until it stands with its tray. False, after logging why under `command`, when it does not.
bool OpenInventionInEditor(engine::Engine& engine, const std::string& invention, const char* command,
                           const FrameRunner& frame = {});

/// Boots the game in `drive`, opens `invention` in the sandbox editor as a saved invention, presses start,
/// runs `seconds` of game time, presses stop, and prints one JSON object to `out`:
///
///     {"goal": 3.1 or null, "stars": 1, "sounds": [[time, name], ...],
///      "parts": [{"name": ..., "start": [x, y, angle], "end": [...], "stopped": [...]}, ...],
///      "saved": "the text as the game would save it now"}
///
/// Times are seconds from the press of start; `stars` counts the stars collected by the time the goal was
/// reached, or by the end of the run when it was not. False (after logging why) when the editor cannot be reached.
bool RunInvention(DriveEngine& drive, const std::string& invention, double seconds, std::ostream& out);

} // namespace drive
