/*
 * Checks that preferences last and that the store copes with a bad file. Most tests set values,
 * close and reopen the SQLite file, and read them back, so what is compared comes from disk.
 * Durability across processes is tested by starting this same binary again, with environment
 * variables that tell PreferenceStoreChild.Run which half to play. Further tests use separate
 * SQLite connections to plant odd values, build damaged stores or hold a lock, and a log capture
 * to check what gets reported.
 */
#include "engine/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "engine/Files.h"

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace fs = std::filesystem;
using Engine::Files;
using Engine::LogLevel;
using Engine::PreferenceStore;

namespace {

// Holds characters of two, three and four bytes in UTF-8, so a loss anywhere between the setter
// and the file would show.
const std::string kUnicode = "Grüße 🧶 日本語 «ok»";
// The quotes and semicolon would end a string literal if the value were pasted into SQL text, so
// it must travel as plain data.
const std::string kQuoted = "it's \"quoted\"; DROP TABLE prefs; --";

class PreferenceStoreTest : public Woolvane::Testing::GameTest {
protected:
    // Also the path the store picks by itself from the data folder. The tests that never call Open
    // rely on the two being the same.
    std::string StorePath() const { return _dir / "prefs.sqlite"; }

    void Reopen() {
        PreferenceStore::Close();
        // A fatal assertion leaves this helper but not the test that called it, so the test
        // carries on and records its own failures too.
        ASSERT_TRUE(PreferenceStore::Open(StorePath()));
    }

    // Runs SQL on the store file through a connection of its own.
    void Sql(const std::string& path, const char* sql) {
        sqlite3* db = nullptr;
        // sqlite3_open creates a missing file, which lets the damage cases below build a store
        // from nothing with a single statement.
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        // sqlite3_exec allocates the message, so it must be released with sqlite3_free, which
        // accepts null when there was no error.
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // A file that cannot be opened gives an empty vector and not an error.
    static std::vector<char> Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(_dir.Path())) {
            std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.sqlite.corrupt-")) names.push_back(name);
        }
        // Directory order is unspecified, so sorting makes two listings comparable. It also puts a
        // database before its "-wal" companion, whose name is the same with a suffix, so the first
        // entry is the database itself.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Starts this test binary again to run PreferenceStoreChild.Run in the given mode
    // against this test's folder. Returns the child's wait status. The child gets none of this
    // run's output or shard settings (in another shard it would run nothing).
    int RunChild(const std::string& mode) {
        // The link names the running executable, so this works whatever path or working folder the
        // tests were started from.
        std::string exe = fs::read_symlink("/proc/self/exe").string();
        std::string filter = "--gtest_filter=PreferenceStoreChild.Run";
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            std::string_view entry(*e);
            // The first prefix matches both child variables, so values inherited from outside
            // cannot compete with the ones appended below.
            if (entry.starts_with("WOOLVANE_PREFS_CHILD") || entry.starts_with("GTEST_OUTPUT=") ||
                entry.starts_with("GTEST_TOTAL_SHARDS=") || entry.starts_with("GTEST_SHARD_INDEX=") ||
                entry.starts_with("GTEST_SHARD_STATUS_FILE="))
                continue;
            env.emplace_back(entry);
        }
        env.push_back("WOOLVANE_PREFS_CHILD=" + mode);
        env.push_back("WOOLVANE_PREFS_CHILD_DIR=" + _dir.Path());
        std::vector<char*> argv{exe.data(), filter.data(), nullptr};
        std::vector<char*> envp;
        // Pointers are taken after the last push_back on env. Growing that vector moves its
        // strings, which would leave earlier pointers dangling.
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);

        // Writes out buffered output before the fork, so the parent's text comes ahead of the
        // child's and the forked copy holds no unwritten duplicate of it.
        std::fflush(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            execve(exe.c_str(), argv.data(), envp.data());
            // Reached when execve fails. _exit skips exit handlers and stream flushing, which
            // belong to the parent; 127 is the status shells use for a command that could not be
            // run.
            _exit(127);
        }
        int status = 0;
        EXPECT_GT(pid, 0);
        // The raw wait status is returned, not an exit code, so callers can tell a normal exit
        // from death by a signal.
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        return status;
    }
};

}  // namespace

