/*
 * Keeps preferences in a memory cache backed by an SQLite table. Reads are answered from the
 * cache; writes change the cache first and then run a prepared statement in an SQL transaction
 * that stays open until something commits it, such as Save or Close. The first use opens the
 * database through Opened(), and if that fails the store works on from memory with db left null.
 * Scopes nest by way of a journal of earlier values, since SQLite itself holds just one
 * transaction. The functions share the single Store from State(), which has no lock.
 */
#include "engine/PreferenceStore.h"
#include "engine/ProcessState.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"

namespace Engine {
namespace {

// Absent from the cache: no such key. std::monostate: a stored value of a type
// the store does not use (blob or null); it reads as every getter's fallback.
using Value = std::variant<std::monostate, int64_t, double, std::string>;

struct Entry {
    Value value;
    // Belongs to the value, not the key: Set replaces the whole entry, so a new value read with
    // the wrong type is reported again.
    bool warned = false;  // a read with the wrong type was reported once
};

// What a key held before a write inside a transaction scope (none: the key was absent).
struct JournalEntry {
    std::string key;
    std::optional<Entry> before;
};

// The transparent hash, with std::equal_to<>, lets the cache be searched by string_view without
// building a std::string. That needs equal text to hash alike in both types, which the standard
// library promises.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using Cache = std::unordered_map<std::string, Entry, StringHash, std::equal_to<>>;

// The two failures leave different states. After Damaged the connection is still open, and Open
// moves the file aside and tries once more; after Unavailable the connection is closed and the
// file stays where it is.
enum class OpenResult { Ok, Damaged, Unavailable };

struct Store {
    std::string path;
    bool opened = false;  // an open was attempted; db may still be null (memory only)
    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* rollback = nullptr;
    // Mirrors SQLite's own state. After a step that may have ended the transaction it is corrected
    // from sqlite3_get_autocommit, because some errors roll back by themselves and others leave
    // the transaction open.
    bool inTransaction = false;
    Cache cache;
    // Transaction scopes: the journal of their writes, and where each open scope's part begins.
    std::vector<JournalEntry> journal;
    // Each mark is the journal's length when the scope began. With an outer scope at 0 and two
    // writes before an inner one, the marks are 0 and 2, and rolling back the inner scope undoes
    // entries from index 2 on.
    std::vector<size_t> scopeMarks;

    ~Store() {
        // Normal process exit: commit what is pending, unless a scope is still open (its writes
        // belong together and were never finished). The log may already be gone here.
        if (db != nullptr && inTransaction && scopeMarks.empty() && sqlite3_step(commit) != SQLITE_DONE) {
            std::fprintf(stderr, "[error] PreferenceStore: commit at exit failed: %s\n", sqlite3_errmsg(db));
        }
        // SQLite rolls back a transaction that is still open when its connection closes, which is
        // how the writes of an unfinished scope are dropped.
        CloseDatabase();
    }

