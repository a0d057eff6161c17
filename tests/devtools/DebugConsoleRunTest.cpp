// The debug console in the game run headless, as a developer starts it: the main panel, the
// play button, then the console opened and level 25 loaded through it by the input script's
// debug lines; the trace shows the level's begin and the console's button stands in the dump.
// The ladder's actions from the main panel: a rung set, the ladder panel and its win opening.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

TEST(DebugConsoleRunTest, TheConsoleLoadsLevelTwentyFiveOverARunningLevel) {
    ScratchDir dir;
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::SetInt("Level", 4);
    Engine::PreferenceStore::Save();
    Engine::PreferenceStore::Reset();
    std::ofstream(dir / "script.txt") << "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"
                                         "4.0 debug open 0\n"
                                         "5.0 debug LoadLevel 25\n";
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "8", "--input-script",
                                     dir / "script.txt", "--trace-messages", dir / "trace.jsonl", "--dump-scene",
                                     dir / "dump.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    // Level 4 begun by the play button, then the level the console asked for.
    std::vector<double> begins;
    for (const auto& line : TestSupport::ReadTrace(dir / "trace.jsonl"))
        if (line["type"] == "MessageGameplayLevelConfigReceived") begins.push_back(line["time"].get<double>());
    ASSERT_EQ(begins.size(), 2u) << run.stderrText;
    EXPECT_LT(begins[0], 4.0);
    EXPECT_GT(begins[1], 4.9);

    std::ifstream file(dir / "dump.json");
    const auto dump = nlohmann::json::parse(file);
    nlohmann::json flow, console;
    for (const auto& object : dump["objects"])
        for (const auto& component : object["components"]) {
            if (component["type"] == "AppFlow") flow = component["fields"];
            if (component["type"] == "DebugConsole") console = component["fields"];
        }
    EXPECT_EQ(console["open"], true);
    EXPECT_EQ(console["tab"], 0);
    Engine::Files::SetDataDir(dir / "data");
    EXPECT_EQ(Engine::PreferenceStore::GetInt("Level"), 24);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    EXPECT_FALSE(flow.empty());
}

TEST(DebugConsoleRunTest, TheConsoleSetsTheLadderRungAndOpensTheLadderWinFromTheMainPanel) {
    ScratchDir dir;
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::SetInt("Level", 12);
    Engine::PreferenceStore::SetInt("LeaderPoints", 100);
    Engine::PreferenceStore::Save();
    Engine::PreferenceStore::Reset();
    std::ofstream(dir / "script.txt") << "3.0 debug open 2\n"
                                         "3.5 debug UnlockNewChallenge 0\n"
                                         "4.0 debug UnlockNewChallenge 12\n"
                                         "4.5 debug ShowNewChallengeWin\n";
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "6", "--input-script",
                                     dir / "script.txt", "--trace-messages", dir / "trace.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    bool winOpened = false;
    for (const auto& line : TestSupport::ReadTrace(dir / "trace.jsonl"))
        if (line["type"] == "PanelOpened" && line["fields"].value("Name", "") == "NewChallengeWinPanel")
            winOpened = line["time"].get<double>() > 4.4;
    EXPECT_TRUE(winOpened);
    Engine::Files::SetDataDir(dir / "data");
    EXPECT_EQ(Engine::PreferenceStore::GetInt("NewChallengesActiveLevel"), 11);
    EXPECT_EQ(Engine::PreferenceStore::GetInt("LeaderPoints"), 114);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
}

}  // namespace
