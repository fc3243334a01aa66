#pragma once
/// A thin wrapper over one SQLite connection: prepared statements only, values bound, never spliced.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// One prepared statement. Bind values by position (from 1), then `Step` through the rows.
class Statement {
public:
    Statement(sqlite3* connection, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view text);
    Statement& BindBlob(int index, std::string_view bytes);
    /// Moves to the next row; false when there is none. Throws on an error.
    bool Step();
    /// Runs a statement that returns no rows.
    void Run() {
        while (Step()) {}
    }
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;
    /// Makes the statement ready for new values.
    void Reset();

private:
    sqlite3_stmt* _statement = nullptr;
    sqlite3* _connection = nullptr;
};

/// The server's database: a single connection in write-ahead-log mode with synchronous commits, so that a
/// change is on disc before its reply goes out. Callers hold `Lock()` around each piece of work.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs statements that take no values (schema, pragmas).
    void Execute(std::string_view sql);
    /// The cached statement for `sql`, reset and ready for new values.
    Statement& Prepare(std::string_view sql);
    std::int64_t LastInsertId() const;
    std::unique_lock<std::mutex> Lock() { return std::unique_lock(_mutex); }

private:
    sqlite3* _connection = nullptr;
    std::vector<std::pair<std::string, std::unique_ptr<Statement>>> _statements;
    std::mutex _mutex;
};

/// Runs a block of statements as one transaction; rolls back unless `Commit` was called.
class Transaction {
public:
    explicit Transaction(Database& database) : _database(database) { _database.Execute("BEGIN IMMEDIATE"); }
    ~Transaction() {
        if (!_committed) _database.Execute("ROLLBACK");
    }
    void Commit() {
        _database.Execute("COMMIT");
        _committed = true;
    }

private:
    Database& _database;
    bool _committed = false;
};

} // namespace server
