/*
 * Checks how file names turn into paths under the data folder, and what reading, writing and
 * deleting do when they succeed or fail. The tests write through Files and then look at the disk
 * with std::filesystem, so a wrong location or a leftover temporary file shows up. The data folder
 * is static state in Files, so the fixture sets it before each test body. Refused names and failed
 * writes are checked by return value, and in several cases by the logged error too.
 */
#include "engine/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/EnvVar.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using Engine::Files;
using Engine::LogLevel;

namespace {

class FilesTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The data folder sits one level below the scratch folder, so a name that climbs out with
        // ".." would land where a test can still look for it.
        Files::SetDataDir(_dir / "data");
    }

    // A missing file gives a marker text, so a comparison fails with a readable message instead of
    // dereferencing an empty optional.
    static std::string Contents(const std::string& path) {
        auto text = Files::ReadText(path);
        return text ? *text : "<missing>";
    }
};

}  // namespace

TEST_F(FilesTest, DefaultDataDirFollowsXdgThenHomeAndIsCreated) {
    Files::SetDataDir("");
    {
        EnvVar xdg("XDG_DATA_HOME", (_dir / "xdg").c_str());
        EXPECT_EQ(Files::DataDir(), _dir / "xdg/woolvane");
        EXPECT_TRUE(fs::is_directory(_dir / "xdg/woolvane"));
    }
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    EnvVar home("HOME", (_dir / "home").c_str());
    EXPECT_EQ(Files::DataDir(), _dir / "home/.local/share/woolvane");
    EXPECT_TRUE(fs::is_directory(_dir / "home/.local/share/woolvane"));
}

TEST_F(FilesTest, DataPathKeepsNamesInsideTheDataFolder) {
    EXPECT_EQ(Files::DataPath("WoolvaneLeaderboard.dat"), _dir / "data/WoolvaneLeaderboard.dat");
    EXPECT_EQ(Files::DataPath("sinks/ads.jsonl"), _dir / "data/sinks/ads.jsonl");

    // An absolute path is not a name (the writers take it as a path the engine built).
    std::string absolute = _dir / "absolute.dat";
    EXPECT_EQ(Files::DataPath(absolute), "");

    // The third name goes one folder down and two up, so it leaves the data folder although it
    // does not start with "..".
    for (const char* bad : {"", "../escape.dat", "sinks/../../escape.dat", ".."}) {
        LogCapture log;
        EXPECT_EQ(Files::DataPath(bad), "") << bad;
        EXPECT_TRUE(log.Has(LogLevel::Error, {"rejected"})) << bad;
        EXPECT_FALSE(Files::WriteAtomic(bad, std::string_view("x"))) << bad;
    }
    EXPECT_FALSE(fs::exists(_dir / "escape.dat"));
    EXPECT_FALSE(fs::exists(absolute));
}

// The folder is fixed when it is set: a relative one is taken from the working folder of that
// moment, and the absolute paths DataPath gives are not prefixed with it again.
TEST_F(FilesTest, RelativeAndAbsoluteDataFoldersGiveTheSameFiles) {
    // Restores the working folder in its destructor, because a failed ASSERT returns from the test
    // early and the working folder belongs to the whole process.
    struct BackTo {
        fs::path folder;
        ~BackTo() { fs::current_path(folder); }
    } back{fs::current_path()};
    const std::string folder = _dir / "data";
    for (const std::string& given : {std::string("data"), folder}) {
        SCOPED_TRACE(given);
        fs::current_path(_dir.Path());
        Files::SetDataDir(given);
        // Leaving the folder after setting it exposes late resolving: "data" would then mean
        // /data.
        fs::current_path("/");

        EXPECT_EQ(Files::DataDir(), folder);
        std::string path = Files::DataPath("platform/script.json");
        EXPECT_EQ(path, folder + "/platform/script.json");
        ASSERT_TRUE(Files::WriteAtomic(path, std::string_view(given)));
        EXPECT_TRUE(Files::Exists(path));
        EXPECT_EQ(Contents(path), given);
        EXPECT_EQ(Contents("platform/script.json"), given);
    }
    // A prefix added twice would have created data/data.
    EXPECT_FALSE(fs::exists(folder + "/data"));
}