// The other half of the cross-process tests: does nothing unless started by RunChild.
TEST(PreferenceStoreChild, Run) {
    const char* mode = getenv("WOOLVANE_PREFS_CHILD");
    const char* dir = getenv("WOOLVANE_PREFS_CHILD_DIR");
    if (mode == nullptr || dir == nullptr) GTEST_SKIP() << "runs only as a child of the PreferenceStore tests";
    // Points the engine at the parent test's folder before the first preference call, since that
    // call opens the store.
    Files::SetDataDir(dir);
    std::string m = mode;
    if (m == "write") {
        PreferenceStore::SetInt("Level", 17);
        PreferenceStore::SetFloat("Volume", 0.25f);
        PreferenceStore::SetString("Name", kUnicode);
        PreferenceStore::Save();
    } else if (m == "read") {
        // A failed expectation here makes the child exit with a non-zero code, which is how the
        // parent learns of it.
        EXPECT_EQ(PreferenceStore::GetInt("Level"), 17);
        EXPECT_EQ(PreferenceStore::GetFloat("Volume"), 0.25f);
        EXPECT_EQ(PreferenceStore::GetString("Name"), kUnicode);
    } else if (m == "save-then-kill") {
        PreferenceStore::SetInt("Coins", 250);
        PreferenceStore::SetString("Skin", kQuoted);
        PreferenceStore::Save();
        // SIGKILL cannot be caught, so no destructor or exit handler runs. Whatever is found
        // afterwards was put on disk by Save.
        raise(SIGKILL);
    } else if (m == "exit-without-save") {
        PreferenceStore::SetInt("Unsaved", 3);  // committed by the normal exit that follows
    } else {
        FAIL() << "unknown mode " << m;
    }
}

TEST_F(PreferenceStoreTest, SavedValuesSurviveAProcessRestart) {
    int status = RunChild("write");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer status " << status;
    status = RunChild("read");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "reader status " << status;

    // This process has not touched the store until now, so it serves as a third, independent
    // reader after the two children.
    EXPECT_EQ(PreferenceStore::GetInt("Level"), 17);
    EXPECT_EQ(PreferenceStore::GetString("Name"), kUnicode);
}

TEST_F(PreferenceStoreTest, ASavedWriteSurvivesTheWriterBeingKilled) {
    int status = RunChild("save-then-kill");
    // Making sure the signal ended the child matters: a normal exit commits as well and would hide
    // a Save that did nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    EXPECT_EQ(PreferenceStore::GetInt("Coins"), 250);
    EXPECT_EQ(PreferenceStore::GetString("Skin"), kQuoted);
}

TEST_F(PreferenceStoreTest, NormalExitCommitsUnsavedWrites) {
    int status = RunChild("exit-without-save");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(PreferenceStore::GetInt("Unsaved"), 3);
}

TEST_F(PreferenceStoreTest, OpensTheDefaultStoreOnFirstUseInWalMode) {
    // The first call opens the store without an explicit Open, so the path checked next is the
    // default one.
    EXPECT_FALSE(PreferenceStore::HasKey("Anything"));
    EXPECT_EQ(PreferenceStore::Path(), StorePath());
    PreferenceStore::SetInt("Level", 2);
    PreferenceStore::Save();
    ASSERT_TRUE(fs::exists(StorePath()));

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // WAL mode is recorded in the database file, so a fresh connection reports what the store had
    // set.
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    // The text returned by sqlite3_column_text belongs to the statement, so finalizing has to wait
    // until after the comparison.
    sqlite3_finalize(stmt);
    // A second connection sees the committed value.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'Level'", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 2);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(PreferenceStoreTest, CloseCommitsPendingWrites) {
    PreferenceStore::SetInt("Pending", 9);
    // There is no Save before this, so the value can reach the file only through the Close inside
    // Reopen.
    Reopen();
    EXPECT_EQ(PreferenceStore::GetInt("Pending"), 9);
}