    // Finalizing a null statement does nothing, so this also works when only some were prepared,
    // and clearing the pointers allows a second call.
    void FinalizeStatements() {
        for (sqlite3_stmt** stmt : {&begin, &commit, &upsert, &remove, &removeAll, &rollback}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
    }

    void CloseDatabase() {
        // Statements must go first: sqlite3_close refuses with SQLITE_BUSY while one still exists.
        // The cache is left alone here; callers that need it empty clear it themselves.
        FinalizeStatements();
        if (db != nullptr) sqlite3_close(db);
        db = nullptr;
        inTransaction = false;
    }
};

// Built on first use, so code running during static initialisation can already reach it.
Store& State() {
    static Store store;
    return store;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    // lstat looks at the link itself, so a symbolic link counts as existing even when its target
    // is gone.
    return ::lstat(path.c_str(), &info) == 0;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // The format gives 15 characters and a terminator, well within the buffer.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames the damaged store and its companion files to a free "<path>.corrupt-<timestamp>" name.
std::string MoveAside(const std::string& path) {
    std::string base = path + ".corrupt-" + Timestamp();
    std::string aside = base;
    // The timestamp only resolves seconds, so a second move within one can meet a taken name; it
    // then tries the base name with "-2", "-3" and so on.
    for (int n = 2; FileExists(aside) || FileExists(aside + "-wal"); ++n) aside = base + "-" + std::to_string(n);
    // The main file goes first. If that fails nothing has been moved, and the empty result tells
    // Open not to start a fresh store.
    if (FileExists(path) && std::rename(path.c_str(), aside.c_str()) != 0) {
        Log::Error("PreferenceStore: cannot move " + path + " aside: " + std::strerror(errno));
        return {};
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::string companion = path + suffix;
        // The companions keep their suffixes behind the new name, because SQLite finds a
        // database's log by that naming.
        if (FileExists(companion)) std::rename(companion.c_str(), (aside + suffix).c_str());
    }
    return aside;
}

bool Prepare(sqlite3* db, const char* sql, sqlite3_stmt** stmt, std::string& reason) {
    // The persistent flag tells SQLite that the statement will be kept and reused, as these are
    // until the database closes.
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK) return true;
    reason = std::string(sqlite3_errmsg(db)) + " (" + sql + ")";
    return false;
}

// Errors that say the file itself is bad. Others (busy, locked, disk full, read-only,
// input/output) leave a possibly good store alone.
bool IsDamage(int code) {
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff is 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_CANTOPEN ||
           primary == SQLITE_FORMAT;
}

// Checks the file is a sound database whose prefs table has the expected shape.
// Returns false with the reason when it is not; code is the SQLite error, if any.
bool CheckDatabase(sqlite3* db, std::string& reason, int& code) {
    sqlite3_stmt* stmt = nullptr;
    auto fail = [&](const std::string& why) {
        // The code is read before the finalize, while it still describes the failed call. A failed
        // prepare leaves stmt null, which finalize accepts.
        code = sqlite3_extended_errcode(db);
        reason = why;
        sqlite3_finalize(stmt);
        return false;
    };

    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) {
        return fail(sqlite3_errmsg(db));
    }
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) return fail(sqlite3_errmsg(db));
    const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (verdict == nullptr || std::strcmp(verdict, "ok") != 0) {
        // The check reports problems as a result row and not as an error, so the code is set by
        // hand; TryOpen would otherwise not class this as damage.
        code = SQLITE_CORRUPT;
        reason = std::string("quick check failed: ") + (verdict ? verdict : "no answer");
        sqlite3_finalize(stmt);
        return false;
    }
    sqlite3_finalize(stmt);
    stmt = nullptr;

    std::vector<std::string> tables;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                           -1, &stmt, nullptr) != SQLITE_OK) {
        return fail(sqlite3_errmsg(db));
    }
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    // The loop ends on errors as well as at the end of the rows; only SQLITE_DONE means the list
    // is complete.
    if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    stmt = nullptr;

    bool hasPrefs = false;
    for (const auto& name : tables) hasPrefs = hasPrefs || name == "prefs";
    if (!hasPrefs) {
        // TryOpen creates the table afterwards.
        if (tables.empty()) return true;  // a new, empty database
        // A database holding other tables but no prefs is classed as damaged, so it is moved aside
        // rather than written into.
        code = SQLITE_CORRUPT;  // not our store
        reason = "no prefs table (found table \"" + tables.front() + "\")";
        return false;
    }

    if (sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid", -1, &stmt,
                           nullptr) != SQLITE_OK) {
        return fail(sqlite3_errmsg(db));
    }
    std::string shape;
    bool good = true;
    int column = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const unsigned char* typeText = sqlite3_column_text(stmt, 1);
        std::string type = typeText ? reinterpret_cast<const char*>(typeText) : "";
        // SQLite numbers the primary key's columns from 1 and gives 0 for the rest, so the key
        // column must report 1 and the value column 0.
        int pk = sqlite3_column_int(stmt, 2);
        shape += (shape.empty() ? "" : ", ") + name + (type.empty() ? "" : " " + type) + (pk ? " PRIMARY KEY" : "");
        if (column == 0) good = good && name == "key" && sqlite3_stricmp(type.c_str(), "TEXT") == 0 && pk == 1;
        if (column == 1) good = good && name == "value" && pk == 0;
        ++column;
    }
    if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    // The loop judges just the first two columns; the count catches a table with fewer or more.
    if (!good || column != 2) {
        code = SQLITE_CORRUPT;
        reason = "prefs table has the wrong shape (" + shape + ")";
        return false;
    }
    return true;
}

