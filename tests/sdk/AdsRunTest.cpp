// The game binary run headless on stored progress (level index 3 with an unfinished two-move
// level, privacy accepted) with the advertising networks' stand-ins scripted: a won level shows
// the interstitial "int_win" when one fills, and goes on without waiting when none fills, none
// opens or one closes with an error; an interstitial watched to its end counts towards its
// full-view milestones; a banner that fails to show is asked for again only after the retry
// delay; a rewarded undo shows its placeholder and adds the steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

using TestSupport::ReadTrace;

// Four manikins, with 0 for a free place. Manikin_0 to Manikin_1 turns [1,1,2,2] and [2,2,0,0]
// into [1,1,0,0] and [2,2,2,2]; Manikin_2 to Manikin_0 then gives [1,1,1,1] and an empty row,
// which wins. The taps in PlayAndWin depend on this layout.
const char* TwoMoveLevel = R"({"Manikins":[[1,1,2,2],[2,2,0,0],[1,1,0,0],[0,0,0,0]]})";

// Prepares the progress that the game process will load, so it must run before RunGame and the
// values must be on disk when it returns. The data folder and the store are shared by this whole
// test process, so both are put back at the end; otherwise the next scratch folder would start
// from this one's state.
void Store(const ScratchDir& dir, int rollbacks, int interstitialsWatched = 0) {
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("Level", 3);
    // Written when a count is asked for, so the other tests run with no stored count.
    if (interstitialsWatched > 0) Engine::PreferenceStore::SetInt("Tarvix.InterstitialVideoCount", interstitialsWatched);
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::SetInt("RollbacksCount", rollbacks);
    Engine::PreferenceStore::SetString("CachedLevelConfig", TwoMoveLevel);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
}

void Script(const ScratchDir& dir, const std::string& vendor, const std::string& json) {
    std::filesystem::create_directories(dir / "data/platform");
    std::ofstream(dir / ("data/platform/" + vendor + ".json")) << json;
}

// The play button, then the level's two moves.
const char* PlayAndWin = "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"
                         "4.0 tap-object Main/Manikins/Manikin_0\n"
                         "4.2 tap-object Main/Manikins/Manikin_1\n"
                         "5.6 tap-object Main/Manikins/Manikin_2\n"
                         "5.8 tap-object Main/Manikins/Manikin_0\n";
// After the win panel has closed itself, the leaderboard win panel's "No, thanks" to its multiplier.
const char* SkipTheMultiplier = "17.0 tap-object Main/UI/WinLeaderboardPanel/SafeArea/Card/Multiplier/Buttons/SkipButton\n";

std::vector<nlohmann::json> Sink(const ScratchDir& dir, const std::string& vendor) { return ReadTrace(dir / ("data/sinks/" + vendor + ".jsonl")); }

// The calls of a sink about one format, as "Call placement/result".
std::vector<std::string> Calls(const std::vector<nlohmann::json>& sink, const std::string& format) {
    // Placement and result are added where the line has them, so a load reads "Load" and a close
    // reads "Closed int_win success". Lines without a format are skipped.
    std::vector<std::string> calls;
    for (const auto& line : sink) {
        if (line.value("format", "") != format) continue;
        std::ostringstream call;
        call << line["call"].get<std::string>();
        if (line.contains("placement")) call << ' ' << line["placement"].get<std::string>();
        if (line.contains("result")) call << ' ' << line["result"].get<std::string>();
        calls.push_back(call.str());
    }
    return calls;
}

// The time of the first such line from `after` on, -1 for none.
double TimeOf(const std::vector<nlohmann::json>& trace, const std::string& type, const std::string& panel = "",
              double after = 0) {
    // Takes the first match in file order. The -1 for none lets callers test for absence with "<
    // 0" and makes a check against an earlier time fail when the event never came.
    for (const auto& line : trace) {
        if (line["time"].get<double>() < after) continue;
        if (line["type"] != type) continue;
        if (!panel.empty() && line["fields"].value("Name", "") != panel) continue;
        return line["time"];
    }
    return -1;
}

