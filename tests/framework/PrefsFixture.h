#pragma once
// The preference store of the test's data folder, and a second connection to the store's file
// that sees only what the store committed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>
#include <utility>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "framework/Saves.h"
#include "support/GameTest.h"

namespace Woolvane {

class PrefsFixture : public Testing::GameTest {
protected:
    std::string StorePath() const { return (_dir / ("prefs.sqlite")); }

    // Closes the store (and forgets the registry); the next use opens the same file again.
    void Reopen() {
        Saves::Reset();
        Engine::PreferenceStore::Close();
    }

    // The committed rows, key -> (SQLite type, value as text).
    using Rows = std::map<std::string, std::pair<std::string, std::string>>;
    Rows CommittedRows() const {
        Rows rows;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(StorePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << StorePath();
            sqlite3_close(db);
            return rows;
        }
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, typeof(value), CAST(value AS TEXT) FROM prefs", -1, &stmt, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                auto text = [&](int i) {
                    const unsigned char* t = sqlite3_column_text(stmt, i);
                    return std::string(t ? reinterpret_cast<const char*>(t) : "");
                };
                rows[text(0)] = {text(1), text(2)};
            }
        } else {
            ADD_FAILURE() << sqlite3_errmsg(db);
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return rows;
    }

    // Runs SQL on the store's file through a connection of its own (the store must be closed).
    void Sql(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        int rc = sqlite3_exec(db, ("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);" + sql).c_str(),
                              nullptr, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
};

}  // namespace Woolvane
