#pragma once
// Runs the game binary with arguments (in a working folder if given) and returns its exit code
// and output; reads the message trace it wrote.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ScratchDir.h"

extern char** environ;

namespace TestSupport {

// An input script for a fresh start: the privacy window's button (a 540-wide screen shows its
// wide layout), then both tutorial levels won, each win panel left by its continue button:
// level 0, two manikins of 1 1; level 1 (from 8.5 s), 1 1 2 2, 2 2 1 1 and an empty one. The main
// panel stands from about 16 s.
inline constexpr const char* FreshStartThroughTheTutorialLevels =
    "0.5 tap-object PrivacyPolicyWindow/SafeArea/Landscape/Popup/AcceptButton\n"
    "4.0 tap-object Main/Manikins/Manikin_0\n"
    "4.2 tap-object Main/Manikins/Manikin_1\n"
    "8.0 tap-object Main/UI/WinPanel/Content/SafeArea/Card/ContinueButton\n"
    "9.5 tap-object Main/Manikins/Manikin_0\n"
    "9.7 tap-object Main/Manikins/Manikin_2\n"
    "10.5 tap-object Main/Manikins/Manikin_1\n"
    "10.7 tap-object Main/Manikins/Manikin_0\n"
    "11.5 tap-object Main/Manikins/Manikin_2\n"
    "11.7 tap-object Main/Manikins/Manikin_1\n"
    "15.5 tap-object Main/UI/WinPanel/Content/SafeArea/Card/ContinueButton\n"
    "19.5 tap-object Main/UI/WinLeaderboardPanel/SafeArea/Card/Multiplier/Buttons/MultiplyFreeButton\n"
    "23.0 tap-object Main/UI/WinLeaderboardPanel/SafeArea/Card/Multiplier/ContinueButton\n";
// Seconds of game time the fresh-start script needs to reach the main panel.
inline constexpr const char* FreshStartSeconds = "25";

struct GameRun {
    int exitCode = -1;
    std::string stderrText;
};

// The game binary this test build runs (RunGame.cpp).
const char* GameBinaryPath();

// workingDir: the folder the game starts in ("" for the test's own).
inline GameRun RunGame(const std::vector<std::string>& args, const std::string& workingDir = "") {
    ScratchDir out;
    std::string errFile = (out / "stderr.txt");
    std::vector<std::string> all = {GameBinaryPath()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (!workingDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
    pid_t pid = 0;
    GameRun run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream err(errFile);
    std::stringstream text;
    text << err.rdbuf();
    run.stderrText = text.str();
    return run;
}

// The lines of a --trace-messages file, in order.
inline std::vector<nlohmann::json> ReadTrace(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

}  // namespace TestSupport
