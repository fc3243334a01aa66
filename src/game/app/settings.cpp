/*
 * Answers two questions from the running system: whether memory suffices for the icon cache, and
 * where developer tools may write source assets.
 */
#include "game/app/settings.h"

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/platform_settings.h"

namespace game {

bool Settings::USE_MENU_ICON_CACHING() { return UsesMenuIconCaching(engine::Application::SystemMemoryMegabytes()); }

std::optional<std::filesystem::path> Settings::SourceAssetsFolder() {
    const engine::PlatformSettings& settings = engine::Engine::Current().settings();
    if (!settings.IsDevelopment()) return std::nullopt;
    const std::optional<std::string> folder = settings.Value("SOURCE_ASSETS");
    std::error_code error;
    // With an error code, is_directory returns false on a failed lookup instead of throwing.
    if (!folder || !std::filesystem::is_directory(*folder, error)) return std::nullopt;
    return std::filesystem::path(*folder);
}

} // namespace game
