// The game binary run headless from a fresh data folder, played by taps as a player would: the
// first tutorial level leads straight into the second, and the second to the main panel.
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

std::vector<nlohmann::json> ReadTrace(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The flow's steps as trace lines: levels chosen, won and ended, and the panels it opens.
std::vector<std::string> FlowSteps(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> steps;
    for (const auto& line : trace) {
        const std::string type = line["type"];
        if (type == "MessageGameplayLevelConfigReceived" || type == "GpMessageLevelCompleted" ||
            type == "MessageGameplaySessionEnded")
            steps.push_back(type);
        if (type == "PanelOpened" && line["fields"]["Name"].is_string()) {
            const std::string name = line["fields"]["Name"];
            if (name != "EmptyPanel") steps.push_back(name);
        }
    }
    return steps;
}

TEST(AppFlowRunTest, AFreshStartPlaysBothTutorialLevelsAndOpensTheMainPanel) {
    ScratchDir dir;
    // The privacy window first (a 540-wide screen shows its wide layout); level 0: two manikins
    // of 1 1; level 1 (from 5 s): 1 1 2 2, 2 2 1 1 and an empty one.
    std::ofstream(dir / "taps.txt") << "0.5 tap-object PrivacyPolicyWindow/SafeArea/Landscape/Popup/AcceptButton\n"
                                       "4.0 tap-object Main/Manikins/Manikin_0\n"
                                       "4.2 tap-object Main/Manikins/Manikin_1\n"
                                       "6.0 tap-object Main/Manikins/Manikin_0\n"
                                       "6.2 tap-object Main/Manikins/Manikin_2\n"
                                       "7.0 tap-object Main/Manikins/Manikin_1\n"
                                       "7.2 tap-object Main/Manikins/Manikin_0\n"
                                       "8.0 tap-object Main/Manikins/Manikin_2\n"
                                       "8.2 tap-object Main/Manikins/Manikin_1\n";
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "10", "--input-script",
                                     dir / "taps.txt", "--trace-messages", dir / "t.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const std::vector<std::string> level = {"MessageGameplayLevelConfigReceived", "GamePanel",
                                            "GpMessageLevelCompleted", "MessageGameplaySessionEnded", "WinPanel"};
    std::vector<std::string> expected = level;                   // level 0, then at once
    expected.insert(expected.end(), level.begin(), level.end());  // level 1
    expected.insert(expected.end(), {"WinLeaderboardPanel", "MainPanel"});
    EXPECT_EQ(FlowSteps(ReadTrace(dir / "t.jsonl")), expected) << run.stderrText;
    EXPECT_NE(run.stderrText.find("Session begun, level 1"), std::string::npos) << run.stderrText;

    Engine::Files::SetDataDir(dir / "data");
    EXPECT_EQ(Engine::PreferenceStore::GetInt("Level", -1), 2);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
}

}  // namespace
