/*
 * Wraps SQLite so that failures become exceptions and repeated queries reuse their prepared
 * statement. Database owns the connection and a cache of statements; a caller gets one from
 * Prepare, binds its values, steps through the rows and reads columns, which count from 0 although
 * bindings count from 1.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace server {

namespace {

[[noreturn]] void Fail(sqlite3* connection, std::string_view what) {
    // SQLite keeps only the latest error of a connection, so this must run before another call on
    // it.
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(connection));
}

} // namespace

Statement::Statement(sqlite3* connection, std::string_view sql) : _connection(connection) {
    if (sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &_statement,
                           nullptr) != SQLITE_OK)
        Fail(connection, "cannot prepare " + std::string(sql));
}

Statement::~Statement() { sqlite3_finalize(_statement); }

Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(_statement, index, value) != SQLITE_OK) Fail(_connection, "cannot bind");
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's text need not outlive
    // this call.
    if (sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(_connection, "cannot bind");
    return *this;
}

Statement& Statement::BindBlob(int index, std::string_view bytes) {
    if (sqlite3_bind_blob(_statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        Fail(_connection, "cannot bind");
    return *this;
}

bool Statement::Step() {
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    Fail(_connection, "statement failed");
}

std::int64_t Statement::Integer(int column) const { return sqlite3_column_int64(_statement, column); }

std::string Statement::Text(int column) const {
    // Read by length, so zero bytes inside the value survive. NULL and an empty value both give a
    // null pointer and so an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                 : std::string();
}

void Statement::Reset() {
    sqlite3_reset(_statement);
    // A reset alone keeps the old values; without this, a parameter left unbound would silently
    // reuse the previous one.
    sqlite3_clear_bindings(_statement);
}

Database::Database(const std::filesystem::path& file) {
    // NOMUTEX leaves out SQLite's own locking of the connection, so threads sharing it must hold
    // Lock.
    if (sqlite3_open_v2(file.c_str(), &_connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails; its message is copied
        // before the close frees it.
        const std::string message = _connection ? sqlite3_errmsg(_connection) : "out of memory";
        sqlite3_close(_connection);
        throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
    // Waits up to 5 s for a lock held by another connection before reporting the database as busy.
    sqlite3_busy_timeout(_connection, 5000);
    // Write-ahead log with a sync at every commit: what a reply acknowledges is on disc, even if the
    // server is killed the next moment.
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
}

Database::~Database() {
    // Statements must be finalized first: sqlite3_close refuses to close a connection that still
    // has any.
    _statements.clear();
    sqlite3_close(_connection);
}

void Database::Execute(std::string_view sql) {
    char* error = nullptr;
    if (sqlite3_exec(_connection, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("database: " + message);
    }
}

// Finds the statement by its exact text. Asking for the same text again resets the one already
// handed out, so its rows must be read by then. The references stay valid as the cache grows,
// because each statement has its own allocation.
Statement& Database::Prepare(std::string_view sql) {
    for (auto& [text, statement] : _statements)
        if (text == sql) {
            statement->Reset();
            return *statement;
        }
    _statements.emplace_back(std::string(sql), std::make_unique<Statement>(_connection, sql));
    return *_statements.back().second;
}

// Belongs to the whole connection, so read it under the same Lock as the insert.
std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(_connection); }

} // namespace server
