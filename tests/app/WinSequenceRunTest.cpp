// The game binary run headless as a player through the whole way after a won level.
// - Level index 4 with the rate-us prompt due after level 5 and the in-app review on: the player
//   opens the gift box on the win panel, rates five stars over the leaderboard win panel and says
//   "No, thanks" to its multiplier; the review is asked for, the main panel opens and the win
//   interstitial follows.
// - Level index 12 with its key found: the key-chest panel comes first (a chest opened, then
//   "No, thanks"), then the interstitial, the win panel (its object declined) and the leaderboard
//   win panel, then the main panel.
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

constexpr const char* SkipTheMultiplier = "Main/UI/WinLeaderboardPanel/SafeArea/Card/Multiplier/Buttons/SkipButton";

std::string Script() {
    return std::string("1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"
                       "4.0 tap-object Main/Manikins/Manikin_0\n"
                       "4.2 tap-object Main/Manikins/Manikin_2\n"
                       "5.6 tap-object Main/Manikins/Manikin_1\n"
                       "5.8 tap-object Main/Manikins/Manikin_2\n"
                       "11.0 tap-object ") +
           Card + "MainButton\n" + "16.0 tap-object Main/Popups/RateUsPopup/Content/SafeArea/Card/Stars/Star_4\n" +
           "20.0 tap-object " + SkipTheMultiplier + "\n";
}

void Store(const ScratchDir& dir, int levelIndex, const char* remoteConfig) {
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("Level", levelIndex);
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::SetString("CachedLevelConfig", TwoPairs);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    std::filesystem::create_directories(dir / "data/platform");
    std::ofstream(dir / "data/platform/firebase-remote-config.json") << remoteConfig;
}

std::vector<nlohmann::json> Sink(const ScratchDir& dir, const std::string& vendor) {
    return ReadTrace(dir / ("data/sinks/" + vendor + ".jsonl"));
}

// The panels opened after the win, in order, with the win panel's first ready message.
std::vector<std::string> PanelsAfterTheWin(const ScratchDir& dir) {
    std::vector<std::string> steps;
    bool won = false, ready = false;
    for (const auto& line : ReadTrace(dir / "t.jsonl")) {
        const std::string type = line["type"];
        if (type == "GpMessageLevelCompleted") won = true;
        if (!won) continue;
        if (type == "PanelOpened" && line["fields"]["Name"] != "EmptyPanel")
            steps.push_back(std::string(line["fields"]["Name"]) + (line["fields"]["Shown"] == true ? "" : " (not shown)"));
        if (type == "MessageUIWinPanelIsReadyToBeClosed" && !ready) {
            ready = true;
            steps.push_back("win panel ready");
        }
    }
    return steps;
}

TEST(WinSequenceRunTest, AWinWithThePromptDueRatesOverTheLeaderboardThenShowsTheInterstitial) {
    ScratchDir dir;
    Store(dir, 4, R"({"rateus_show_lvl": 5, "rateus_use_native": true})");
    std::ofstream(dir / "taps.txt") << Script();
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "23", "--input-script",
                                     dir / "taps.txt", "--trace-messages", dir / "t.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    // The prompt shows over the leaderboard win panel, which closes after the multiplier's skip.
    EXPECT_EQ(PanelsAfterTheWin(dir),
              (std::vector<std::string>{"WinPanel", "win panel ready", "WinLeaderboardPanel", "MainPanel"}))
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

TEST(WinSequenceRunTest, AWinWithItsKeyFoundOpensTheKeyChestFirst) {
    ScratchDir dir;
    Store(dir, 12, R"({"prize_panel_on": true})");
    std::ofstream(dir / "taps.txt") << "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"
                                       "4.0 tap-object Main/Manikins/Manikin_0\n"
                                       "4.2 tap-object Main/Manikins/Manikin_2\n"
                                       "5.6 tap-object Main/Manikins/Manikin_1\n"
                                       "5.8 tap-object Main/Manikins/Manikin_2\n"
                                       "10.0 tap-object Main/UI/KeyChestPanel/Content/Window/Card/Chests/Chest_1/Root/Body\n"
                                       "13.0 tap-object Main/UI/KeyChestPanel/Content/Window/Card/ContainerGetKey/LoseItButton\n"
                                       "19.5 tap-object "
                                    << Card << "DeclineButton\n"
                                    << "24.0 tap-object " << SkipTheMultiplier << "\n";
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "27", "--input-script",
                                     dir / "taps.txt", "--trace-messages", dir / "t.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    EXPECT_EQ(PanelsAfterTheWin(dir), (std::vector<std::string>{"KeyChestPanel", "WinPanel", "win panel ready",
                                                                "WinLeaderboardPanel", "MainPanel"}))
        << run.stderrText;
    // The interstitial of the win comes between the key chest and the win panel.
    double keyChestClosed = -1, winPanel = -1;
    for (const auto& line : ReadTrace(dir / "t.jsonl")) {
        if (line["type"] == "MessageUIKeyChestPanelIsReadyToBeClosed") keyChestClosed = line["time"];
        if (line["type"] == "PanelOpened" && line["fields"]["Name"] == "WinPanel") winPanel = line["time"];
    }
    std::vector<double> shows;
    for (const auto& line : Sink(dir, "mediation"))
        if (line["call"] == "Show" && line["format"] == "interstitial" && line["placement"] == "int_win")
            shows.push_back(line["time"]);
    ASSERT_EQ(shows.size(), 1u) << run.stderrText;
    EXPECT_GE(shows[0], keyChestClosed);
    EXPECT_LE(shows[0], winPanel);
}

}  // namespace