TEST(AdsRunTest, AWonLevelShowsTheInterstitialOfTheWinWhenOneFills) {
    ScratchDir dir;
    Store(dir, 5);
    std::ofstream(dir / "taps.txt") << PlayAndWin << SkipTheMultiplier;
    // The run must last beyond the tap at 17.0 s, because the main panel opens again after it.
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "20", "--input-script",
                                     dir / "taps.txt", "--trace-messages", dir / "t.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const auto calls = Calls(Sink(dir, "mediation"), "interstitial");
    // The closing "Load" and "Loaded" are the next interstitial being fetched after this one
    // closes; it is not shown in this run.
    EXPECT_EQ(calls, (std::vector<std::string>{"Load", "Loaded", "Show int_win", "Opened int_win", "Closed int_win success",
                                               "Load", "Loaded"}))
        << run.stderrText;
    const auto trace = ReadTrace(dir / "t.jsonl");
    const double won = TimeOf(trace, "GpMessageLevelCompleted");
    const double shown = TimeOf(trace, "MessageVideoAdsShownInterstitialSuccessfully");
    ASSERT_GT(won, 0) << run.stderrText;
    // The message comes when the placeholder closes, not when it opens: 2.4 s of win effect plus 1
    // s of countdown make 3.4 s after the win.
    EXPECT_NEAR(shown - won, 2.4 + 1.0, 0.1) << "the win effect, then the placeholder's second";
    // The search starts at the win because the main panel also opens when the game starts, and
    // that earlier opening would be found first.
    EXPECT_GE(TimeOf(trace, "PanelOpened", "MainPanel", won), shown);
    // The analytics back ends heard the level and the advertisement: the win with its parameters,
    // then the interstitial's show and close for its placement.
    for (const char* vendor : {"veltrics", "appmetrica"}) {
        std::vector<std::string> events;
        // Stays null if the event never arrives, so the comparison of parameters below fails
        // instead of being passed over.
        nlohmann::json completed;
        for (const auto& line : Sink(dir, vendor)) {
            const std::string event = line.value("event", "");
            if (event == "game_complete_level") completed = line["params"];
            if (event == "game_complete_level" || event == "ad_inter_show" || event == "ad_inter_close")
                events.push_back(event + " " + line["params"].value("placement", ""));
        }
        // The level event has no placement, which leaves the trailing space in its entry. The
        // order matters as well: the win is reported before the advertisement.
        EXPECT_EQ(events, (std::vector<std::string>{"game_complete_level ", "ad_inter_show int_win", "ad_inter_close int_win"}))
            << vendor;
        // The stored level index 3 is reported as number 4, and the two moves give steps_count 2.
        // The rollback_count is 0 although five rollbacks are in stock, so it is not the stock
        // that is reported.
        EXPECT_EQ(completed, nlohmann::json::parse(R"({"level_number":4,"level_id":"4","steps_count":2,"rollback_count":0,
            "step_back_rewarded":0,"get_object_rewarded":0,"rewarded_used":0,"coins_amount":5,"steps_to_knit_ball":5})"))
            << vendor;
    }
    // No key or unit identifier reaches a sink.
    for (const char* vendor : {"mediation", "crosspromo"}) {
        // Searches the raw text instead of parsed lines, so the marker is found in whichever field
        // it might turn up.
        std::ifstream file(dir / ("data/sinks/" + std::string(vendor) + ".jsonl"));
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find("PLACEHOLDER"), std::string::npos) << vendor;
    }
    EXPECT_EQ(run.stderrText.find("PLACEHOLDER"), std::string::npos);
}