TEST_F(PreferenceStoreTest, AValueOfAnotherTypeReadsAsTheDefault) {
    PreferenceStore::SetInt("Int", 7);
    PreferenceStore::SetFloat("Float", 1.5f);
    PreferenceStore::SetString("Text", "12");
    PreferenceStore::SetString("Empty", "");
    // Commits the values and releases the file before another connection adds rows to it.
    PreferenceStore::Close();
    // Values other programs could have left: out of the 32-bit range, blob, null.
    Sql(StorePath(),
        "INSERT INTO prefs VALUES('Big', 1099511627776), ('Blob', x'0102'), ('Null', NULL), ('Whole', 3.0)");

    struct Case {
        const char* key;
        int wantInt;
        float wantFloat;
        std::string wantString;
    };
    // The requested defaults (-1, -1.0 and "fallback") differ from the stored values, so a default
    // is recognisable. Big is 2^40, beyond 32 bits, and must not be truncated. Whole is a real
    // without a fraction and reads as a float, not an int. Empty is stored text, so it comes back
    // as it is and not as the fallback.
    const Case cases[] = {
        {"Int", 7, -1.0f, "fallback"},     {"Float", -1, 1.5f, "fallback"}, {"Text", -1, -1.0f, "12"},
        {"Empty", -1, -1.0f, ""},          {"Big", -1, -1.0f, "fallback"},  {"Blob", -1, -1.0f, "fallback"},
        {"Null", -1, -1.0f, "fallback"},   {"Whole", -1, 3.0f, "fallback"},
    };
    LogCapture log;
    ASSERT_TRUE(PreferenceStore::Open(StorePath()));
    // The second round repeats the reads after a reopen. It shows that asking for the wrong type
    // neither removed nor converted the stored value.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_TRUE(PreferenceStore::HasKey(c.key));
            EXPECT_EQ(PreferenceStore::GetInt(c.key, -1), c.wantInt);
            EXPECT_EQ(PreferenceStore::GetFloat(c.key, -1.0f), c.wantFloat);
            EXPECT_EQ(PreferenceStore::GetString(c.key, "fallback"), c.wantString);
        }
        if (round == 0) Reopen();
    }
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"\"Text\"", "integer"}));
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"\"Blob\"", "blob"}));

    // Absent keys read as the defaults, with the documented zero defaults.
    EXPECT_FALSE(PreferenceStore::HasKey("Absent"));
    // Called without a default argument, unlike the reads above, to pin the built-in ones.
    EXPECT_EQ(PreferenceStore::GetInt("Absent"), 0);
    EXPECT_EQ(PreferenceStore::GetFloat("Absent"), 0.0f);
    EXPECT_EQ(PreferenceStore::GetString("Absent"), "");

    // Setting another type replaces the value.
    PreferenceStore::SetInt("Text", 5);
    // Reads the replacement back from the file, which shows the old text row was overwritten and
    // not kept beside the new integer.
    Reopen();
    EXPECT_EQ(PreferenceStore::GetInt("Text", -1), 5);
    EXPECT_EQ(PreferenceStore::GetString("Text", "fallback"), "fallback");
}

