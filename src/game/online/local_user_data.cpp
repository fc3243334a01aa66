/*
 * Stores and reads two separate things: the account record, which goes through the preferences as
 * one object, and the account identifier, which has a file of its own. The readers of the record
 * all go through Load, so an unregistered player shows up as the same missing record in each of
 * them, and a rename is a load, a change and a full save. The identifier is looked for in the file
 * first, then in the old preference, and is made at random last.
 */
#include "game/online/local_user_data.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/app/preferences_helper.h"

#include <charconv>
#include <filesystem>
#include <random>

namespace game {

void LocalUserData::Save(const LocalUserData& user) {
    PreferencesHelper::SaveObject(user, PREFERENCE_KEY);
    engine::Engine::Current().preferences().Save();
}

std::optional<LocalUserData> LocalUserData::Load() {
    std::optional<LocalUserData> user = PreferencesHelper::LoadObject<LocalUserData>(PREFERENCE_KEY);
    // A record with both texts empty counts as no record. One with a name but no id still loads,
    // and LocalUserDatabaseId then answers 0 for it.
    if (user && user->username.empty() && user->databaseUserId.empty()) return std::nullopt;
    return user;
}

int LocalUserData::LocalUserDatabaseId() {
    const std::optional<LocalUserData> user = Load();
    if (!user) return 0;
    const std::string& text = user->databaseUserId;
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text has to be a number: "12" gives 12, "12a" stops before the end, "abc" and an
    // empty text report an error, and "0" or "-3" fails the last test. That leaves 0 free to mean
    // no account.
    if (error != std::errc() || end != text.data() + text.size() || id <= 0) {
        engine::Log::Warn("The stored online account has no usable id; it counts as not registered here");
        return 0;
    }
    return id;
}

std::string LocalUserData::LocalUserName() {
    const std::optional<LocalUserData> user = Load();
    return user ? user->username : std::string();
}

void LocalUserData::SetLocalUserName(std::string_view name) {
    std::optional<LocalUserData> user = Load();
    if (!user) return;
    user->username = std::string(name);
    Save(*user);
}

std::optional<std::string> LocalUserData::ReadIdentifierFile() {
    engine::Files& files = engine::Engine::Current().files();
    if (!files.Exists(IDENTIFIER_FILE)) return std::nullopt;
    return files.Read(IDENTIFIER_FILE);
}

bool LocalUserData::WriteIdentifierFile(std::string_view identifier) {
    engine::Files& files = engine::Engine::Current().files();
    if (!files.Write(IDENTIFIER_FILE, identifier)) return false;
    // The identifier is the account's password: nobody but the player's own user may read it.
    std::error_code failed;
    if (const std::optional<std::filesystem::path> path = files.PathOf(IDENTIFIER_FILE))
        std::filesystem::permissions(*path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, failed);
    if (failed)
        engine::Log::Warn("The online account's identifier file could not be made private: {}", failed.message());
    return true;
}

bool LocalUserData::HasLocalUserIdentifier() {
    if (const std::optional<std::string> stored = ReadIdentifierFile(); stored && !stored->empty()) return true;
    return !engine::Engine::Current().preferences().GetString(IDENTIFIER_PREFERENCE_KEY).empty();
}

std::string LocalUserData::LocalUserIdentifier() {
    // An empty file counts as none, so the search goes on to the preference instead of returning
    // an empty password.
    if (std::optional<std::string> stored = ReadIdentifierFile(); stored && !stored->empty()) return *stored;
    engine::Preferences& preferences = engine::Engine::Current().preferences();
    std::string identifier = preferences.GetString(IDENTIFIER_PREFERENCE_KEY);
    if (identifier.empty()) {
        std::random_device seed;
        constexpr char HEX[] = "0123456789abcdef";
        // Each digit carries 4 bits, so 32 of them make 128.
        for (int i = 0; i < 32; ++i) identifier += HEX[seed() % 16];
    }
    if (!WriteIdentifierFile(identifier)) {
        engine::Log::Warn("The online account's identifier could not be kept");
        // A new random identifier is dropped when it cannot be written, since the next call would
        // make a different one. An old preference value stays usable and is returned.
        return preferences.GetString(IDENTIFIER_PREFERENCE_KEY);
    }
    // The old preference goes only after the file is written, so a failed write leaves that copy
    // in place.
    if (preferences.HasKey(IDENTIFIER_PREFERENCE_KEY)) {
        preferences.DeleteKey(IDENTIFIER_PREFERENCE_KEY);
        preferences.Save();
    }
    return identifier;
}

void LocalUserData::SetLocalUserIdentifier(std::string_view identifier) {
    if (!WriteIdentifierFile(identifier)) engine::Log::Warn("The online account's identifier could not be kept");
}

} // namespace game