TEST(AdsRunTest, AWonLevelGoesOnWithoutWaitingWhenTheInterstitialFails) {
    // The expected calls are the beginning of the sink's list, not all of it. The error case
    // closes after 0.5 s, well inside the one second of slack that the win panel's time is given
    // below.
    struct Case {
        const char* name;
        const char* script;
        std::vector<std::string> calls;
    } cases[] = {
        {"no fill", R"({"interstitial": {"fills": false}})", {"Load", "LoadFailed"}},
        {"does not open", R"({"interstitial": {"opens": false}})", {"Load", "Loaded", "Show int_win", "ShowFailed"}},
        {"closes with an error", R"({"interstitial": {"close": "error", "close_after": 0.5}})",
         {"Load", "Loaded", "Show int_win", "Opened int_win", "Closed int_win error"}},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        Store(dir, 5);
        Script(dir, "mediation", c.script);
        std::ofstream(dir / "taps.txt") << PlayAndWin << SkipTheMultiplier;
        auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "20", "--input-script",
                                         dir / "taps.txt", "--trace-messages", dir / "t.jsonl"});
        ASSERT_EQ(run.exitCode, 0) << c.name << run.stderrText;
        auto calls = Calls(Sink(dir, "mediation"), "interstitial");
        // Later loads may follow, so the list is cut to the expected length: for "no fill" the
        // first two calls are compared. The minimum keeps a list that is too short as it is, where
        // a plain resize would pad it with empty strings.
        calls.resize(std::min(calls.size(), c.calls.size()));
        EXPECT_EQ(calls, c.calls) << c.name;
        const auto trace = ReadTrace(dir / "t.jsonl");
        const double won = TimeOf(trace, "GpMessageLevelCompleted");
        const double menu = TimeOf(trace, "PanelOpened", "MainPanel", won);
        ASSERT_GT(won, 0) << c.name << run.stderrText;
        // If the main panel never opened again, the time is -1 and this fails.
        EXPECT_GE(menu, won) << c.name << ": the way after the win goes on";
        // The win effect's 2.4 s, then the win panel at once: nothing waits for the advertisement.
        EXPECT_LT(TimeOf(trace, "PanelOpened", "WinPanel", won) - won, 2.4 + 1.0) << c.name;
        // Absence is -1. It holds for the error case too: an interstitial that opened but closed
        // with an error is not reported as shown successfully.
        EXPECT_LT(TimeOf(trace, "MessageVideoAdsShownInterstitialSuccessfully"), 0) << c.name;
    }
}

TEST(AdsRunTest, AnInterstitialWatchedToItsEndIsCountedAndItsMilestoneSends) {
    // Both cases start from a stored count of 14. A watched interstitial makes it 15, which
    // reaches the milestone and sends its event; one not watched to its end leaves 14 and sends
    // nothing.
    struct Case {
        const char* name;
        const char* script;  // platform/mediation.json, none when null
        int count;
        std::vector<std::string> milestones;
    } cases[] = {
        {"watched", nullptr, 15, {"af_ad_interstitial15"}},
        {"not watched to its end", R"({"interstitial": {"fully_watched": false}})", 14, {}},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        // Starting one short of the milestone lets a single won level reach it.
        Store(dir, 5, 14);
        if (c.script) Script(dir, "mediation", c.script);
        std::ofstream(dir / "taps.txt") << PlayAndWin << SkipTheMultiplier;
        // Twelve seconds are enough for the interstitial to close, and this test needs nothing
        // after that. The tap at 17.0 s is never reached.
        auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "12", "--input-script",
                                         dir / "taps.txt"});
        ASSERT_EQ(run.exitCode, 0) << c.name << run.stderrText;
        // The fifth call, after Load, Loaded, Show and Opened. Both cases must close with success,
        // so that being watched is the one difference between them. A shorter list makes at()
        // throw, which fails the test.
        ASSERT_EQ(Calls(Sink(dir, "mediation"), "interstitial").at(4), "Closed int_win success") << c.name;

        // Reads back what the game process left in its store. The folder and the store are put
        // back afterwards, so the next case does not begin with these values.
        Engine::Files::SetDataDir(dir / "data");
        EXPECT_EQ(Engine::PreferenceStore::GetInt("Tarvix.InterstitialVideoCount", 0), c.count) << c.name;
        Engine::PreferenceStore::Reset();
        Engine::Files::SetDataDir("");
        std::vector<std::string> milestones;
        // The vendor's sink holds other calls and events as well; the prefix test keeps the
        // advertisement milestones.
        for (const auto& line : Sink(dir, "appsflyer"))
            if (line["call"] == "sendEvent" && line["event"].get<std::string>().rfind("af_ad_", 0) == 0)
                milestones.push_back(line["event"]);
        EXPECT_EQ(milestones, c.milestones) << c.name;
    }
}

