#pragma once
/// The file access of the Windows-store build. It has nothing of its own: on every platform the game
/// reads and writes its files through `RuzaveVU` and the engine's data folder.

namespace game {

class MetroIO {};

} // namespace game
