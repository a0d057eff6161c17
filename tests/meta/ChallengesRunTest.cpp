// The game binary run headless through the game's own start, with stored progress at level
// index 12 and the challenges switched on remotely: the main panel's challenges button opens the
// challenges, the first challenge (a moves challenge) is played by taps past its limit, continued
// for a rewarded video and won, with its events and advertisements; the next start shows it
// completed, and a start after the game ended on the win panel pays its coins once. A time
// challenge left alone runs out on the headless clock; one that the game leaves for a while
// stands under the pause popup, then runs out and is left by the lose panel's exit.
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

using TestSupport::ReadTrace;

const std::string Cells = "Main/UI/ChallengesPanel/Content/Card/Pages/Content/Page_0/";

void Store(const ScratchDir& dir, const std::string& enteredChallenges = "") {
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("Level", 12);
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::SetInt("HardCurrency", 100);
    if (!enteredChallenges.empty()) Engine::PreferenceStore::SetString("EnteredChallenges", enteredChallenges);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    std::filesystem::create_directories(dir / "data/platform");
    // "old": the challenges' button, not the new-challenge ladder's.
    std::ofstream(dir / "data/platform/firebase-remote-config.json") << R"({"challenge_on": true, "new_mode": "old"})";
    std::ofstream(dir / "data/platform/mediation.json") << R"({"rewarded": {"close": "success", "fully_watched": true}})";
}

int StoredInt(const ScratchDir& dir, const std::string& key) {
    Engine::Files::SetDataDir(dir / "data");
    const int value = Engine::PreferenceStore::GetInt(key, -1);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    return value;
}

std::string StoredText(const ScratchDir& dir, const std::string& key) {
    Engine::Files::SetDataDir(dir / "data");
    const std::string value = Engine::PreferenceStore::GetString(key, "");
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    return value;
}

// A move by taps: the source manikin, then the target, a second for the transfer.
void Move(std::string& script, double& t, int from, int to) {
    script += std::to_string(t) + " tap-object Main/Manikins/Manikin_" + std::to_string(from) + "\n";
    script += std::to_string(t + 0.2) + " tap-object Main/Manikins/Manikin_" + std::to_string(to) + "\n";
    t += 1.0;
}

const std::string OpenChallenges = "1.0 tap-object Main/UI/MainPanel/SafeArea/ChallengesButton/Button\n";

// Challenge 0 begun from the list and played: the first move onto an empty manikin, five moves
// wasted between the two empty ones, nine of its shortest win (the empty manikins' roles
// swapped): the fifteen moves are used up. The five more moves of the continue need three to win.
std::string PlayTheFirstChallengeToItsWinPanel() {
    std::string script = OpenChallenges + "2.0 tap-object " + Cells + "Cell_0/ContentAvailable/PlayButton\n";
    double t = 4.0;
    for (auto [from, to] : std::vector<std::pair<int, int>>{{1, 4}, {4, 5}, {5, 4}, {4, 5}, {5, 4}, {4, 5}, {0, 1}, {0, 5},
                                                            {1, 0}, {2, 5}, {3, 1}, {2, 3}, {2, 5}, {3, 2}, {3, 1}})
        Move(script, t, from, to);
    script += "24.0 tap-object Main/UI/ChallengeLosePanel/Content/Window/Card/ContinueButton\n";
    t = 28.0;
    for (auto [from, to] : std::vector<std::pair<int, int>>{{0, 3}, {1, 0}, {1, 2}}) Move(script, t, from, to);
    return script;
}

// The named events of a stand-in's record, in order.
std::vector<std::string> EventsOf(const ScratchDir& dir, const std::string& sink, const std::string& prefix) {
    std::vector<std::string> events;
    for (const auto& line : ReadTrace(dir / ("data/sinks/" + sink + ".jsonl"))) {
        const std::string name = line.value("event", "");
        if (name.rfind(prefix, 0) == 0) events.push_back(name);
    }
    return events;
}

