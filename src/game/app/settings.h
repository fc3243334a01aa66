#pragma once
/// The game's global values: the invention data version, the music switch, how collision sounds follow
/// speed, and the services that the app root publishes when it is made.

#include "engine/core/object.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
class SceneObject;
}

namespace game {

class BuildVersionData;
class GameController;
class SoundManager;

class Settings {
public:
    /// The version of the invention data written now; a friend's invention of a later one is not read.
    static inline int version = 4;
    /// Music on or off; the app root sets it from the stored setting.
    static inline bool allowMusic = false;
    static inline bool allowSFX = true;
    static inline bool IS_LOW_END_SYSTEM = false;
    /// Collision sounds grow louder and higher with the speed of the bodies that touch.
    static inline bool USE_VELOCITY_BASED_AUDIO = true;
    /// Summed squared speeds (units²/s²) at or below which a collision is silent, and at or above which
    /// it is at its loudest.
    static inline float MIN_VELOCITY_FOR_AUDIO = 0.5f;
    static inline float MAX_VELOCITY_FOR_AUDIO = 50;

    static inline engine::Ref<GameController> gameController;
    static inline engine::Ref<SoundManager> soundManager;
    static inline std::shared_ptr<::game::BuildVersionData> BuildVersionData;
    static inline engine::Ref<engine::SceneObject> fpsCounter;

    /// The menu-icon cache is worth its memory from this much installed memory on (megabytes).
    static constexpr uint64_t MENU_ICON_CACHE_MEMORY_MB = 600;
    /// Whether the menu icons are kept between scenes.
    static bool USE_MENU_ICON_CACHING();
    /// The same rule for a device with `memoryMegabytes` of memory.
    static bool UsesMenuIconCaching(uint64_t memoryMegabytes) { return memoryMegabytes >= MENU_ICON_CACHE_MEMORY_MB; }

    /// The source `assets/` folder that the developer tools write level texts and map pictures into:
    /// the platform setting `COGWRIGHTS_SOURCE_ASSETS`, and only in the development environment
    /// (`COGWRIGHTS_DEV=1`). Nothing otherwise, or when it is no folder.
    static std::optional<std::filesystem::path> SourceAssetsFolder();
};

} // namespace game