TEST_F(PreferenceStoreTest, AwkwardKeysAndTextsRoundTrip) {
    // The explicit length 10 keeps the embedded zero byte: 3 + 1 + 6 characters. Built from the
    // literal alone, the string would end at "nul".
    const std::string texts[] = {
        "", kQuoted, kUnicode, "'", "\"", "%s %d ?1 :name @x", std::string("nul\0inside", 10),
        std::string(100000, 'x'),
    };
    for (size_t i = 0; i < std::size(texts); ++i) {
        PreferenceStore::SetString("text" + std::to_string(i), texts[i]);
        // Keys are cut to 100 bytes, which shortens only the 100000-character text. They stay
        // distinct, so each must return its own index; the list includes the empty key.
        PreferenceStore::SetInt(texts[i].substr(0, 100), static_cast<int>(i));  // the same texts as keys
    }
    PreferenceStore::SetInt("min", INT32_MIN);
    PreferenceStore::SetInt("max", INT32_MAX);
    PreferenceStore::SetFloat("tiny", 1e-30f);
    PreferenceStore::Save();
    Reopen();
    for (size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PreferenceStore::GetString("text" + std::to_string(i)), texts[i]);
        EXPECT_EQ(PreferenceStore::GetInt(texts[i].substr(0, 100), -1), static_cast<int>(i));
    }
    EXPECT_EQ(PreferenceStore::GetInt("min"), INT32_MIN);
    EXPECT_EQ(PreferenceStore::GetInt("max"), INT32_MAX);
    // Exact equality is intended: a float widened to SQLite's 8-byte real and narrowed again keeps
    // its value.
    EXPECT_EQ(PreferenceStore::GetFloat("tiny"), 1e-30f);
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
    PreferenceStore::SetInt("a", 1);
    PreferenceStore::SetFloat("b", 2.0f);
    PreferenceStore::SetString("c", "3");
    PreferenceStore::Save();

    PreferenceStore::DeleteKey("b");
    // Deleting a key that was never set is accepted and must leave the others alone.
    PreferenceStore::DeleteKey("never-set");
    EXPECT_TRUE(PreferenceStore::HasKey("a"));
    EXPECT_FALSE(PreferenceStore::HasKey("b"));
    EXPECT_EQ(PreferenceStore::GetFloat("b", -1.0f), -1.0f);
    // The deletion is checked once before and once after reopening, so it has to take effect at
    // once and also reach the file without a Save.
    Reopen();
    EXPECT_TRUE(PreferenceStore::HasKey("a"));
    EXPECT_FALSE(PreferenceStore::HasKey("b"));
    EXPECT_TRUE(PreferenceStore::HasKey("c"));

    PreferenceStore::DeleteAll();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(PreferenceStore::HasKey(key)) << key;
    // Written after DeleteAll in the same session. The order must survive the commit: the old keys
    // stay gone and the later one is kept.
    PreferenceStore::SetInt("after", 4);
    Reopen();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(PreferenceStore::HasKey(key)) << key;
    EXPECT_EQ(PreferenceStore::GetInt("after"), 4);
}

