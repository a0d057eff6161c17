// One game per data folder: while one process holds the folder, a second one started on it says
// so and exits with 2 before it reads or writes anything there; the lock goes with the holder.
#include "engine/DataDirLock.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/Files.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file under the folder with its size, but the lock file.
std::vector<std::string> Listing(const std::string& dir) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().filename() != Engine::DataDirLock::FileName)
            files.push_back(entry.path().string() + " " + std::to_string(entry.file_size()));
    std::sort(files.begin(), files.end());
    return files;
}

class DataDirLockRunTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Files::SetDataDir(""); }
    ScratchDir dir;
};

TEST_F(DataDirLockRunTest, ASecondInstanceOnAHeldFolderExitsWithTwoAndLeavesTheStoreAsItWas) {
    // A first run leaves a store behind.
    auto first = TestSupport::RunGame({"--headless", "--seconds", "1", "--data-dir", dir.Path()});
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    const std::string store = dir / "prefs.sqlite";
    ASSERT_TRUE(fs::exists(store));
    const std::string before = Bytes(store);
    const std::vector<std::string> filesBefore = Listing(dir.Path());

    // This process holds the folder as a running game does.
    Engine::Files::SetDataDir(dir.Path());
    Engine::DataDirLock held;
    ASSERT_EQ(held.Acquire(), Engine::DataDirLock::Result::Held);

    auto second = TestSupport::RunGame({"--headless", "--seconds", "1", "--data-dir", dir.Path(), "--dump-scene",
                                        dir / "scene.json"});
    EXPECT_EQ(second.exitCode, 2);
    EXPECT_NE(second.stderrText.find("already running on the data folder " + dir.Path()), std::string::npos)
        << second.stderrText;
    EXPECT_EQ(Bytes(store), before);
    EXPECT_EQ(Listing(dir.Path()), filesBefore);  // no sink, no dump, no journal

    // Once the holder lets go, the game starts there again.
    held.Release();
    auto third = TestSupport::RunGame({"--headless", "--seconds", "1", "--data-dir", dir.Path()});
    EXPECT_EQ(third.exitCode, 0) << third.stderrText;
}

TEST_F(DataDirLockRunTest, TwoGamesOnOneFolderRunOneAtATimeAndAKilledHolderFreesTheFolder) {
    // The first game runs until it is killed; once its store exists it holds the folder.
    std::string binary = TestSupport::GameBinaryPath();
    std::vector<std::string> args = {binary, "--headless", "--seconds", "30000000", "--data-dir", dir.Path()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(dir / "prefs.sqlite") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(dir / "prefs.sqlite"));

    auto second = TestSupport::RunGame({"--headless", "--seconds", "1", "--data-dir", dir.Path()});
    EXPECT_EQ(second.exitCode, 2);
    EXPECT_NE(second.stderrText.find("already running"), std::string::npos) << second.stderrText;

    // Killed, it leaves no lock behind: the next game starts there.
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status));
    auto third = TestSupport::RunGame({"--headless", "--seconds", "1", "--data-dir", dir.Path()});
    EXPECT_EQ(third.exitCode, 0) << third.stderrText;
}

}  // namespace