bool LoadCache(Store& s, std::string& reason, int& code) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(s.db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) {
        code = sqlite3_extended_errcode(s.db);
        reason = sqlite3_errmsg(s.db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // The length comes from the byte count, not from a terminator, so text with embedded zero
        // bytes is read whole.
        std::string key(reinterpret_cast<const char*>(sqlite3_column_blob(stmt, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        Value value;
        switch (sqlite3_column_type(stmt, 1)) {
            case SQLITE_INTEGER: value = static_cast<int64_t>(sqlite3_column_int64(stmt, 1)); break;
            case SQLITE_FLOAT: value = sqlite3_column_double(stmt, 1); break;
            case SQLITE_TEXT:
                value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                                    static_cast<size_t>(sqlite3_column_bytes(stmt, 1)));
                break;
            default:
                Log::Warning("PreferenceStore: key \"" + key + "\" holds a value of type " +
                             (sqlite3_column_type(stmt, 1) == SQLITE_NULL ? "null" : "blob") +
                             ", which reads as the default");
                break;
        }
        // Marks such an entry as warned, so the first read through a getter does not log it a
        // second time.
        bool reported = std::holds_alternative<std::monostate>(value);  // already logged above
        s.cache[std::move(key)] = Entry{std::move(value), reported};
    }
    if (rc != SQLITE_DONE) {
        code = sqlite3_extended_errcode(s.db);
        reason = sqlite3_errmsg(s.db);
        // A partly filled cache would make the missing keys look absent, so it is all or nothing.
        s.cache.clear();
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

OpenResult TryOpen(Store& s, const std::string& path, std::string& reason) {
    int code = SQLITE_OK;
    bool existed = FileExists(path);
    auto fail = [&](const std::string& why) {
        // A step that failed may have set code already; the connection is asked only when none
        // did.
        if (code == SQLITE_OK && s.db != nullptr) code = sqlite3_extended_errcode(s.db);
        reason = why;
        s.FinalizeStatements();
        s.cache.clear();
        // A file that was not there before this call cannot be an old damaged store, so it is
        // never reported as one.
        if (!existed || !IsDamage(code)) {
            s.CloseDatabase();
            return OpenResult::Unavailable;
        }
        // Damaged: the caller moves the files aside before closing, since closing the
        // last connection would remove the write-ahead log by name.
        return OpenResult::Damaged;
    };

    code = sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
    // SQLite usually hands back a connection even when opening fails, and its message says more
    // than the bare code. That connection still has to be closed.
    if (code != SQLITE_OK) return fail(s.db ? sqlite3_errmsg(s.db) : sqlite3_errstr(code));
    sqlite3_extended_result_codes(s.db, 1);
    // Waits up to 2000 milliseconds for another connection's lock before giving up with a busy
    // error.
    sqlite3_busy_timeout(s.db, 2000);

    if (!CheckDatabase(s.db, reason, code)) return fail(reason);

    char* error = nullptr;
    auto exec = [&](const char* sql) {
        if (sqlite3_exec(s.db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
        code = sqlite3_extended_errcode(s.db);
        reason = std::string(error ? error : "unknown error") + " (" + sql + ")";
        sqlite3_free(error);
        error = nullptr;
        return false;
    };
    // The value column has no declared type, so SQLite stores values as bound: 5.0 stays a float
    // and the text "12" stays text. The getters depend on this, as they accept one type each.
    if (!exec("PRAGMA journal_mode = WAL") || !exec("PRAGMA synchronous = NORMAL") ||
        !exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)")) {
        return fail(reason);
    }
    if (!Prepare(s.db, "BEGIN", &s.begin, reason) || !Prepare(s.db, "COMMIT", &s.commit, reason) ||
        !Prepare(s.db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", &s.upsert, reason) ||
        !Prepare(s.db, "DELETE FROM prefs WHERE key = ?1", &s.remove, reason) ||
        !Prepare(s.db, "DELETE FROM prefs", &s.removeAll, reason) ||
        !Prepare(s.db, "ROLLBACK", &s.rollback, reason)) {
        return fail(reason);
    }
    // Loading comes last, so a filled cache means that the table and the statements are ready too.
    if (!LoadCache(s, reason, code)) return fail(reason);
    return OpenResult::Ok;
}

Store& Opened() {
    Store& s = State();
    // Runs once per open, even after a failure, because Open sets opened before it tries. A path
    // left from an earlier Close is used again.
    if (!s.opened) PreferenceStore::Open(s.path.empty() ? Files::DataPath("prefs.sqlite") : s.path);
    return s;
}

// Runs one prepared write inside the open transaction.
void RunWrite(Store& s, sqlite3_stmt* stmt, std::string_view what) {
    if (s.db == nullptr) return;
    // The transaction begins with the first write and is shared by later ones, so ten changed
    // settings cost one commit at Save instead of ten.
    if (!s.inTransaction) {
        int rc = sqlite3_step(s.begin);
        sqlite3_reset(s.begin);
        if (rc != SQLITE_DONE) {
            Log::Error("PreferenceStore: cannot start a transaction: " + std::string(sqlite3_errmsg(s.db)));
            return;
        }
        s.inTransaction = true;
    }
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
        Log::Error("PreferenceStore: " + std::string(what) + " failed: " + sqlite3_errmsg(s.db));
    }
    // The reset makes the statement ready for its next use, and clearing the bindings drops
    // pointers into the caller's text.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (sqlite3_get_autocommit(s.db)) s.inTransaction = false;  // an error rolled it back
}

void BindKey(sqlite3_stmt* stmt, std::string_view key) {
    // SQLITE_STATIC means SQLite makes no copy, so the key's text must stay alive and unchanged
    // until RunWrite has stepped the statement.
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// Keeps what the key holds now, for a rollback of the open scope.
void Journal(Store& s, std::string_view key) {
    if (s.scopeMarks.empty()) return;
    auto it = s.cache.find(key);
    // Every write in a scope adds an entry, even for a key journalled before; the backward walk in
    // RollbackTransaction depends on having them all.
    s.journal.push_back({std::string(key), it == s.cache.end() ? std::nullopt : std::optional<Entry>(it->second)});
}

void WriteValue(Store& s, std::string_view key, const Value& stored) {
    if (s.db == nullptr) return;
    BindKey(s.upsert, key);
    if (auto* i = std::get_if<int64_t>(&stored)) sqlite3_bind_int64(s.upsert, 2, *i);
    if (auto* f = std::get_if<double>(&stored)) sqlite3_bind_double(s.upsert, 2, *f);
    if (auto* t = std::get_if<std::string>(&stored)) {
        sqlite3_bind_text(s.upsert, 2, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
    }
    RunWrite(s, s.upsert, "writing \"" + std::string(key) + "\"");
}

void Set(std::string_view key, Value value) {
    Store& s = Opened();
    auto it = s.cache.find(key);
    // An unchanged value costs neither a journal entry nor a disk write. The type counts as well:
    // an integer 1 and a float 1.0 differ, so changing between them is written.
    if (it != s.cache.end() && it->second.value == value) return;
    Journal(s, key);
    if (it == s.cache.end()) it = s.cache.emplace(std::string(key), Entry{}).first;
    it->second = Entry{std::move(value)};
    // Passes the cached value and not the argument, which was moved from. The cache entry also
    // keeps the text alive while SQLite reads it.
    WriteValue(s, key, it->second.value);
}

void RemoveKey(Store& s, std::string_view key) {
    auto it = s.cache.find(key);
    if (it == s.cache.end()) return;
    // Must precede the erase, as it copies the old value. The key is used again afterwards, so it
    // must not point into the entry being erased.
    Journal(s, key);
    s.cache.erase(it);
    if (s.db == nullptr) return;
    BindKey(s.remove, key);
    RunWrite(s, s.remove, "deleting \"" + std::string(key) + "\"");
}

bool Commit(Store& s, const char* what) {
    // Having nothing to commit counts as success, which includes a store that lives in memory
    // only.
    if (s.db == nullptr || !s.inTransaction) return true;
    int rc = sqlite3_step(s.commit);
    sqlite3_reset(s.commit);
    if (rc != SQLITE_DONE) Log::Error(std::string("PreferenceStore: ") + what + " failed: " + sqlite3_errmsg(s.db));
    // A busy database can refuse the commit yet keep the transaction open. The flag then stays
    // set, and a later Save tries again.
    if (sqlite3_get_autocommit(s.db)) s.inTransaction = false;
    return rc == SQLITE_DONE;
}

// The pointer leads into the cache and holds until that entry is erased or the cache cleared; null
// means that there is no such key.
const Value* Find(std::string_view key) {
    Store& s = Opened();
    auto it = s.cache.find(key);
    return it == s.cache.end() ? nullptr : &it->second.value;
}

void WarnType(std::string_view key, const char* wanted) {
    // Uses State() because Find has already opened the store by the time a getter calls this.
    Store& s = State();
    auto it = s.cache.find(key);
    if (it == s.cache.end() || it->second.warned) return;
    it->second.warned = true;
    Log::Warning("PreferenceStore: key \"" + std::string(key) + "\" does not hold " + wanted +
                 "; reading the default instead");
}

}  // namespace

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, static_cast<int64_t>(value)); }

int PreferenceStore::GetInt(std::string_view key, int fallback) {
    const Value* value = Find(key);
    if (value == nullptr) return fallback;
    const int64_t* i = std::get_if<int64_t>(value);
    // Integers are kept in 64 bits, so one beyond the range of int, such as 3000000000, is
    // rejected here rather than cut.
    if (i == nullptr || *i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) {
        WarnType(key, "a 32-bit integer");
        return fallback;
    }
    return static_cast<int>(*i);
}

// A double holds each finite float exactly, so the cast back in GetFloat returns the same number.
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, static_cast<double>(value)); }

float PreferenceStore::GetFloat(std::string_view key, float fallback) {
    const Value* value = Find(key);
    if (value == nullptr) return fallback;
    const double* f = std::get_if<double>(value);
    if (f == nullptr) {
        WarnType(key, "a float");
        return fallback;
    }
    return static_cast<float>(*f);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) {
    const Value* value = Find(key);
    if (value == nullptr) return std::string(fallback);
    const std::string* t = std::get_if<std::string>(value);
    if (t == nullptr) {
        WarnType(key, "a text");
        return std::string(fallback);
    }
    return *t;
}

bool PreferenceStore::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) { RemoveKey(Opened(), key); }

void PreferenceStore::DeleteAll() {
    Store& s = Opened();
    if (!s.scopeMarks.empty()) {
        // Key by key, so that a rollback can give every one back.
        std::vector<std::string> keys;
        // The keys are copied first because RemoveKey erases from the map, which would invalidate
        // both the loop and a view of the key.
        for (const auto& [key, entry] : s.cache) keys.push_back(key);
        for (const std::string& key : keys) RemoveKey(s, key);
        return;
    }
    s.cache.clear();
    RunWrite(s, s.removeAll, "deleting all keys");
}

void PreferenceStore::Save() {
    Store& s = Opened();
    if (!s.scopeMarks.empty()) return;  // the outermost scope's commit saves
    Commit(s, "saving");
}

void PreferenceStore::BeginTransaction() {
    // Opens the store before the scope starts; an open from within the scope would close first and
    // take the scope back.
    Store& s = Opened();
    // What was written before the scope is not the scope's to take back.
    if (s.scopeMarks.empty()) Commit(s, "saving");
    s.scopeMarks.push_back(s.journal.size());
}

// Only the outermost commit reaches the disk. An inner one returns true and leaves its journal
// entries in place, so rolling back the outer scope undoes the inner writes too.
bool PreferenceStore::CommitTransaction() {
    Store& s = State();
    if (s.scopeMarks.empty()) {
        Log::Error("PreferenceStore: a transaction commit without an open transaction");
        return false;
    }
    s.scopeMarks.pop_back();
    if (!s.scopeMarks.empty()) return true;  // joins the outer scope
    // Dropped before the commit is tried, so the cache keeps the new values whatever the result;
    // false says the disk did not accept them.
    s.journal.clear();
    return Commit(s, "committing a transaction");
}

void PreferenceStore::RollbackTransaction() {
    Store& s = State();
    if (s.scopeMarks.empty()) {
        Log::Error("PreferenceStore: a transaction rollback without an open transaction");
        return;
    }
    const size_t mark = s.scopeMarks.back();
    s.scopeMarks.pop_back();
    const bool outermost = s.scopeMarks.empty();
    // Newest first, so that repeated writes end at the oldest value: a key that went from 1 to 2
    // to 3 has 1 and 2 in the journal, and is set back to 2, then to 1.
    for (size_t i = s.journal.size(); i > mark; --i) {
        JournalEntry& entry = s.journal[i - 1];
        if (entry.before) {
            s.cache.insert_or_assign(entry.key, *entry.before);
            // An inner scope has no SQL transaction of its own, so its old values are written back
            // by further statements. For the outermost scope a single ROLLBACK below does this on
            // disk.
            if (!outermost) WriteValue(s, entry.key, entry.before->value);
        } else {
            s.cache.erase(entry.key);
            if (!outermost && s.db != nullptr) {
                BindKey(s.remove, entry.key);
                RunWrite(s, s.remove, "deleting \"" + entry.key + "\"");
            }
        }
    }
    // Entries below the mark stay, since they belong to the scopes still open.
    s.journal.resize(mark);
    // The outermost scope began with nothing pending: the disk takes back all it was given.
    if (outermost && s.db != nullptr && s.inTransaction) {
        if (sqlite3_step(s.rollback) != SQLITE_DONE)
            Log::Error("PreferenceStore: rolling back failed: " + std::string(sqlite3_errmsg(s.db)));
        sqlite3_reset(s.rollback);
        if (sqlite3_get_autocommit(s.db)) s.inTransaction = false;
    }
}

// Does not open the store, so asking for the depth has no effect on disk.
int PreferenceStore::TransactionDepth() { return static_cast<int>(State().scopeMarks.size()); }

bool PreferenceStore::Open(const std::string& path) {
    // Commits and closes whatever store was open before; its cache must not mix with the new one.
    Close();
    Store& s = State();
    s.path = path;
    // Set before the attempt, so that a failed open leaves a working memory store instead of being
    // retried on each access.
    s.opened = true;
    if (path.empty()) {
        Log::Error("PreferenceStore: no path for the store; preferences will not be kept on disk");
        return false;
    }
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);

    std::string reason;
    OpenResult result = TryOpen(s, path, reason);
    if (result == OpenResult::Damaged) {
        std::string aside = MoveAside(path);
        s.CloseDatabase();
        // If the file could not be moved, the result stays Damaged: the old file keeps its place
        // and this session runs from memory.
        if (!aside.empty()) {
            Log::Error("PreferenceStore: the store " + path + " is damaged (" + reason + "); it was moved aside as " +
                       aside + " and a fresh store is used");
            result = TryOpen(s, path, reason);
        }
    }
    if (result != OpenResult::Ok) {
        Log::Error("PreferenceStore: cannot open the store " + path + " (" + reason +
                   "); preferences will not be kept on disk");
        return false;
    }
    return true;
}

void PreferenceStore::Close() {
    Store& s = State();
    if (!s.opened) return;
    if (!s.scopeMarks.empty()) {
        Log::Error("PreferenceStore: closed with a transaction still open; its writes are taken back");
        while (!s.scopeMarks.empty()) RollbackTransaction();
    }
    // Has to run while opened is still true, because Save goes through Opened(), which would
    // otherwise open the store again.
    Save();
    s.CloseDatabase();
    s.cache.clear();
    s.opened = false;
}

// Empty until a path has been given or the first use has chosen the default; it survives Close.
std::string PreferenceStore::Path() { return State().path; }

void PreferenceStore::Reset() {
    Close();
    // Close keeps the path so that the next use reopens the same file; clearing it sends the next
    // use to the default path.
    State().path.clear();
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Preferences, "PreferenceStore", &::Engine::PreferenceStore::Reset};
}  // namespace

}  // namespace Engine
