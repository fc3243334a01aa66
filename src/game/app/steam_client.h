#pragma once
/// What the Steam edition asks of the Steam client: who plays, in which language, and the achievements.
///
/// The desktop form (`SettingsSteamClient`) takes the player's id and language from the platform settings
/// and keeps the achievements in a file of the data folder.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class SteamClient {
public:
    virtual ~SteamClient() = default;

    /// The player's Steam user id, or nothing when no one is signed in.
    virtual std::optional<uint64_t> UserId() const = 0;
    /// The game's language as the client names it, in lower case ("english", "brazilian", "schinese").
    virtual std::string CurrentGameLanguage() const = 0;

    virtual bool IsAchieved(std::string_view achievement) const = 0;
    virtual void SetAchievement(std::string_view achievement) = 0;
    /// Sends the achievements set so far.
    virtual bool StoreStats() = 0;
    /// Takes an achievement back.
    virtual void ClearAchievement(std::string_view achievement) = 0;
    /// Shows the player how far along an achievement is, without setting it.
    virtual void IndicateAchievementProgress(std::string_view achievement, uint32_t current, uint32_t max) = 0;

    /// Sets the achievement and sends it, unless it was achieved before.
    void Achieve(std::string_view achievement) {
        if (IsAchieved(achievement)) return;
        SetAchievement(achievement);
        StoreStats();
    }
};

} // namespace game
