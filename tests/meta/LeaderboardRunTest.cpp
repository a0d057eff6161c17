// The game binary run headless: the composition root builds the leaderboard service, so the two
// won tutorial levels add their leader points to the stored total, the second win's multiplied on
// the leaderboard win panel; on that panel a new player's strip ends in rows that show nothing,
// and the earned coins fly into its coin counter as it closes; a player with points but no board
// yet climbs, after a win, from the points held before it.
#include <gtest/gtest.h>

#include <algorithm>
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

// A new player stands last on the board, so the strip of the leaderboard win panel holds empty
// rows under the player's: those show nothing at all, neither underlay of a row used before.
TEST(LeaderboardRunTest, ANewPlayersStripShowsItsEmptyRowsBare) {
    ScratchDir dir;
    std::ofstream(dir / "taps.txt") << TestSupport::FreshStartThroughTheTutorialLevels;
    // The second win's panel stands, its climb played, before the multiplier is pressed.
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "18.5", "--clock",
                                     "2026-03-01T10:00:00", "--input-script", dir / "taps.txt", "--dump-scene",
                                     dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    std::ifstream dumpFile(dir / "d.json");
    const nlohmann::json dump = nlohmann::json::parse(dumpFile);
    const std::string strip = "Main/UI/WinLeaderboardPanel/SafeArea/Card/Strip/Viewport/Holder/Container/Row";
    struct Row {
        bool empty = false, player = false, underlay = false, underlayPlayer = false;
    };
    std::vector<Row> rows;
    for (const auto& object : dump["objects"]) {
        const std::string path = object["path"];
        if (path == strip) {
            rows.emplace_back();
            for (const auto& component : object["components"])
                if (component["type"] == "UIWidgetLeaderboardEntry") {
                    rows.back().empty = component["fields"]["isEmpty"];
                    rows.back().player = component["fields"]["isPlayer"];
                }
        } else if (!rows.empty() && path == strip + "/Underlay") {
            rows.back().underlay = object["active"];
        } else if (!rows.empty() && path == strip + "/UnderlayPlayer") {
            rows.back().underlayPlayer = object["active"];
        }
    }
    int empty = 0, players = 0;
    for (const Row& row : rows) {
        if (row.empty) {
            ++empty;
            EXPECT_FALSE(row.underlay);
            EXPECT_FALSE(row.underlayPlayer);
        }
        if (row.underlayPlayer) {
            ++players;
            EXPECT_TRUE(row.player);
        }
    }
    EXPECT_GE(empty, 1) << "the player is last: the strip holds empty rows under it";
    EXPECT_EQ(players, 1) << "one gold row, the player's";
}

// The second win pays the level's coins, multiplied; as the player continues they fly from the
// earned block into the panel's coin counter, which shows the stored coins.
TEST(LeaderboardRunTest, TheEarnedCoinsFlyIntoTheCoinCounterOfTheWinScreen) {
    ScratchDir dir;
    std::ofstream(dir / "taps.txt") << TestSupport::FreshStartThroughTheTutorialLevels;
    // Continue is tapped at 23 s; the panel closes 0.35 s later.
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "23.3", "--clock",
                                     "2026-03-01T10:00:00", "--input-script", dir / "taps.txt", "--dump-scene",
                                     dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    std::ifstream dumpFile(dir / "d.json");
    const nlohmann::json dump = nlohmann::json::parse(dumpFile);
    const std::string panel = "Main/UI/WinLeaderboardPanel/";
    nlohmann::json counter, goal;
    bool counterShown = false;
    for (const auto& object : dump["objects"])
        for (const auto& component : object["components"]) {
            if (object["path"] == panel + "SafeArea/CoinCounter" && component["type"] == "CurrencyGoldUpdater") {
                counter = component["fields"];
                counterShown = object["active"];
            }
            if (object["path"] == panel + "CoinsGoal/CoinsFx" && component["type"] == "ParticleSystemGoal_FX")
                goal = component["fields"];
        }
    ASSERT_FALSE(counter.is_null());
    ASSERT_FALSE(goal.is_null());
    EXPECT_TRUE(counterShown);
    EXPECT_EQ(goal["target"], panel + "SafeArea/CoinCounter/Coin");
    EXPECT_GT(goal["arrived"].get<int>(), 0) << "coins reached the counter before the panel closed";

    Engine::Files::SetDataDir(dir / "data");
    const int coins = Engine::PreferenceStore::GetInt("HardCurrency", -1);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    EXPECT_GT(coins, 0);
    EXPECT_EQ(counter["text"], std::to_string(coins));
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
    // One seed for both runs: the rivals of a new board are drawn at random.
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "16", "--seed", "7",
                                     "--input-script", dir / "taps.txt", "--trace-messages", dir / "t.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    double opened = -1;
    for (const auto& line : TestSupport::ReadTrace(dir / "t.jsonl"))
        if (line["type"] == "PanelOpened" && line["fields"].value("Name", "") == "WinLeaderboardPanel") opened = line["time"];
    ASSERT_GT(opened, 0) << run.stderrText;

    // The same start again, stopped just after the panel opened, before the climb plays.
    auto before = TestSupport::RunGame({"--headless", "--data-dir", dir / "start", "--seconds", std::to_string(opened + 0.2),
                                        "--seed", "7", "--input-script", dir / "taps.txt", "--dump-scene", dir / "d.json"});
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
    // Stopped a little later (a loaded machine), the strip may hold the climb's target row too;
    // the climb itself starts from the points before the win, never from 0.
    ASSERT_FALSE(playerRows.empty());
    EXPECT_EQ(*std::min_element(playerRows.begin(), playerRows.end()), 230) << "the player's row before the climb";

    Engine::Files::SetDataDir(dir / "start");
    EXPECT_EQ(Engine::PreferenceStore::GetInt("LeaderPoints", -1), 265);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
}

}  // namespace
