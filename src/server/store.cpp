/*
 * Keeps accounts, friendships, inventions and newsletter addresses in SQLite, with one public
 * method for each operation. Public methods work under the database lock, and the helpers Exists,
 * Status and SetStatus expect their caller to hold it already, while Rows takes it itself.
 * Password hashing is slow, so methods that need it copy what they want from the database and hash
 * or verify with the lock released. Changes that touch several rows are grouped in a Transaction
 * and need its Commit before returning.
 */
#include "server/store.h"

#include <chrono>

namespace server {

namespace {

// Runs at every start, and IF NOT EXISTS leaves present tables alone, so a column changed here
// does not reach an existing database. The lookup index is not unique because several accounts may
// share a password. A friends row is one-way: it holds what from_user has set toward to_user, so a
// full friendship is two rows.
constexpr std::string_view SCHEMA = R"(
CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    lookup TEXT NOT NULL,
    password TEXT NOT NULL,
    crown INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS users_by_lookup ON users (lookup);
CREATE TABLE IF NOT EXISTS friends (
    from_user INTEGER NOT NULL REFERENCES users (id),
    to_user INTEGER NOT NULL REFERENCES users (id),
    status INTEGER NOT NULL,
    PRIMARY KEY (from_user, to_user)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS friends_by_target ON friends (to_user, from_user);
CREATE TABLE IF NOT EXISTS inventions (
    id INTEGER PRIMARY KEY,
    user INTEGER NOT NULL REFERENCES users (id),
    slot INTEGER NOT NULL,
    version INTEGER NOT NULL,
    created INTEGER NOT NULL,
    text TEXT NOT NULL,
    UNIQUE (user, slot));
CREATE TABLE IF NOT EXISTS thumbnails (
    user INTEGER NOT NULL REFERENCES users (id),
    slot INTEGER NOT NULL,
    jpeg BLOB NOT NULL,
    PRIMARY KEY (user, slot));
CREATE TABLE IF NOT EXISTS mail_list (address TEXT PRIMARY KEY COLLATE NOCASE, added INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS completions (
    invention INTEGER NOT NULL,
    user INTEGER NOT NULL,
    PRIMARY KEY (invention, user)) WITHOUT ROWID;
)";

// Whole seconds since the Unix epoch, which FormatTime in the web server later prints as UTC.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

Store::Store(const std::filesystem::path& dataFolder) : _database(dataFolder / "cogwrights.db") {
    auto lock = _database.Lock();
    // The tables must exist before the next statement reads from secrets.
    _database.Execute(SCHEMA);
    Statement& read = _database.Prepare("SELECT value FROM secrets WHERE name = 'lookup'");
    std::string secret;
    if (read.Step()) {
        secret = read.Text(0);
    } else {
        // Made once and then kept, because a new secret would leave the stored lookup digests
        // unmatched and RecoverUser would find nobody. Verify would still work, as password
        // records do not depend on the secret.
        secret = PasswordHasher::RandomHex(32);
        _database.Prepare("INSERT INTO secrets (name, value) VALUES ('lookup', ?)").Bind(1, secret).Run();
    }
    // The hasher is optional just for this reason: its secret is known only once the database has
    // been opened and read.
    _hasher.emplace(secret);
}

// The name check and the insert happen under one hold of the lock, so two simultaneous calls on
// this store cannot both find the name free. `id` is also filled in when the name exists,
// whichever of the two results follows.
Store::Creation Store::CreateUser(std::string_view name, std::string_view password, int crown, std::int64_t& id) {
    // The slow hash is worked out before the lock, so that other requests go on meanwhile.
    const std::string record = _hasher->Hash(password);
    const std::string lookup = _hasher->Lookup(password);
    auto lock = _database.Lock();
    // The name column compares without case, so asking for "ada" finds an account called "Ada".
    Statement& existing = _database.Prepare("SELECT id, password FROM users WHERE name = ?");
    existing.Bind(1, name);
    if (existing.Step()) {
        id = existing.Integer(0);
        // The record is copied out before unlocking, since Verify is as slow as Hash and should
        // not hold up other requests.
        const std::string stored = existing.Text(1);
        lock.unlock();
        return _hasher->Verify(password, stored) ? Creation::OwnName : Creation::NameTaken;
    }
    _database.Prepare("INSERT INTO users (name, lookup, password, crown) VALUES (?, ?, ?, ?)")
        .Bind(1, name)
        .Bind(2, lookup)
        .Bind(3, record)
        .Bind(4, crown)
        .Run();
    id = _database.LastInsertId();
    return Creation::Created;
}

// Records are salted and cannot be searched by password, so the digest narrows the accounts
// through its index and Verify then confirms each candidate. Without the digest, every account
// would cost one slow hash.
std::optional<User> Store::RecoverUser(std::string_view password) {
    const std::string lookup = _hasher->Lookup(password);
    std::vector<std::pair<User, std::string>> candidates;
    {
        auto lock = _database.Lock();
        // Newest first, so if accounts 3 and 7 share the password, 7 is verified first and
        // returned.
        Statement& find =
            _database.Prepare("SELECT id, name, crown, password FROM users WHERE lookup = ? ORDER BY id DESC");
        find.Bind(1, lookup);
        while (find.Step())
            candidates.emplace_back(User{find.Integer(0), find.Text(1), static_cast<int>(find.Integer(2))},
                                    find.Text(3));
    }
    for (const auto& [user, record] : candidates)
        if (_hasher->Verify(password, record)) return user;
    return std::nullopt;
}

// The result carries the name as it was stored, which may differ in case from the one asked for.
std::optional<User> Store::UserByName(std::string_view name) {
    auto lock = _database.Lock();
    Statement& find = _database.Prepare("SELECT id, name, crown FROM users WHERE name = ?");
    find.Bind(1, name);
    if (!find.Step()) return std::nullopt;
    return User{find.Integer(0), find.Text(1), static_cast<int>(find.Integer(2))};
}

// The web server also uses this before listing friends or inventions, to tell an unknown user from
// one whose list is empty.
std::optional<User> Store::UserById(std::int64_t id) {
    auto lock = _database.Lock();
    Statement& find = _database.Prepare("SELECT id, name, crown FROM users WHERE id = ?");
    find.Bind(1, id);
    if (!find.Step()) return std::nullopt;
    return User{find.Integer(0), find.Text(1), static_cast<int>(find.Integer(2))};
}

// Works in two locked steps with the slow password check between them. The id and old name must
// belong to the same account before the password is looked at.
Store::Renaming Store::Rename(std::int64_t id, std::string_view oldName, std::string_view newName,
                              std::string_view password) {
    std::string record;
    {
        auto lock = _database.Lock();
        Statement& find = _database.Prepare("SELECT password FROM users WHERE id = ? AND name = ?");
        find.Bind(1, id).Bind(2, oldName);
        if (!find.Step()) return Renaming::UnknownUser;
        record = find.Text(0);
    }
    if (!_hasher->Verify(password, record)) return Renaming::WrongPassword;
    // Checking that the new name is free and writing it share this hold of the lock, so no other
    // call on this store can take the name in between.
    auto lock = _database.Lock();
    // Leaving out the account itself allows a change of case alone, such as "ada" to "Ada", which
    // would otherwise collide with its own row.
    Statement& taken = _database.Prepare("SELECT 1 FROM users WHERE name = ? AND id <> ?");
    taken.Bind(1, newName).Bind(2, id);
    if (taken.Step()) return Renaming::NameTaken;
    Statement& rename = _database.Prepare("UPDATE users SET name = ? WHERE id = ? AND name = ?");
    rename.Bind(1, newName).Bind(2, id).Bind(3, oldName).Run();
    return Renaming::Renamed;
}

bool Store::SetCrown(std::int64_t id, int crown) {
    auto lock = _database.Lock();
    // An UPDATE that matches no row is not an error in SQL, so the unknown user has to be detected
    // beforehand.
    if (!Exists(id)) return false;
    _database.Prepare("UPDATE users SET crown = ? WHERE id = ?").Bind(1, crown).Bind(2, id).Run();
    return true;
}

// A repeated address, even in different case, is ignored and keeps its first spelling and time.
void Store::AddMailAddress(std::string_view address) {
    auto lock = _database.Lock();
    _database.Prepare("INSERT OR IGNORE INTO mail_list (address, added) VALUES (?, ?)")
        .Bind(1, address)
        .Bind(2, Now())
        .Run();
}

bool Store::Alive() {
    auto lock = _database.Lock();
    return _database.Prepare("SELECT 1").Step();
}

// The caller must hold the database lock.
bool Store::Exists(std::int64_t user) {
    Statement& find = _database.Prepare("SELECT 1 FROM users WHERE id = ?");
    find.Bind(1, user);
    return find.Step();
}

// No row and status 0 mean different things, nothing set and asked, so absence is an empty
// optional. The caller must hold the lock.
std::optional<int> Store::Status(std::int64_t from, std::int64_t to) {
    Statement& find = _database.Prepare("SELECT status FROM friends WHERE from_user = ? AND to_user = ?");
    find.Bind(1, from).Bind(2, to);
    if (!find.Step()) return std::nullopt;
    return static_cast<int>(find.Integer(0));
}

// Writes one direction only; a change to both sides takes two calls inside one transaction. The
// caller must hold the lock.
void Store::SetStatus(std::int64_t from, std::int64_t to, int status) {
    _database
        .Prepare("INSERT INTO friends (from_user, to_user, status) VALUES (?, ?, ?) "
                 "ON CONFLICT (from_user, to_user) DO UPDATE SET status = excluded.status")
        .Bind(1, from)
        .Bind(2, to)
        .Bind(3, status)
        .Run();
}

// If A asks B, the row A to B gets 0. If B then asks A, that 0 is found as `theirs` and both rows
// become 1. Asking someone who is already a friend on their side writes 1 again and so does no
// harm.
bool Store::RequestFriend(std::int64_t me, std::int64_t other) {
    auto lock = _database.Lock();
    if (me == other || !Exists(me) || !Exists(other)) return false;
    Transaction transaction(_database);
    const std::optional<int> theirs = Status(other, me);
    // An empty optional equals neither number, so having no row from the other user falls through
    // to a plain request.
    if (theirs == 0 || theirs == 1) {
        // They asked first (or are friends already): the two requests meet, and both are friends.
        SetStatus(me, other, 1);
        SetStatus(other, me, 1);
    } else {
        // The other's refusal is removed along with the new request, so the pair is left with one
        // row of status 0 from the asker, as after a first request.
        if (theirs == 2)
            _database.Prepare("DELETE FROM friends WHERE from_user = ? AND to_user = ?")
                .Bind(1, other)
                .Bind(2, me)
                .Run();
        SetStatus(me, other, 0);
    }
    transaction.Commit();
    return true;
}

bool Store::AcceptFriend(std::int64_t me, std::int64_t other) {
    auto lock = _database.Lock();
    if (me == other || !Exists(me) || !Exists(other)) return false;
    Transaction transaction(_database);
    SetStatus(me, other, 1);
    // Only a pending request is raised to 1. If the other has refused or has no row, their side
    // stays as it is.
    if (Status(other, me) == 0) SetStatus(other, me, 1);
    transaction.Commit();
    return true;
}

// Since the other's row goes whatever its status, this also ends an existing friendship. The
// refusal stays as the row from `me`, where RequestFriend finds it if the other asks again.
bool Store::DenyFriend(std::int64_t me, std::int64_t other) {
    auto lock = _database.Lock();
    if (me == other || !Exists(me) || !Exists(other)) return false;
    Transaction transaction(_database);
    SetStatus(me, other, 2);
    _database.Prepare("DELETE FROM friends WHERE from_user = ? AND to_user = ?").Bind(1, other).Bind(2, me).Run();
    transaction.Commit();
    return true;
}

// `sql` must have a single parameter, the user's id, and select id, name, status and crown in that
// order, because the columns are read by position.
std::vector<FriendRow> Store::Rows(std::string_view sql, std::int64_t me) {
    auto lock = _database.Lock();
    Statement& list = _database.Prepare(sql);
    list.Bind(1, me);
    std::vector<FriendRow> rows;
    while (list.Step())
        rows.push_back(FriendRow{list.Integer(0), list.Text(1), static_cast<int>(list.Integer(2)),
                                 static_cast<int>(list.Integer(3))});
    return rows;
}

// Joins on the sender, so each row names the user who set the status. The friends_by_target index
// serves this search, as the primary key starts with from_user.
std::vector<FriendRow> Store::StatusesTowards(std::int64_t me) {
    return Rows("SELECT users.id, users.name, friends.status, users.crown FROM friends "
                "JOIN users ON users.id = friends.from_user WHERE friends.to_user = ? ORDER BY users.id",
                me);
}

// The mirror of StatusesTowards: it joins on the receiver, and the primary key already leads with
// from_user.
std::vector<FriendRow> Store::StatusesFrom(std::int64_t me) {
    return Rows("SELECT users.id, users.name, friends.status, users.crown FROM friends "
                "JOIN users ON users.id = friends.to_user WHERE friends.from_user = ? ORDER BY users.id",
                me);
}

bool Store::SaveInvention(std::int64_t user, int slot, int version, std::string_view text) {
    auto lock = _database.Lock();
    if (!Exists(user)) return false;
    Transaction transaction(_database);
    // Times have whole seconds; an upload within the same second as the last still gets a later time,
    // since friends fetch a slot again only when its time changed.
    std::int64_t created = Now();
    Statement& previous = _database.Prepare("SELECT created FROM inventions WHERE user = ? AND slot = ?");
    previous.Bind(1, user).Bind(2, slot);
    // This also covers a clock that was set back: with 2000 stored and 1500 on the clock, the new
    // time is 2001.
    if (previous.Step()) created = std::max(created, previous.Integer(0) + 1);
    // Updating in place keeps the row's id, so completions recorded against the invention stay
    // attached when its slot is uploaded again.
    _database
        .Prepare("INSERT INTO inventions (user, slot, version, created, text) VALUES (?, ?, ?, ?, ?) "
                 "ON CONFLICT (user, slot) DO UPDATE SET version = excluded.version, created = excluded.created, "
                 "text = excluded.text")
        .Bind(1, user)
        .Bind(2, slot)
        .Bind(3, version)
        .Bind(4, created)
        .Bind(5, text)
        .Run();
    transaction.Commit();
    return true;
}

// An empty optional means the slot holds nothing, which differs from a stored text that is empty.
std::optional<std::string> Store::Invention(std::int64_t user, int slot) {
    auto lock = _database.Lock();
    Statement& find = _database.Prepare("SELECT text FROM inventions WHERE user = ? AND slot = ?");
    find.Bind(1, user).Bind(2, slot);
    if (!find.Step()) return std::nullopt;
    return find.Text(0);
}

// Leaves the texts out, which can be large; they are fetched one at a time through Invention.
std::vector<InventionRecord> Store::Inventions(std::int64_t user) {
    auto lock = _database.Lock();
    Statement& list =
        _database.Prepare("SELECT id, slot, version, created FROM inventions WHERE user = ? ORDER BY slot");
    list.Bind(1, user);
    std::vector<InventionRecord> records;
    while (list.Step())
        records.push_back(InventionRecord{list.Integer(0), static_cast<int>(list.Integer(1)),
                                          static_cast<int>(list.Integer(2)), list.Integer(3)});
    return records;
}

// Both deletes are tried regardless, because a slot can have a picture without a text.
void Store::DeleteInvention(std::int64_t user, int slot) {
    auto lock = _database.Lock();
    Transaction transaction(_database);
    _database.Prepare("DELETE FROM inventions WHERE user = ? AND slot = ?").Bind(1, user).Bind(2, slot).Run();
    _database.Prepare("DELETE FROM thumbnails WHERE user = ? AND slot = ?").Bind(1, user).Bind(2, slot).Run();
    transaction.Commit();
}

// Checks the user but not the slot's invention, so a picture may arrive before its text.
bool Store::SaveThumbnail(std::int64_t user, int slot, std::string_view jpeg) {
    auto lock = _database.Lock();
    if (!Exists(user)) return false;
    _database
        .Prepare("INSERT INTO thumbnails (user, slot, jpeg) VALUES (?, ?, ?) "
                 "ON CONFLICT (user, slot) DO UPDATE SET jpeg = excluded.jpeg")
        .Bind(1, user)
        .Bind(2, slot)
        .BindBlob(3, jpeg)
        .Run();
    return true;
}

std::optional<std::string> Store::Thumbnail(std::int64_t user, int slot) {
    auto lock = _database.Lock();
    Statement& find = _database.Prepare("SELECT jpeg FROM thumbnails WHERE user = ? AND slot = ?");
    find.Bind(1, user).Bind(2, slot);
    if (!find.Step()) return std::nullopt;
    return find.Text(0);
}

// An unknown invention gives an empty optional and a known one without completions an empty list;
// the web server answers the first with an error and the second with an empty body.
std::optional<std::vector<std::int64_t>> Store::Completions(std::int64_t invention) {
    auto lock = _database.Lock();
    Statement& exists = _database.Prepare("SELECT 1 FROM inventions WHERE id = ?");
    exists.Bind(1, invention);
    if (!exists.Step()) return std::nullopt;
    Statement& list = _database.Prepare("SELECT user FROM completions WHERE invention = ? ORDER BY user");
    list.Bind(1, invention);
    std::vector<std::int64_t> users;
    while (list.Step()) users.push_back(list.Integer(0));
    return users;
}

// The completions table declares no foreign keys, so both ids are checked here. Recording the same
// pair twice leaves one row and still returns true.
bool Store::AddCompletion(std::int64_t invention, std::int64_t user) {
    auto lock = _database.Lock();
    Statement& exists = _database.Prepare("SELECT 1 FROM inventions WHERE id = ?");
    exists.Bind(1, invention);
    if (!exists.Step() || !Exists(user)) return false;
    _database.Prepare("INSERT OR IGNORE INTO completions (invention, user) VALUES (?, ?)")
        .Bind(1, invention)
        .Bind(2, user)
        .Run();
    return true;
}

void Store::FillForBenchmark(int users, int friends) {
    // Hashed once for all accounts: at about 40 ms each, 10,000 separate hashes would take some
    // 400 seconds.
    const std::string record = _hasher->Hash("benchmark");
    auto lock = _database.Lock();
    Transaction transaction(_database);
    std::int64_t first = 0;
    for (int i = 0; i < users; ++i) {
        // Names are unique, so the database must not already hold accounts with these names.
        const std::string name = "B" + std::to_string(i);
        _database.Prepare("INSERT INTO users (name, lookup, password, crown) VALUES (?, ?, ?, ?)")
            .Bind(1, name)
            .Bind(2, _hasher->Lookup(name))
            .Bind(3, record)
            .Bind(4, i % 4)
            .Run();
        if (i == 0) first = _database.LastInsertId();
    }
    // Relies on the new ids being consecutive from `first`. With 10 users and 3 friends, account 8
    // gets rows from 9, 0 and 1; the third is a pending request and the others are friendships.
    // `friends` must stay below `users`, or the wrap-around reaches the account itself.
    for (int i = 0; i < users; ++i)
        for (int k = 1; k <= friends; ++k) SetStatus(first + (i + k) % users, first + i, k % 3 == 0 ? 0 : 1);
    transaction.Commit();
}

} // namespace server
