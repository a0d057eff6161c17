// The game binary run headless as a player, through the main scene, where a move, a tutorial, the
// win sequence or the start could hang or be lost:
// - two pairs of free manikins tapped 0.1 s apart: both moves start, the second while the first
//   rope is still on its way, and a tap on restart meanwhile is held back;
// - the first tutorial's second manikin tapped while the hand still glides to it: the move is
//   made and the hand and its hint are gone when the win panel shows;
// - five stars with the native review off: the store page opens, no window takes the focus from
//   a headless run, and the prompt closes so the win sequence reaches the main panel;
// - an analytics back end that never reports: the start goes on after its limit, names it, and
//   the main panel opens and plays;
// - a saved undo state with a colour outside the palette: the move is left out, the level
//   resumes, plays and undoes its own moves, with the screen's input open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

using TestSupport::ReadTrace;
using Json = nlohmann::json;

// What a run left behind: its output, its message trace, its scene at the end and its sinks.
struct RunResult {
    const ScratchDir& dir;
    TestSupport::GameRun game;

    std::vector<Json> Trace() const { return ReadTrace(dir / "t.jsonl"); }
    std::vector<Json> Sink(const std::string& vendor) const { return ReadTrace(dir / ("data/sinks/" + vendor + ".jsonl")); }
    std::vector<Json> Of(const std::string& type) const {
        std::vector<Json> lines;
        for (const Json& line : Trace())
            if (line["type"] == type) lines.push_back(line);
        return lines;
    }
    bool PanelOpened(const std::string& name, double after = 0) const {
        for (const Json& line : Of("PanelOpened"))
            if (line["fields"]["Name"] == name && line["fields"]["Shown"] == true && line["time"].get<double>() > after)
                return true;
        return false;
    }
    // The fields a component of that object showed in the scene dump.
    Json Fields(const std::string& path, const std::string& component) const {
        std::ifstream in(dir / "scene.json");
        const Json scene = Json::parse(in);
        for (const Json& object : scene["objects"])
            if (object["path"] == path)
                for (const Json& c : object["components"])
                    if (c["type"] == component) return c["fields"];
        ADD_FAILURE() << path << " has no " << component;
        return Json::object();
    }
    bool Logged(const std::string& text) const { return game.stderrText.find(text) != std::string::npos; }
};

using Pref = std::pair<std::string, std::variant<int, std::string>>;

struct RunCase {
    const char* name;
    std::vector<Pref> prefs;                                 // none: a first start
    std::vector<std::pair<std::string, std::string>> files;  // under the data folder
    std::string script;
    const char* seconds;
    std::function<void(const RunResult&)> check;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

void Seed(const ScratchDir& dir, const RunCase& c) {
    std::filesystem::create_directories(dir / "data/platform");
    if (!c.prefs.empty()) {
        Engine::Files::SetDataDir(dir / "data");
        for (const auto& [key, value] : c.prefs) {
            if (const int* number = std::get_if<int>(&value)) Engine::PreferenceStore::SetInt(key, *number);
            else Engine::PreferenceStore::SetString(key, std::get<std::string>(value));
        }
        Engine::PreferenceStore::Reset();
        Engine::Files::SetDataDir("");
    }
    for (const auto& [file, text] : c.files) std::ofstream(dir / ("data/" + file)) << text;
}

class CoreMoveRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(CoreMoveRunTest, ThePlayerGetsThrough) {
    const RunCase& c = GetParam();
    ScratchDir dir;
    Seed(dir, c);
    std::ofstream(dir / "taps.txt") << c.script;
    RunResult run{dir, TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", c.seconds,
                                       "--input-script", dir / "taps.txt", "--trace-messages", dir / "t.jsonl",
                                       "--dump-scene", dir / "scene.json"})};
    ASSERT_EQ(run.game.exitCode, 0) << run.game.stderrText;
    c.check(run);
}

constexpr const char* Play = "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n";
constexpr const char* Bottom = "Main/UI/GamePanel/Content/SafeArea/BottomBar/";

const std::vector<Pref> StoredLevel(int level, const std::string& manikins) {
    return {{"Level", level}, {"TarvixGDPR", 1}, {"CachedLevelConfig", manikins}};
}

