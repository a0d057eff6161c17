// The game binary run headless: the composition root builds the leaderboard service, so the two
// won tutorial levels add their leader points to the stored total, the second win's multiplied on
// the leaderboard win panel; a player with points but no board yet climbs, after a win, from the
// points held before it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

TEST(LeaderboardRunTest, WonLevelsAddLeaderPointsThroughTheRealService) {
    ScratchDir dir;
    std::ofstream(dir / "taps.txt") << TestSupport::FreshStartThroughTheTutorialLevels;
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds",
                                     TestSupport::FreshStartSeconds, "--clock",
                                     "2026-03-01T10:00:00", "--input-script", dir / "taps.txt", "--dump-scene",
                                     dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    std::ifstream dumpFile(dir / "d.json");
    const nlohmann::json dump = nlohmann::json::parse(dumpFile);
    bool found = false;
    for (const auto& object : dump["objects"])
        for (const auto& component : object["components"])
            found = found || component["type"] == "LeaderboardService";
    EXPECT_TRUE(found);

    Engine::Files::SetDataDir(dir / "data");
    // 35 for each win; the free multiplier of the second stops on one of its ×2, ×3 or ×5 sectors.
    const int points = Engine::PreferenceStore::GetInt("LeaderPoints", -1);
    EXPECT_TRUE(points == 35 + 70 || points == 35 + 105 || points == 35 + 175) << points << run.stderrText;
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
}

TEST(LeaderboardRunTest, TheFirstClimbOnANewBoardStartsFromThePointsHeldBeforeTheWin) {
    ScratchDir dir;
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("Level", 3);
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::SetInt("LeaderPoints", 230);
    Engine::PreferenceStore::SetString("CachedLevelConfig", R"({"Manikins":[[1,1,2,2],[2,2,0,0],[1,1,0,0],[0,0,0,0]]})");
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    std::filesystem::copy(dir / "data", dir / "start", std::filesystem::copy_options::recursive);
    // The play button, then the level's two moves.
    std::ofstream(dir / "taps.txt") << "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"
                                       "4.0 tap-object Main/Manikins/Manikin_0\n"
                                       "4.2 tap-object Main/Manikins/Manikin_1\n"
                                       "5.6 tap-object Main/Manikins/Manikin_2\n"
                                       "5.8 tap-object Main/Manikins/Manikin_0\n";
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "16", "--input-script",
                                     dir / "taps.txt", "--trace-messages", dir / "t.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    double opened = -1;
    for (const auto& line : TestSupport::ReadTrace(dir / "t.jsonl"))
        if (line["type"] == "PanelOpened" && line["fields"].value("Name", "") == "WinLeaderboardPanel") opened = line["time"];
    ASSERT_GT(opened, 0) << run.stderrText;

    // The same start again, stopped just after the panel opened, before the climb plays.
    auto before = TestSupport::RunGame({"--headless", "--data-dir", dir / "start", "--seconds", std::to_string(opened + 0.2),
                                        "--input-script", dir / "taps.txt", "--dump-scene", dir / "d.json"});
    ASSERT_EQ(before.exitCode, 0) << before.stderrText;
    std::ifstream dumpFile(dir / "d.json");
    const nlohmann::json dump = nlohmann::json::parse(dumpFile);
    std::vector<int> playerRows;  // the points of the strip's player rows
    for (const auto& object : dump["objects"]) {
        const std::string path = object["path"];
        if (path.find("WinLeaderboardPanel/SafeArea/Card/Strip/Viewport") == std::string::npos) continue;
        for (const auto& component : object["components"])
            if (component["type"] == "UIWidgetLeaderboardEntry" && component["fields"]["isPlayer"] == true)
                playerRows.push_back(component["fields"]["points"]);
    }
    EXPECT_EQ(playerRows, std::vector<int>{230}) << "the player's row before the climb";

    Engine::Files::SetDataDir(dir / "start");
    EXPECT_EQ(Engine::PreferenceStore::GetInt("LeaderPoints", -1), 265);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
}

}  // namespace