TEST_F(PreferenceStoreTest, ADamagedStoreIsMovedAsideAndAFreshOneUsed) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"garbage bytes",
         [this] {
             std::ofstream out(StorePath(), std::ios::binary);
             // A fixed formula gives the same bytes on each run: 0 for i = 0, then 7919 % 251 =
             // 138. The first byte already differs from an SQLite header.
             for (int i = 0; i < 5000; ++i) out.put(static_cast<char>((i * 7919) % 251));
             std::ofstream(StorePath() + "-wal", std::ios::binary) << "not a log either";
         }},
        {"prefs table of the wrong shape",
         [this] { Sql(StorePath(), "CREATE TABLE prefs(name TEXT, number INTEGER, extra)"); }},
        {"prefs table with a non-text key",
         [this] { Sql(StorePath(), "CREATE TABLE prefs(key INTEGER PRIMARY KEY, value)"); }},
        {"another program's database",
         [this] { Sql(StorePath(), "CREATE TABLE settings(key TEXT PRIMARY KEY, value)"); }},
        {"damaged pages",
         [this] {
             ASSERT_TRUE(PreferenceStore::Open(StorePath()));
             for (int i = 0; i < 400; ++i) PreferenceStore::SetString("key" + std::to_string(i), std::string(200, 'v'));
             PreferenceStore::Close();
             std::fstream file(StorePath(), std::ios::in | std::ios::out | std::ios::binary);
             // Overwrites bytes 12288 to 28671 and leaves the start of the file intact, so the
             // header still looks valid and the damage lies deeper. The 400 values of 200 bytes
             // take at least 80000 bytes, so the range lies inside the file.
             file.seekp(4096 * 3);
             for (int i = 0; i < 4096 * 4; ++i) file.put(static_cast<char>(0xA5));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous round left the store open, so it is reset before its files are removed.
        PreferenceStore::Reset();
        for (const auto& entry : fs::directory_iterator(_dir.Path())) fs::remove_all(entry.path());
        c.make();
        // An assertion inside make ends only that function. Without this check the test would go
        // on with a half-built case.
        if (HasFatalFailure()) return;
        // The content is copied before Open, because afterwards a new store stands at this path.
        std::vector<char> damaged = Bytes(StorePath());
        bool hadWal = fs::exists(StorePath() + "-wal");
        std::vector<char> walBytes = hadWal ? Bytes(StorePath() + "-wal") : std::vector<char>{};

        LogCapture log;
        EXPECT_TRUE(PreferenceStore::Open(StorePath()));
        EXPECT_TRUE(log.Has(LogLevel::Error, {"damaged", "moved aside", "prefs.sqlite.corrupt-"}));

        std::vector<std::string> aside = AsideFiles();
        ASSERT_GE(aside.size(), 1u);
        std::string kept = _dir / aside.front();
        // Moving aside must preserve the damaged file byte for byte, along with its log file if
        // there was one, so that its data could still be recovered.
        EXPECT_EQ(Bytes(kept), damaged);
        if (hadWal) {
            EXPECT_EQ(Bytes(kept + "-wal"), std::vector<char>(walBytes.begin(), walBytes.end()));
        }

        // The damaged-pages case stored this key, so finding it here would mean old content had
        // leaked into the new store.
        EXPECT_FALSE(PreferenceStore::HasKey("key0"));
        PreferenceStore::SetInt("Fresh", 1);
        PreferenceStore::Save();
        Reopen();
        EXPECT_EQ(PreferenceStore::GetInt("Fresh"), 1);
        EXPECT_EQ(AsideFiles(), aside);  // the fresh store is not moved again
    }
}

TEST_F(PreferenceStoreTest, AStoreThatCannotBeCreatedLeavesAMemoryStore) {
    std::ofstream(_dir / "plain-file") << "x";
    LogCapture log;
    // The parent of this path is a regular file, so no database can be created below it. Open
    // reports failure, yet the calls that follow must keep working in memory.
    EXPECT_FALSE(PreferenceStore::Open(_dir / "plain-file/prefs.sqlite"));
    EXPECT_TRUE(log.Has(LogLevel::Error, {"cannot open", "plain-file/prefs.sqlite"}));

    PreferenceStore::SetInt("Level", 3);
    PreferenceStore::Save();
    EXPECT_EQ(PreferenceStore::GetInt("Level"), 3);
    // The file in the way must still hold its single byte.
    EXPECT_EQ(Bytes(_dir / "plain-file"), std::vector<char>{'x'});
}

TEST_F(PreferenceStoreTest, AStoreLockedByAnotherConnectionIsLeftInPlace) {
    PreferenceStore::SetInt("Level", 12);
    PreferenceStore::Close();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
    // Holds an exclusive lock with an uncommitted 13 in place of 12, so a later read also shows
    // whose value won.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                                  "INSERT OR REPLACE INTO prefs VALUES('Level', 13)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        LogCapture log;
        EXPECT_FALSE(PreferenceStore::Open(StorePath()));  // waits out the busy timeout
        EXPECT_TRUE(log.Has(LogLevel::Error, {"cannot open"}));
        EXPECT_FALSE(log.Has(LogLevel::Info, {"moved aside"}));
    }
    // A store that is merely busy must not be treated as damaged: moving it would take the file
    // away from the connection still using it.
    EXPECT_TRUE(AsideFiles().empty());
    // Drops the uncommitted 13. The connection must also be closed, since exclusive locking mode
    // keeps the lock after the transaction ends.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    ASSERT_TRUE(PreferenceStore::Open(StorePath()));
    // The original value shows that the failed Open changed nothing and that a later Open recovers
    // fully.
    EXPECT_EQ(PreferenceStore::GetInt("Level"), 12);
}
