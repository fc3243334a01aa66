/*
 * Keeps achievements as a set in memory, loaded from a file by the constructor and written out by
 * StoreStats; changes made since the last store are lost if it is not called.
 */
#include "game/app/settings_steam_client.h"

#include "engine/core/log.h"
#include "engine/platform/platform_settings.h"
#include "engine/storage/files.h"

#include <charconv>
#include <sstream>

namespace game {

SettingsSteamClient::SettingsSteamClient(const engine::PlatformSettings& settings, engine::Files& files)
    : _files(files), _language(settings.Value("STEAM_LANGUAGE").value_or(std::string(DEFAULT_LANGUAGE))) {
    if (const std::optional<std::string> id = settings.Value("STEAM_ID")) {
        uint64_t value = 0;
        // The whole text must be a number: "123abc" stops before the end and is refused, as are 0
        // and a value too large for 64 bits. The id then stays unset.
        const auto [end, error] = std::from_chars(id->data(), id->data() + id->size(), value);
        if (error == std::errc() && end == id->data() + id->size() && value != 0)
            _userId = value;
        else
            engine::Log::Warn("The setting COGWRIGHTS_STEAM_ID is not a Steam user id; no one is signed in");
    }
    if (const std::optional<std::string> stored = _files.Read(ACHIEVEMENTS_FILE)) {
        std::istringstream lines(*stored);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) _achieved.insert(line);
    }
}

bool SettingsSteamClient::IsAchieved(std::string_view achievement) const { return _achieved.contains(achievement); }

void SettingsSteamClient::SetAchievement(std::string_view achievement) {
    // The file holds one name per line, so a name with a line break would come back as two, and an
    // empty one would be skipped on loading.
    if (!achievement.empty() && achievement.find('\n') == std::string_view::npos)
        _achieved.insert(std::string(achievement));
}

void SettingsSteamClient::ClearAchievement(std::string_view achievement) {
    if (const auto it = _achieved.find(achievement); it != _achieved.end()) _achieved.erase(it);
}

void SettingsSteamClient::IndicateAchievementProgress(std::string_view achievement, uint32_t current, uint32_t max) {
    engine::Log::Info("Steam achievement {}: {} of {}", achievement, current, max);
}

bool SettingsSteamClient::StoreStats() {
    std::string text;
    // Writes the full set in sorted order, so a cleared achievement is simply absent from the new
    // text.
    for (const std::string& achievement : _achieved) text += achievement + "\n";
    return _files.Write(ACHIEVEMENTS_FILE, text);
}

} // namespace game