// The placements the advertising network was asked to show, in order.
std::vector<std::string> ShownPlacements(const ScratchDir& dir) {
    std::vector<std::string> placements;
    for (const auto& line : ReadTrace(dir / "data/sinks/mediation.jsonl"))
        if (line.value("call", "") == "Show") placements.push_back(line.value("format", "") + " " + line.value("placement", ""));
    return placements;
}

// Whether the object of that path was active in a --dump-scene file.
bool ActiveIn(const std::string& dumpPath, const std::string& path) {
    std::ifstream file(dumpPath);
    const nlohmann::json dump = nlohmann::json::parse(file);
    for (const auto& object : dump["objects"])
        if (object["path"] == path) return object["active"];
    return false;
}

struct Step {
    std::string what;
    double time;
};

// The panel openings and challenge verdicts of the trace, in order.
std::vector<Step> Steps(const std::string& trace) {
    std::vector<Step> steps;
    for (const auto& line : ReadTrace(trace)) {
        const std::string type = line["type"];
        const double time = line["time"];
        if (type == "PanelOpened" && line["fields"]["Shown"] == true) {
            const int id = line["fields"]["PanelId"];
            if (id != 1) steps.push_back({"panel " + std::to_string(id), time});
        } else if (type == "GpMessageLevelChallengeFailed" || type == "GpMessageLevelChallengeCompleted") {
            steps.push_back({type, time});
        } else if (type == "MessageUIChallengeLoseNextActionSelected") {
            steps.push_back({line["fields"]["SelectedActionType"].get<std::string>(), time});
        }
    }
    return steps;
}

std::vector<std::string> Names(const std::vector<Step>& steps) {
    std::vector<std::string> names;
    for (const Step& s : steps) names.push_back(s.what);
    return names;
}

