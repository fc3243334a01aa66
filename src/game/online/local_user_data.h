#pragma once
/// The player's own account on the game server: the name registered, the id the server gave it, and the
/// account identifier that the game sends as the account's password.
///
///     if (ProgressManager::LocalUserRegistered()) RequestFriend(friendId, LocalUserData::LocalUserDatabaseId());
///
/// Nothing is cached: every read goes to the store, so a rename made by one screen is seen at once by all.
/// The record lives in the preferences under "LocalUserData". The identifier is a secret: it is kept in a
/// file of its own that only the player's user may read, and is never logged or shown.

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// What is known of one save slot's way to the server: whether its text and its picture arrived.
struct LocalUserInventionUploadState {
    static constexpr std::string_view NRBF_CLASS = "LocalUserInventionUploadState";
    bool inventionDataUploaded = false;
    bool screenshotUploaded = false;

    template <typename Fields>
    void DescribeNrbf(Fields& fields) {
        fields("inventionDataUploaded", inventionDataUploaded)("screenshotUploaded", screenshotUploaded);
    }
    bool operator==(const LocalUserInventionUploadState&) const = default;
};

class LocalUserData {
public:
    static constexpr std::string_view NRBF_CLASS = "LocalUserData";
    static constexpr std::string_view PREFERENCE_KEY = "LocalUserData";
    /// Where the identifier was kept as a plain preference by earlier builds; moved into the file on first read.
    static constexpr std::string_view IDENTIFIER_PREFERENCE_KEY = "LocalUserIdentifier";
    /// The data folder's file that holds the identifier, readable by its owner only.
    static constexpr std::string_view IDENTIFIER_FILE = "LocalUserIdentifier";

    LocalUserData() = default;
    LocalUserData(std::string name, std::string databaseId)
        : username(std::move(name)), databaseUserId(std::move(databaseId)) {}

    std::string username;
    /// The server's id in decimal digits, as its registration reply gave it.
    std::string databaseUserId;

    template <typename Fields>
    void DescribeNrbf(Fields& fields) {
        fields("username", username)("databaseUserId", databaseUserId);
    }

    /// Stores the record, replacing any earlier one, and saves the preferences.
    static void Save(const LocalUserData& user);
    /// The stored record; nothing before registration or when the stored text cannot be read.
    static std::optional<LocalUserData> Load();

    /// The account's id; 0 without a record or when its id is not a positive decimal number.
    static int LocalUserDatabaseId();
    static std::string LocalUserName();
    /// Renames the stored record; does nothing before registration.
    static void SetLocalUserName(std::string_view name);

    /// The account identifier. Outside the Steam edition nobody sets one, so the first read makes a random
    /// one (128 bits, in hex) and keeps it: every installation has its own, and no account has an empty
    /// password. Empty only when the file can be neither read nor written.
    static std::string LocalUserIdentifier();
    static void SetLocalUserIdentifier(std::string_view identifier);
    /// Whether an identifier is kept (without making one).
    static bool HasLocalUserIdentifier();

private:
    static std::optional<std::string> ReadIdentifierFile();
    static bool WriteIdentifierFile(std::string_view identifier);
};

} // namespace game
