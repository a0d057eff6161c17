// The game binary run headless from a fresh data folder, played by taps as a player would: the
// privacy window is accepted, the first tutorial level leads straight into the second and the
// second to the main panel; a second run on that folder goes on from there.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

using TestSupport::ReadTrace;

// The flow's steps as trace lines: the start, levels chosen, won and ended, and the panels
// opened.
std::vector<std::string> FlowSteps(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> steps;
    for (const auto& line : trace) {
        const std::string type = line["type"];
        if (type == "MessageAppStarted" || type == "MessageGameplayLevelConfigReceived" ||
            type == "GpMessageLevelCompleted" || type == "MessageGameplaySessionEnded")
            steps.push_back(type);
        if (type == "PanelOpened" && line["fields"]["Name"].is_string()) {
            const std::string name = line["fields"]["Name"];
            if (name != "EmptyPanel") steps.push_back(name);
        }
    }
    return steps;
}

std::vector<nlohmann::json> Moves(const std::vector<nlohmann::json>& trace) {
    std::vector<nlohmann::json> moves;
    for (const auto& line : trace)
        if (line["type"] == "GpMessageManikinTransitionStarted") moves.push_back(line["fields"]);
    return moves;
}

int StoredLevel(const ScratchDir& dir) {
    Engine::Files::SetDataDir(dir / "data");
    const int level = Engine::PreferenceStore::GetInt("Level", -1);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    return level;
}

TEST(AppFlowRunTest, AFreshStartGoesThroughThePrivacyWindowAndBothTutorialLevelsToTheMainPanel) {
    ScratchDir dir;
    std::ofstream(dir / "taps.txt") << TestSupport::FreshStartThroughTheTutorialLevels;
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds",
                                     TestSupport::FreshStartSeconds, "--input-script",
                                     dir / "taps.txt", "--trace-messages", dir / "t.jsonl", "--dump-scene",
                                     dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const auto trace = ReadTrace(dir / "t.jsonl");
    const std::vector<std::string> level = {"MessageGameplayLevelConfigReceived", "GamePanel",
                                            "GpMessageLevelCompleted", "MessageGameplaySessionEnded", "WinPanel"};
    // The loading panel once consent is given; the flow starts level 0 (whose game panel opens
    // once its manikins stand) and says it started.
    std::vector<std::string> expected = {"LoadingPanel", "MessageGameplayLevelConfigReceived", "MessageAppStarted",
                                         "GamePanel"};
    expected.insert(expected.end(), level.begin() + 2, level.end());  // level 0 won, then at once
    expected.insert(expected.end(), level.begin(), level.end());      // level 1
    expected.insert(expected.end(), {"WinLeaderboardPanel", "MainPanel"});
    EXPECT_EQ(FlowSteps(trace), expected) << run.stderrText;

    // One move on level 0, three on level 1, each from the manikin tapped first.
    const auto moves = Moves(trace);
    ASSERT_EQ(moves.size(), 4u) << run.stderrText;
    const int from[] = {0, 0, 1, 2}, to[] = {1, 2, 0, 1};
    for (size_t i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(moves[i]["FromManikinIndex"], from[i]) << i;
        EXPECT_EQ(moves[i]["ToManikinIndex"], to[i]) << i;
    }
    EXPECT_EQ(StoredLevel(dir), 2);

    // A second run on the same folder: no privacy window, the loading panel at once, and the
    // main panel of level index 2 where the first run stopped.
    auto again = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "3",
                                       "--trace-messages", dir / "t2.jsonl", "--dump-scene", dir / "d2.json"});
    ASSERT_EQ(again.exitCode, 0) << again.stderrText;
    EXPECT_EQ(FlowSteps(ReadTrace(dir / "t2.jsonl")),
              (std::vector<std::string>{"LoadingPanel", "MainPanel", "MessageAppStarted"}))
        << again.stderrText;
    std::ifstream dumpFile(dir / "d2.json");
    const nlohmann::json dump = nlohmann::json::parse(dumpFile);
    for (const auto& object : dump["objects"])
        EXPECT_NE(object["path"].get<std::string>().rfind("PrivacyPolicyWindow", 0), 0u) << object["path"];
    EXPECT_EQ(StoredLevel(dir), 2);
}

}  // namespace
