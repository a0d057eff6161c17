// The game binary run headless: the composition root builds the leaderboard service, so the two
// won tutorial levels add their leader points to the stored total, the second win's multiplied on
// the leaderboard win panel.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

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

}  // namespace
