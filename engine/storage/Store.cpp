/*
 * Keeps typed values in a map and mirrors the changed ones to an SQLite table. Store::open() fills
 * the map through Database, getters read only the map, set() notes changed keys in unsaved_, and
 * flush() writes those keys in one transaction. If opening fails, database_ stays null, flush()
 * does nothing and the map serves alone. Numeric getters share number(), which widens any stored
 * number or flag to a double before it is narrowed to the wanted type.
 */
#include "engine/storage/Store.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Numbers.h"

namespace engine {
namespace {

// In WAL mode, "synchronous = NORMAL" commits without waiting for the disk, yet never half a transaction.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value) WITHOUT ROWID;";
// How long a call may wait for another connection's lock before it fails with SQLITE_BUSY.
constexpr int kBusyMilliseconds = 50;

std::string columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length is asked for after the text, so it counts the bytes of that text, and zeros
    // inside it survive. A NULL column becomes an empty string.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Store::Value rowValue(sqlite3_stmt* row) {
    // The kind column is needed because flags and whole numbers are both stored as integers. An
    // unknown kind is read as text.
    const std::string kind = columnText(row, 1);
    if (kind == "bool") return sqlite3_column_int(row, 2) != 0;
    if (kind == "int") return sqlite3_column_int(row, 2);
    if (kind == "float") return static_cast<float>(sqlite3_column_double(row, 2));
    return columnText(row, 2);
}

// Binds a value and answers with the name of its kind.
struct ValueBinder {
    // The REPLACE statement, whose third parameter is the value. The name that each overload
    // returns is stored as the kind that rowValue() goes by.
    sqlite3_stmt* statement;

    const char* operator()(bool value) const {
        sqlite3_bind_int(statement, 3, value);
        return "bool";
    }
    const char* operator()(int value) const {
        sqlite3_bind_int(statement, 3, value);
        return "int";
    }
    const char* operator()(float value) const {
        sqlite3_bind_double(statement, 3, value);
        return "float";
    }
    const char* operator()(const std::string& value) const {
        // SQLITE_STATIC makes no copy, so the string must stay put until the statement has run; it
        // lives in the map that save() was given.
        sqlite3_bind_text(statement, 3, value.data(), value.size(), SQLITE_STATIC);
        return "string";
    }
};

// Renames the file and its journals to the first free name among "PATH.damaged-1", "PATH.damaged-2", ...
bool setAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::string aside;
    // The empty name forces a first round. If "a.db.damaged-1" is taken, the second round builds
    // "a.db.damaged-2" and the loop ends there.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    fs::rename(path, aside, error);
    if (error) return false;
    // SQLite finds journals by the database's name, so they move along with it. Errors are ignored
    // because either journal may be absent.
    for (const char* journal : {"-wal", "-shm"}) fs::rename(path + journal, aside + journal, error);
    logWarning("the saved game is damaged; it is kept as \"{}\" and a new one begins", aside);
    return true;
}

}  // namespace

// Every function answers with an SQLite result code.
class Store::Database {
public:
    ~Database() {
        // The statement goes first, because sqlite3_close refuses while one is still open. Both
        // calls accept null, so a half-opened database can be destroyed too.
        sqlite3_finalize(replace_);
        sqlite3_close(connection_);
    }

    int open(const std::string& path, Values& values) {
        int result = sqlite3_open(path.c_str(), &connection_);
        if (result != SQLITE_OK) return result;
        sqlite3_busy_timeout(connection_, kBusyMilliseconds);
        // A file that cannot be set up for writing may still be good to read.
        const int setUp = execute(kSetUp);
        result = readAll(values);
        // The values read so far stay in the map even though this result makes Store::open() drop
        // the connection.
        if (setUp != SQLITE_OK) return setUp;
        if (result != SQLITE_OK) return result;
        return sqlite3_prepare_v2(connection_, "REPLACE INTO store VALUES (?, ?, ?)", -1, &replace_, nullptr);
    }

