// The game binary run headless as a player: stored progress at level index 4 with the rate-us
// prompt due after level 5 and the in-app review on. The player wins the level, opens the gift
// box on the win panel, and rates five stars over the leaderboard win panel's place; the review
// is asked for, the main panel opens and the win interstitial follows.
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

using TestSupport::ReadTrace;

const char* TwoPairs = R"({"Manikins":[[1,1,0,0],[1,1,0,0],[0,0,0,0],[0,0,0,0]]})";

constexpr const char* Card = "Main/UI/WinPanel/Content/SafeArea/Card/";

std::string Script() {
    return std::string("1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"
                       "4.0 tap-object Main/Manikins/Manikin_0\n"
                       "4.2 tap-object Main/Manikins/Manikin_2\n"
                       "5.6 tap-object Main/Manikins/Manikin_1\n"
                       "5.8 tap-object Main/Manikins/Manikin_2\n"
                       "11.0 tap-object ") +
           Card + "MainButton\n" + "16.0 tap-object Main/Popups/RateUsPopup/Content/SafeArea/Card/Stars/Star_4\n";
}

void Store(const ScratchDir& dir) {
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("Level", 4);
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::SetString("CachedLevelConfig", TwoPairs);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    std::filesystem::create_directories(dir / "data/platform");
    std::ofstream(dir / "data/platform/firebase-remote-config.json")
        << R"({"rateus_show_lvl": 5, "rateus_use_native": true})";
}

std::vector<nlohmann::json> Sink(const ScratchDir& dir, const std::string& vendor) {
    return ReadTrace(dir / ("data/sinks/" + vendor + ".jsonl"));
}

TEST(WinRateUsRunTest, AWinWithThePromptDueRatesThenShowsTheInterstitial) {
    ScratchDir dir;
    Store(dir);
    std::ofstream(dir / "taps.txt") << Script();
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "24", "--input-script",
                                     dir / "taps.txt", "--trace-messages", dir / "t.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    // The panels after the win, in order (the leaderboard win panel is not built on this branch:
    // its opening shows nothing, and the prompt stands in its place).
    std::vector<std::string> steps;
    bool won = false;
    double readyAt = -1;
    for (const auto& line : ReadTrace(dir / "t.jsonl")) {
        const std::string type = line["type"];
        if (type == "GpMessageLevelCompleted") won = true;
        if (!won) continue;
        if (type == "PanelOpened")
            steps.push_back(std::string(line["fields"]["Name"]) + (line["fields"]["Shown"] == true ? "" : " (not shown)"));
        if (type == "MessageUIWinPanelIsReadyToBeClosed" && readyAt < 0) {
            readyAt = line["time"];
            steps.push_back("win panel ready");
        }
    }
    ASSERT_FALSE(steps.empty()) << run.stderrText;
    EXPECT_EQ(steps, (std::vector<std::string>{"WinPanel", "win panel ready", "WinLeaderboardPanel (not shown)",
                                               "MainPanel"}))
        << run.stderrText;

    // The review was asked for after the five stars; no store page was needed.
    std::vector<std::string> review;
    for (const auto& line : Sink(dir, "review")) review.push_back(line["call"]);
    EXPECT_EQ(review, (std::vector<std::string>{"CreateClient", "RequestReviewFlow", "LaunchReviewFlow"}));
    const auto reviewLines = Sink(dir, "review");
    ASSERT_EQ(reviewLines.size(), 3u);
    EXPECT_GT(reviewLines[2]["time"].get<double>(), 16.0);
    EXPECT_EQ(run.stderrText.find("Open web address"), std::string::npos);

    // The win interstitial, once, after the prompt was answered.
    int interstitials = 0;
    for (const auto& line : Sink(dir, "mediation"))
        if (line["call"] == "Show" && line["format"] == "interstitial") {
            ++interstitials;
            EXPECT_EQ(line["placement"], "int_win");
            EXPECT_GT(line["time"].get<double>(), reviewLines[2]["time"].get<double>());
        }
    EXPECT_EQ(interstitials, 1) << run.stderrText;
}

}  // namespace
