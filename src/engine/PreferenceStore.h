#pragma once
// The engine's key-value preference store: text keys with 32-bit integer, float
// or text values, kept in SQLite (table prefs(key TEXT PRIMARY KEY, value)) and
// cached in memory, so reads never touch the disk.
//
// Writes go into an open transaction; Save() commits it (a commit survives the
// process being killed). Close() and normal process exit commit as well.
//
// A transaction scope (BeginTransaction ... CommitTransaction or RollbackTransaction) makes
// a group of writes reach the disk together or not at all: inside it Save() commits nothing,
// and only the commit of the outermost scope does. Scopes nest: an inner commit joins the
// outer scope, an inner rollback takes back only what was written since its own begin. A
// rollback returns the cache to what it held at the matching begin. Writes made before the
// outermost begin are committed by it, so a rollback never takes back more than its scope.
// By default the store opens <data-dir>/prefs.sqlite on first use. A store that
// cannot be opened or is damaged is moved aside as "<file>.corrupt-<timestamp>"
// (never deleted) and the game goes on with a fresh one.
#include <string>
#include <string_view>

namespace Engine {

class PreferenceStore {
public:
    static void SetInt(std::string_view key, int value);
    // The stored integer, or fallback when the key is absent or holds another type.
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Commits the writes made since the last save (nothing inside a transaction scope).
    static void Save();

    static void BeginTransaction();
    // Returns false when the outermost commit failed (logged, as a failed Save() is).
    static bool CommitTransaction();
    static void RollbackTransaction();
    // Open scopes, 0 outside any.
    static int TransactionDepth();

    // Opens the store at this path (committing and closing any open one). Returns
    // false when no file could be used; the store then lives in memory only.
    static bool Open(const std::string& path);
    // Commits and closes. The next use opens the same path again.
    static void Close();
    // The path of the store in use ("" before first use).
    static std::string Path();

    // Tests: closes and forgets the path, so the next use opens the default again.
    static void Reset();
};

}  // namespace Engine