TEST(ChallengesRunTest, TheFirstChallengeRunsOutOfMovesIsContinuedForAVideoAndWonAndStaysCompleted) {
    ScratchDir dir;
    Store(dir);
    std::ofstream(dir / "taps.txt") << PlayTheFirstChallengeToItsWinPanel() +
                                           "38.0 tap-object Main/UI/ChallengeWinPanel/Content/Card/CollectButton\n";
    auto run = TestSupport::RunGame({"--headless", "--window", "540x960", "--data-dir", dir / "data", "--seconds", "40",
                                     "--input-script", dir / "taps.txt", "--trace-messages", dir / "t.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const std::vector<Step> steps = Steps(dir / "t.jsonl");
    std::vector<std::string> fromChallenges;
    bool seen = false;
    for (const std::string& name : Names(steps)) {
        seen = seen || name == "panel 9";
        if (seen) fromChallenges.push_back(name);
    }
    EXPECT_EQ(fromChallenges, (std::vector<std::string>{"panel 9", "panel 10", "GpMessageLevelChallengeFailed", "panel 12",
                                                        "ContinueWithBonus", "panel 10", "GpMessageLevelChallengeCompleted",
                                                        "panel 11", "panel 9"}))
        << run.stderrText;
    EXPECT_EQ(StoredText(dir, "EnteredChallenges"), R"([{"Index":0,"IsCompleted":true}])");
    EXPECT_EQ(StoredInt(dir, "HardCurrency"), 150);
    EXPECT_EQ(StoredInt(dir, "Level"), 12) << "the main progress stays";

    EXPECT_EQ(EventsOf(dir, "veltrics", "game_"),
              (std::vector<std::string>{"game_start_challenge", "game_fail_challenge", "game_complete_challenge"}));
    EXPECT_EQ(EventsOf(dir, "appmetrica", "challenge_"),
              (std::vector<std::string>{"challenge_start_level", "challenge_complete_level"}));
    const std::vector<std::string> shown = ShownPlacements(dir);
    for (const char* placement : {"interstitial int_challenge_lose", "rewarded challenge_add_moves"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), placement), shown.end()) << placement;

    // The next start: the list shows it completed; its close leads home past an interstitial.
    std::ofstream(dir / "again.txt") << OpenChallenges + "3.0 tap-object Main/UI/ChallengesPanel/Content/Card/CloseButton\n";
    auto again = TestSupport::RunGame({"--headless", "--window", "540x960", "--data-dir", dir / "data", "--seconds", "2.5",
                                       "--input-script", dir / "again.txt", "--dump-scene", dir / "d.json"});
    ASSERT_EQ(again.exitCode, 0) << again.stderrText;
    EXPECT_TRUE(ActiveIn(dir / "d.json", Cells + "Cell_0/ContentCompleted")) << again.stderrText;
    EXPECT_FALSE(ActiveIn(dir / "d.json", Cells + "Cell_0/ContentAvailable"));
    EXPECT_TRUE(ActiveIn(dir / "d.json", Cells + "Cell_1/ContentAvailable"));
    auto home = TestSupport::RunGame({"--headless", "--window", "540x960", "--data-dir", dir / "data", "--seconds", "6",
                                      "--input-script", dir / "again.txt", "--trace-messages", dir / "t2.jsonl"});
    ASSERT_EQ(home.exitCode, 0) << home.stderrText;
    EXPECT_EQ(Names(Steps(dir / "t2.jsonl")), (std::vector<std::string>{"panel 3", "panel 7", "panel 9", "panel 7"}));
    const std::vector<std::string> shownAfter = ShownPlacements(dir);
    EXPECT_NE(std::find(shownAfter.begin(), shownAfter.end(), "interstitial int_challenge_exit"), shownAfter.end());
    EXPECT_EQ(StoredInt(dir, "HardCurrency"), 150);

    // A completed challenge is played again after a rewarded video.
    std::ofstream(dir / "replay.txt") << OpenChallenges + "2.0 tap-object " + Cells + "Cell_0/ContentCompleted/ReplayButton\n";
    auto replay = TestSupport::RunGame({"--headless", "--window", "540x960", "--data-dir", dir / "data", "--seconds", "5",
                                        "--input-script", dir / "replay.txt", "--trace-messages", dir / "t3.jsonl"});
    ASSERT_EQ(replay.exitCode, 0) << replay.stderrText;
    EXPECT_EQ(Names(Steps(dir / "t3.jsonl")), (std::vector<std::string>{"panel 3", "panel 7", "panel 9", "panel 10"}));
    const std::vector<std::string> shownLast = ShownPlacements(dir);
    EXPECT_EQ(shownLast.back(), "rewarded challenge_win_restart");
    EXPECT_EQ(StoredText(dir, "EnteredChallenges"), R"([{"Index":0,"IsCompleted":true}])");
}

TEST(ChallengesRunTest, AGameEndedOnTheWinPanelPaysTheWonChallengesCoinsOnceAtTheNextStart) {
    ScratchDir dir;
    Store(dir);
    std::ofstream(dir / "taps.txt") << PlayTheFirstChallengeToItsWinPanel() + "37.5 kill\n";
    auto run = TestSupport::RunGame({"--headless", "--window", "540x960", "--data-dir", dir / "data", "--seconds", "40",
                                     "--input-script", dir / "taps.txt", "--trace-messages", dir / "t.jsonl"});
    ASSERT_EQ(run.exitCode, 137) << run.stderrText;
    EXPECT_EQ(Names(Steps(dir / "t.jsonl")).back(), "panel 11");
    EXPECT_EQ(StoredText(dir, "EnteredChallenges"), R"([{"Index":0,"IsCompleted":true}])") << "the win is kept";
    EXPECT_EQ(StoredInt(dir, "HardCurrency"), 100);

    for (int start = 0; start < 2; ++start) {
        auto again = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "1"});
        ASSERT_EQ(again.exitCode, 0) << again.stderrText;
        EXPECT_EQ(StoredInt(dir, "HardCurrency"), 150) << "start " << start;
    }
    EXPECT_EQ(StoredInt(dir, "PendingChallengeWinReward"), -1);
}

