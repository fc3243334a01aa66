#pragma once
/// Everything the server keeps: accounts, friendships, inventions with their pictures, newsletter addresses
/// and completions, in one SQLite database in the data folder. Each operation is one transaction that is
/// on disc when it returns.

#include "server/database.h"
#include "server/password_hasher.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct User {
    std::int64_t id = 0;
    std::string name;
    int crown = 0;
};

/// One line of a friend-status list: the other user and a status (0 asked, 1 friends, 2 refused).
struct FriendRow {
    std::int64_t id = 0;
    std::string name;
    int status = 0;
    int crown = 0;
};

/// One uploaded invention: its id, slot, the game version it was made with, and its upload time (UTC).
struct InventionRecord {
    std::int64_t id = 0;
    int slot = 0;
    int version = 0;
    std::int64_t created = 0;
};

class Store {
public:
    explicit Store(const std::filesystem::path& dataFolder);

    enum class Creation { Created, OwnName, NameTaken };
    /// A new account, unless the name is taken (by the same password: `OwnName`). Names compare without case.
    Creation CreateUser(std::string_view name, std::string_view password, int crown, std::int64_t& id);
    /// The newest account made with `password`.
    std::optional<User> RecoverUser(std::string_view password);
    std::optional<User> UserByName(std::string_view name);
    std::optional<User> UserById(std::int64_t id);

    enum class Renaming { Renamed, UnknownUser, WrongPassword, NameTaken };
    /// Renames account `id`, whose name must be `oldName` and whose password `password`.
    Renaming Rename(std::int64_t id, std::string_view oldName, std::string_view newName, std::string_view password);
    bool SetCrown(std::int64_t id, int crown);
    void AddMailAddress(std::string_view address);
    /// Whether the database answers.
    bool Alive();

    /// `me` asks `other`. A crossed request (the other asked first) makes both friends; asking again clears
    /// the other's old refusal. False when either user is unknown or they are the same.
    bool RequestFriend(std::int64_t me, std::int64_t other);
    /// `me` accepts `other`: both become friends when the other had asked.
    bool AcceptFriend(std::int64_t me, std::int64_t other);
    /// `me` refuses `other`, whose request is cleared so that it is not offered again.
    bool DenyFriend(std::int64_t me, std::int64_t other);
    /// What other users have set toward `me`, by the other's id.
    std::vector<FriendRow> StatusesTowards(std::int64_t me);
    /// What `me` has set toward others, by the other's id.
    std::vector<FriendRow> StatusesFrom(std::int64_t me);

    /// Stores the text of `user`'s `slot`; each upload gets a later time than the one before. False for an
    /// unknown user.
    bool SaveInvention(std::int64_t user, int slot, int version, std::string_view text);
    std::optional<std::string> Invention(std::int64_t user, int slot);
    std::vector<InventionRecord> Inventions(std::int64_t user);
    /// Removes a slot's text and picture; removing what is not there is no error.
    void DeleteInvention(std::int64_t user, int slot);
    /// False for an unknown user.
    bool SaveThumbnail(std::int64_t user, int slot, std::string_view jpeg);
    std::optional<std::string> Thumbnail(std::int64_t user, int slot);
    std::optional<std::vector<std::int64_t>> Completions(std::int64_t invention);
    bool AddCompletion(std::int64_t invention, std::int64_t user);

    /// Adds `users` accounts named B0, B1 ... (one shared password record, for speed), each asked by the
    /// `friends` accounts after it; for measuring the server.
    void FillForBenchmark(int users, int friends);

private:
    bool Exists(std::int64_t user);
    void SetStatus(std::int64_t from, std::int64_t to, int status);
    std::optional<int> Status(std::int64_t from, std::int64_t to);
    std::vector<FriendRow> Rows(std::string_view sql, std::int64_t me);

    Database _database;
    std::optional<PasswordHasher> _hasher;
};

} // namespace server