std::vector<std::vector<int>> MovesIn(const RunResult& run) {
    std::vector<std::vector<int>> moves;
    for (const Json& line : run.Of("GpMessageManikinTransitionStarted")) {
        const Json& f = line["fields"];
        moves.push_back({f["FromManikinIndex"], f["ToManikinIndex"], f["ToColorId"], f["IsRollback"] ? 1 : 0});
    }
    return moves;
}

void OverlappingMoves(const RunResult& run) {
    // Both moves, the second 0.2 s after the first, long before the first rope (0.55 s) is in.
    const auto started = run.Of("GpMessageManikinTransitionStarted");
    ASSERT_EQ(started.size(), 2u) << run.game.stderrText;
    EXPECT_EQ(MovesIn(run), (std::vector<std::vector<int>>{{0, 1, 1, 0}, {2, 3, 2, 0}}));
    EXPECT_LT(started[1]["time"].get<double>() - started[0]["time"].get<double>(), 0.3);
    EXPECT_LT(started[1]["time"].get<double>(), run.Of("GpMessageManikinTransitionEnded").at(0)["time"].get<double>());
    // The restart tapped while the ropes ran was held back; the level was won.
    EXPECT_TRUE(run.Of("MessageGameplaySessionRestart").empty());
    EXPECT_EQ(run.Of("GpMessageLevelCompleted").size(), 1u);
}

void FastTutorialTap(const RunResult& run) {
    EXPECT_EQ(MovesIn(run), (std::vector<std::vector<int>>{{0, 1, 1, 0}}));
    EXPECT_EQ(run.Of("GpMessageLevelCompleted").size(), 1u);
    ASSERT_TRUE(run.PanelOpened("WinPanel")) << run.game.stderrText;
    const Json pointer = run.Fields("Main/UI/TutorialPointer", "UIWidgetTutorialPointer");
    EXPECT_EQ(pointer["handShown"], false);
    EXPECT_EQ(pointer["hintsShown"], Json::array({false, false, false}));
}

void FiveStarsWithoutTheNativeReview(const RunResult& run) {
    const auto won = run.Of("GpMessageLevelCompleted");
    ASSERT_EQ(won.size(), 1u) << run.game.stderrText;
    EXPECT_TRUE(run.Logged("Open web address (not launched here): https://play.google.com/store/apps/details"));
    EXPECT_TRUE(run.Logged("Rate us: the store page did not take the focus"));
    for (const Json& line : run.Sink("review")) EXPECT_NE(line["call"], "LaunchReviewFlow");
    EXPECT_TRUE(run.PanelOpened("MainPanel", won[0]["time"].get<double>())) << run.game.stderrText;
}

void ABackEndThatNeverReports(const RunResult& run) {
    EXPECT_TRUE(run.Logged("Analytics: no report from FacebookAnalyticsService within 5 s")) << run.game.stderrText;
    const auto started = run.Of("MessageAppStarted");
    ASSERT_EQ(started.size(), 1u) << run.game.stderrText;
    EXPECT_GE(started[0]["time"].get<double>(), 5.0);
    EXPECT_TRUE(run.PanelOpened("MainPanel"));
    // The play button begins the next level.
    EXPECT_EQ(run.Of("MessageGameplayLevelConfigReceived").size(), 1u);
    // The real audio-ad service was started, not its fallback.
    bool initialized = false;
    for (const Json& line : run.Sink("odeeo")) initialized = initialized || line["call"] == "Initialize";
    EXPECT_TRUE(initialized);
}

void TheCorruptUndoColour(const RunResult& run) {
    EXPECT_TRUE(run.Logged("Undo: a saved move is left out")) << run.game.stderrText;
    EXPECT_TRUE(run.Logged("colour 42 is not one of 1..9"));
    EXPECT_FALSE(run.Logged("cannot be resumed"));
    // The first undo finds nothing to take back; the move and its own undo go through.
    EXPECT_EQ(MovesIn(run), (std::vector<std::vector<int>>{{2, 3, 8, 0}, {3, 2, 8, 1}}));
    EXPECT_EQ(run.Fields("Main/Manikins/Manikin_0", "ManikinElementsShaderV3")["CurrentColors"],
              Json::array({8, 9, 9, 0}));
    EXPECT_EQ(run.Fields("Main/Manikins/Manikin_2", "ManikinElementsShaderV3")["CurrentColors"],
              Json::array({9, 9, 8, 0}));
    EXPECT_EQ(run.Fields("Main/UI/GamePanel", "UIWidgetContainerGameplay")["inputBlocked"], false);
}