TEST(ChallengesRunTest, ATimeChallengeLeftAloneRunsOutAfterItsLimit) {
    ScratchDir dir;
    // The first challenge won: the second, a time challenge of 30 s, is the one to play.
    Store(dir, R"([{"Index":0,"IsCompleted":true}])");
    std::ofstream(dir / "taps.txt") << OpenChallenges + "2.0 tap-object " + Cells + "Cell_1/ContentAvailable/PlayButton\n";
    auto run = TestSupport::RunGame({"--headless", "--window", "540x960", "--data-dir", dir / "data", "--seconds", "36",
                                     "--input-script", dir / "taps.txt", "--trace-messages", dir / "t.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const std::vector<Step> steps = Steps(dir / "t.jsonl");
    double begun = -1, failed = -1, lost = -1;
    int failures = 0;
    for (const Step& s : steps) {
        if (s.what == "panel 10" && begun < 0) begun = s.time;
        if (s.what == "GpMessageLevelChallengeFailed") {
            ++failures;
            failed = s.time;
        }
        if (s.what == "panel 12") lost = s.time;
    }
    ASSERT_GT(begun, 0) << run.stderrText;
    EXPECT_EQ(failures, 1);
    // The clock starts once the manikins stand (a pop-in of half a second).
    EXPECT_GE(failed, begun + 30.0);
    EXPECT_LE(failed, begun + 31.0);
    EXPECT_GT(lost, failed);
    EXPECT_LE(lost, failed + 2.0) << "after the interstitial";
    EXPECT_EQ(StoredText(dir, "EnteredChallenges"), R"([{"Index":0,"IsCompleted":true},{"Index":1,"IsCompleted":false}])");
}

TEST(ChallengesRunTest, ATimeChallengeStopsWhileTheGameIsAwayRunsOutAfterItsLimitAndIsLeftByTheExit) {
    ScratchDir dir;
    // The first challenge won: the second, a time challenge of 30 s, is the one to play. The game
    // is away from 8 s until the pause popup's continue at 13 s: five seconds more.
    Store(dir, R"([{"Index":0,"IsCompleted":true}])");
    std::ofstream(dir / "taps.txt") << OpenChallenges + "2.0 tap-object " + Cells +
                                           "Cell_1/ContentAvailable/PlayButton\n"
                                           "8.0 focus lost\n"
                                           "10.0 focus gained\n"
                                           "13.0 tap-object Main/Popups/PausePopup/Content/SafeArea/Card/ContinueButton\n"
                                           "42.5 tap-object Main/UI/ChallengeLosePanel/Content/Window/Card/ExitButton\n";
    auto run = TestSupport::RunGame({"--headless", "--window", "540x960", "--data-dir", dir / "data", "--seconds", "44",
                                     "--input-script", dir / "taps.txt", "--trace-messages", dir / "t.jsonl",
                                     "--dump-scene", dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const std::vector<Step> steps = Steps(dir / "t.jsonl");
    double begun = -1, failed = -1, lost = -1;
    int failures = 0;
    for (const Step& s : steps) {
        if (s.what == "panel 10" && begun < 0) begun = s.time;
        if (s.what == "GpMessageLevelChallengeFailed") {
            ++failures;
            failed = s.time;
        }
        if (s.what == "panel 12") lost = s.time;
    }
    ASSERT_GT(begun, 0) << run.stderrText;
    EXPECT_EQ(failures, 1);
    // The clock starts once the manikins stand (a pop-in of half a second) and stood still for
    // the five seconds of the pause.
    EXPECT_GE(failed, begun + 35.0);
    EXPECT_LE(failed, begun + 36.0);
    EXPECT_GT(lost, failed);
    EXPECT_LE(lost, failed + 2.0) << "after the interstitial";
    EXPECT_EQ(Names(steps).back(), "panel 9") << "the exit leads back to the list";
    EXPECT_EQ(StoredText(dir, "EnteredChallenges"), R"([{"Index":0,"IsCompleted":true},{"Index":1,"IsCompleted":false}])");
    EXPECT_EQ(EventsOf(dir, "appmetrica", "challenge_"),
              (std::vector<std::string>{"challenge_start_level", "challenge_fail_level"}));
    EXPECT_FALSE(ActiveIn(dir / "d.json", "Main/Popups/PausePopup/Content"));
}

}  // namespace