TEST_F(FilesTest, NamesAndAbsolutePathsReachTheSameFile) {
    ASSERT_TRUE(Files::WriteAtomic("save.dat", std::string_view("abc")));
    std::string full = Files::DataPath("save.dat");
    EXPECT_TRUE(Files::Exists(full));
    EXPECT_EQ(Contents(full), "abc");

    // Neither parent folder exists yet, so the write has to create them.
    ASSERT_TRUE(Files::WriteAtomic("nested/deeper/file.dat", std::string_view("n")));
    EXPECT_EQ(Contents(_dir / "data/nested/deeper/file.dat"), "n");
}

TEST_F(FilesTest, WriteReplacesTheWholeFileWithBinaryContent) {
    const std::vector<uint8_t> first{0, 1, 2, 255, 0, 7, 8, 9, 10, 11};
    ASSERT_TRUE(Files::WriteAtomic("blob.dat", first));
    EXPECT_EQ(Files::Read("blob.dat"), first);

    // Going from ten bytes to two shows that no tail of the longer content survives. The zero
    // bytes show that content is not cut at a terminator.
    const std::vector<uint8_t> shorter{42, 0};
    ASSERT_TRUE(Files::WriteAtomic("blob.dat", shorter));
    EXPECT_EQ(Files::Read("blob.dat"), shorter);
    EXPECT_FALSE(fs::exists(Files::DataPath("blob.dat") + ".tmp"));

    ASSERT_TRUE(Files::WriteAtomic("blob.dat", std::vector<uint8_t>{}));
    // An empty file reads as an empty vector, which differs from the nullopt given for a missing
    // file.
    EXPECT_EQ(Files::Read("blob.dat"), std::vector<uint8_t>{});
}

TEST_F(FilesTest, FailedWriteKeepsThePreviousFile) {
    ASSERT_TRUE(Files::WriteAtomic("kept.dat", std::string_view("previous content")));
    std::string target = Files::DataPath("kept.dat");

    // The temporary name is taken by a folder: the write cannot even start.
    fs::create_directory(target + ".tmp");
    {
        LogCapture log;
        EXPECT_FALSE(Files::WriteAtomic("kept.dat", std::string_view("new")));
        EXPECT_TRUE(log.Has(LogLevel::Error, {"kept.dat"}));
    }
    EXPECT_EQ(Contents(target), "previous content");
    EXPECT_TRUE(fs::is_directory(target + ".tmp"));  // not ours to remove
    fs::remove(target + ".tmp");

    // The target itself is a folder: the rename fails and the temporary file is cleaned up.
    std::string folder = Files::DataPath("folder.dat");
    fs::create_directory(folder);
    // The file inside lets the checks below see that the failed rename left the folder's content
    // alone.
    std::ofstream(folder + "/inside") << "x";
    {
        LogCapture log;
        EXPECT_FALSE(Files::WriteAtomic("folder.dat", std::string_view("new")));
        EXPECT_TRUE(log.Has(LogLevel::Error, {"folder.dat"}));
    }
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::exists(folder + "/inside"));
    EXPECT_FALSE(fs::exists(folder + ".tmp"));
}

TEST_F(FilesTest, ReadExistsAndDelete) {
    EXPECT_EQ(Files::Read("absent.dat"), std::nullopt);
    EXPECT_EQ(Files::ReadText("absent.dat"), std::nullopt);
    EXPECT_FALSE(Files::Exists("absent.dat"));
    // Deleting a file that is not there counts as success, so callers need not check first. False
    // is kept for cases such as the refused name at the end of this test.
    EXPECT_TRUE(Files::Delete("absent.dat"));

    ASSERT_TRUE(Files::WriteAtomic("here.dat", std::string_view("line one\nline two\n")));
    EXPECT_TRUE(Files::Exists("here.dat"));
    EXPECT_EQ(Files::ReadText("here.dat"), "line one\nline two\n");
    EXPECT_TRUE(Files::Delete("here.dat"));
    EXPECT_FALSE(Files::Exists("here.dat"));

    EXPECT_FALSE(Files::Exists("../here.dat"));
    EXPECT_FALSE(Files::Delete("../here.dat"));
}