const char* const CorruptUndo =
    R"({"TransitionStack":[{"FromManikinIndex":0,"ToManikinIndex":1,"FromBottomIndex":3,"FromTopIndex":3,)"
    R"("ToBottomIndex":1,"ToTopIndex":1,"ToColorId":42,"IsRollback":false}],)"
    R"("UsedRollbacksCount":0,"RewardedRollbackClicks":0})";

INSTANTIATE_TEST_SUITE_P(
    Cases, CoreMoveRunTest,
    ::testing::Values(
        RunCase{"OverlappingMovesByTaps",
                StoredLevel(5, R"({"Manikins":[[1,1,0,0],[1,1,0,0],[2,2,0,0],[2,2,0,0]]})"),
                {},
                std::string(Play) + "4.0 tap-object Main/Manikins/Manikin_0\n"
                                    "4.1 tap-object Main/Manikins/Manikin_1\n"
                                    "4.2 tap-object Main/Manikins/Manikin_2\n"
                                    "4.3 tap-object Main/Manikins/Manikin_3\n"
                                    "4.4 tap-object " + Bottom + "RestartButton\n",
                "7", OverlappingMoves},
        RunCase{"TheFastTutorialTap",
                {},
                {},
                "0.5 tap-object PrivacyPolicyWindow/SafeArea/Landscape/Popup/AcceptButton\n"
                "4.0 tap-object Main/Manikins/Manikin_0\n"
                "4.2 tap-object Main/Manikins/Manikin_1\n",  // the hand glides for a second
                "7.5", FastTutorialTap},
        RunCase{"FiveStarsWithoutTheNativeReview",
                StoredLevel(4, R"({"Manikins":[[1,1,0,0],[1,1,0,0],[0,0,0,0],[0,0,0,0]]})"),
                {{"platform/firebase-remote-config.json", R"({"rateus_show_lvl": 5, "rateus_use_native": false})"}},
                std::string(Play) + "4.0 tap-object Main/Manikins/Manikin_0\n"
                                    "4.2 tap-object Main/Manikins/Manikin_2\n"
                                    "5.6 tap-object Main/Manikins/Manikin_1\n"
                                    "5.8 tap-object Main/Manikins/Manikin_2\n"
                                    "11.0 tap-object Main/UI/WinPanel/Content/SafeArea/Card/MainButton\n"
                                    "16.0 tap-object Main/Popups/RateUsPopup/Content/SafeArea/Card/Stars/Star_4\n"
                                    "24.0 tap-object Main/UI/WinLeaderboardPanel/SafeArea/Card/Multiplier/Buttons/SkipButton\n",
                "28", FiveStarsWithoutTheNativeReview},
        RunCase{"ABackEndThatNeverReports",
                {{"Level", 3}, {"TarvixGDPR", 1}},
                {{"platform/facebook.json", R"({"init_answers": false})"}},
                "8.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n",
                "10", ABackEndThatNeverReports},
        RunCase{"TheCorruptUndoColour",
                [] {
                    std::vector<Pref> prefs = StoredLevel(5, R"({"Manikins":[[8,9,9,0],[8,8,0,0],[9,9,8,0],[0,0,0,0]]})");
                    prefs.push_back({"CachedStepRollbackState", std::string(CorruptUndo)});
                    return prefs;
                }(),
                {},
                std::string(Play) + "4.0 tap-object " + Bottom + "RollbackButton\n" +
                    "5.0 tap-object Main/Manikins/Manikin_2\n"
                    "5.1 tap-object Main/Manikins/Manikin_3\n"
                    "6.5 tap-object " + Bottom + "RollbackButton\n",
                "8", TheCorruptUndoColour}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

}  // namespace