TEST(AdsRunTest, ABannerThatFailsToShowIsAskedForAgainOnlyAfterTheRetryDelay) {
    ScratchDir dir;
    Store(dir, 5);
    Script(dir, "crosspromo", R"({"banner": {"opens": false}})");
    // No taps, so the game stays on the main panel, which goes on wanting its banner for the whole
    // run.
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "12"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The main panel wants the banner from the start; the first banner comes from cross-promotion.
    std::vector<double> shows;
    for (const auto& line : Sink(dir, "crosspromo"))
        if (line["call"] == "ShowBanner") shows.push_back(line["time"]);
    // Attempts at about 0, 5 and 10 s fit into the 12 s; the next would come at 15 s. Asking again
    // on every frame would give far more.
    ASSERT_EQ(shows.size(), 3u) << "at start, then every 5 s";
    for (size_t i = 1; i < shows.size(); ++i) EXPECT_NEAR(shows[i] - shows[i - 1], 5.0, 0.1);
}

TEST(AdsRunTest, ARewardedUndoShowsThePlaceholderWithItsCountdownThenAddsTheUndoSteps) {
    ScratchDir dir;
    // With no rollbacks in stock, the undo button leads to the rewarded video instead of undoing a
    // move.
    Store(dir, 0);
    // Three seconds keep the placeholder open beyond the end of the first run.
    Script(dir, "mediation", R"({"rewarded": {"close_after": 3}})");
    // The two presses are 0.2 s apart, so the second arrives while the video is already showing
    // and must not start another show.
    std::ofstream(dir / "taps.txt") << "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"
                                       "4.0 tap-object Main/Manikins/Manikin_0\n"
                                       "4.2 tap-object Main/Manikins/Manikin_1\n"
                                       "5.5 tap-object Main/UI/GamePanel/Content/SafeArea/BottomBar/RollbackButton\n"
                                       "5.7 tap-object Main/UI/GamePanel/Content/SafeArea/BottomBar/RollbackButton\n";
    // Opened at 5.5 s and cut off at 7 s, the video has 3 - 1.5 = 1.5 s left, which the countdown
    // shows rounded up as 2.
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "7", "--input-script",
                                     dir / "taps.txt", "--trace-messages", dir / "t.jsonl", "--dump-scene", dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // Still on screen at the end, counting down.
    std::ifstream dumpFile(dir / "d.json");
    const nlohmann::json dump = nlohmann::json::parse(dumpFile);
    // Stays empty if the object or its text is not in the dump, so the comparison fails.
    std::string countdown;
    for (const auto& object : dump["objects"])
        if (object["path"] == "MediationAd/Card/Countdown")
            for (const auto& component : object["components"])
                if (component["type"] == "Text") countdown = component["fields"]["text"];
    EXPECT_EQ(countdown, "Closes in 2") << run.stderrText;

    // Played to its end: one show for the two presses, the reward, three undo steps.
    auto again = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "10", "--input-script",
                                       dir / "taps.txt", "--trace-messages", dir / "t2.jsonl"});
    // This run uses the same data folder. The first one ended before its reward, so the stock is
    // still 0, and 10 s leave time for the video to end at about 8.5 s.
    ASSERT_EQ(again.exitCode, 0) << again.stderrText;
    // The sink is appended to, so this list holds the calls of both runs.
    const auto calls = Calls(Sink(dir, "mediation"), "rewarded");
    std::vector<std::string> shows;
    for (const auto& call : calls)
        if (call.rfind("Show", 0) == 0 || call.rfind("Rewarded", 0) == 0) shows.push_back(call);
    EXPECT_EQ(shows, (std::vector<std::string>{"Show step_back", "Show step_back", "Rewarded step_back"}))
        << "the first run's show, then the second run's show and reward";
    // Each update overwrites the last, which leaves the final stock: 0 plus the three steps of the
    // reward. It stays -1 if no update was traced.
    int stock = -1;
    for (const auto& line : ReadTrace(dir / "t2.jsonl"))
        if (line["type"] == "GpMessageRollbacksStateUpdated") stock = line["fields"]["CurrentCount"];
    EXPECT_EQ(stock, 3) << again.stderrText;
}

}  // namespace
