#pragma once
/// The Steam client on a desktop without one: the id and language are the platform settings
/// `COGWRIGHTS_STEAM_ID` and `COGWRIGHTS_STEAM_LANGUAGE` (default "english"), and the achievements are
/// lines of the file `ACHIEVEMENTS_FILE` in the data folder, written when stats are stored.

#include "game/app/steam_client.h"

#include <set>

namespace engine {
class Files;
class PlatformSettings;
} // namespace engine

namespace game {

class SettingsSteamClient : public SteamClient {
public:
    static constexpr std::string_view ACHIEVEMENTS_FILE = "steam_achievements.txt";
    static constexpr std::string_view DEFAULT_LANGUAGE = "english";

    /// `files` must outlive the client.
    SettingsSteamClient(const engine::PlatformSettings& settings, engine::Files& files);

    std::optional<uint64_t> UserId() const override { return _userId; }
    std::string CurrentGameLanguage() const override { return _language; }
    bool IsAchieved(std::string_view achievement) const override;
    void SetAchievement(std::string_view achievement) override;
    bool StoreStats() override;
    void ClearAchievement(std::string_view achievement) override;
    /// Written to the log: a desktop without the client has nowhere else to show it.
    void IndicateAchievementProgress(std::string_view achievement, uint32_t current, uint32_t max) override;

private:
    engine::Files& _files;
    std::optional<uint64_t> _userId;
    std::string _language;
    std::set<std::string, std::less<>> _achieved;
};

} // namespace game