    int save(const std::set<std::string, std::less<>>& keys, const Values& values) {
        // IMMEDIATE takes the write lock at once, so a locked database shows up before any row is
        // written.
        int result = execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            // at() relies on every unsaved key being in the map: set() puts it in both, and
            // close() empties both.
            if (result == SQLITE_OK) result = replace(key, values.at(key));
        }
        if (result == SQLITE_OK) result = execute("COMMIT");
        // Ends the transaction, so that the next save can begin one. Its own result is ignored to
        // keep the first error.
        if (result != SQLITE_OK) execute("ROLLBACK");
        return result;
    }

private:
    int execute(const char* sql) { return sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr); }

    int readAll(Values& values) {
        sqlite3_stmt* row = nullptr;
        const int result =
            sqlite3_prepare_v2(connection_, "SELECT key, kind, value FROM store", -1, &row, nullptr);
        if (result != SQLITE_OK) return result;
        while (sqlite3_step(row) == SQLITE_ROW) values.emplace(columnText(row, 0), rowValue(row));
        // Finalizing returns the error of the last step, so a read that broke off midway is
        // reported although its earlier rows are in the map.
        return sqlite3_finalize(row);
    }

    int replace(const std::string& key, const Value& value) {
        sqlite3_bind_text(replace_, 1, key.data(), key.size(), SQLITE_STATIC);
        // The visit binds the third parameter and its result, a literal, is bound as the second.
        sqlite3_bind_text(replace_, 2, std::visit(ValueBinder{replace_}, value), -1, SQLITE_STATIC);
        sqlite3_step(replace_);
        // Resetting returns the error of the step and readies the statement for the next key.
        return sqlite3_reset(replace_);
    }

    sqlite3* connection_ = nullptr;
    sqlite3_stmt* replace_ = nullptr;
};

// Constructor and destructor are defined here because the unique_ptr needs Database to be a
// complete type.
Store::Store() = default;
Store::~Store() = default;

void Store::open(const std::string& path) {
    const auto connect = [&] {
        // Clears what an earlier attempt read and closes its connection, so a second connect()
        // starts from nothing.
        close();
        database_ = std::make_unique<Database>();
        const int result = database_->open(path, values_);
        if (result != SQLITE_OK) database_.reset();
        return result;
    };
    int result = connect();
    // SQLITE_ERROR: a database, but its table is not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // The failed connection is already closed here, so no handle is open on the file while it is
    // renamed.
    if (damaged && setAside(path)) result = connect();
    if (result != SQLITE_OK) files().reportUnwritable(sqlite3_errstr(result));
}

void Store::close() {
    database_.reset();
    values_.clear();
    unsaved_.clear();
}

double Store::number(std::string_view key, double fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const Value& value = found->second;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    // An infinite or NaN value counts as unusable and gives the fallback.
    if (const auto* real = std::get_if<float>(&value); real && std::isfinite(*real)) return *real;
    return fallback;
}

bool Store::getBool(std::string_view key, bool fallback) const {
    return number(key, fallback) != 0;
}

int Store::getInt(std::string_view key, int fallback) const {
    // A stored 2.9 gives 2. Whole numbers come back exactly, since a double holds every int.
    return saturatedInt(number(key, fallback));
}

float Store::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>(number(key, fallback));
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const auto* text = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

void Store::set(std::string_view key, Value value) {
    // The observer runs before the map changes, so values() still shows the old value to it.
    if (observer_) observer_(key, value);
    const auto [entry, added] = values_.try_emplace(std::string(key), value);
    // Equality includes the type: replacing the int 1 with true is a change and gets saved.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    unsaved_.emplace(key);
}

void Store::flush() {
    if (!database_ || unsaved_.empty()) return;
    const int result = database_->save(unsaved_, values_);
    if (result == SQLITE_OK) {
        unsaved_.clear();
    } else {
        // The changes stay unsaved, so the next flush tries them again.
        files().reportUnwritable(sqlite3_errstr(result));
    }
}

Store& store() {
    static Store instance;
    return instance;
}

}  // namespace engine
