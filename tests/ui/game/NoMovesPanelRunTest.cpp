// The game binary run headless on stored progress (level index 3, privacy accepted, an empty undo
// stock and an unfinished level whose one move leads to a dead end): the play button, the move,
// the no-moves panel over the level with the banner hidden, and each way back to the level, the
// rewarded UNDO video or RESTART, shows the banner again. The first banner of a run stands on the
// cross-promotion network, the later ones on the mediation network.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

using TestSupport::ReadTrace;

// Manikin 2's top onto manikin 1 is the only move, and after it no move is left (each colour
// four times, as a stored level must hold).
const char* OneMoveToADeadEnd = R"({"Manikins":[[2,2,4,3],[2,3,4,0],[3,1,1,4],[1,4,1,3],[2,0,0,0]]})";

const char* PlayAndMove = "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"
                          "3.0 tap-object Main/Manikins/Manikin_2\n"
                          "3.2 tap-object Main/Manikins/Manikin_1\n";

// The banner calls of both networks in time order, as "network Call".
std::vector<std::string> BannerCalls(const ScratchDir& dir) {
    std::vector<std::pair<double, std::string>> calls;
    for (const char* network : {"crosspromo", "mediation"})
        for (const auto& line : ReadTrace(dir / ("data/sinks/" + std::string(network) + ".jsonl"))) {
            const std::string call = line["call"];
            if (call == "ShowBanner" || call == "HideBanner")
                calls.emplace_back(line["time"].template get<double>(), std::string(network) + " " + call);
        }
    std::stable_sort(calls.begin(), calls.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (auto& [time, call] : calls) names.push_back(call);
    return names;
}

TEST(NoMovesPanelRunTest, EachWayBackToTheLevelShowsTheBannerAgain) {
    struct Case {
        const char* name;
        const char* button;
        const char* afterwards;  // what the panel leads to
    };
    const Case cases[] = {
        {"the UNDO video", "RollbackButton", "GamePanel"},
        {"RESTART", "RestartButton", "MessageGameplaySessionRestart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        Engine::Files::SetDataDir(dir / "data");
        Engine::PreferenceStore::SetInt("Level", 3);
        Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
        Engine::PreferenceStore::SetInt("RollbacksCount", 0);
        Engine::PreferenceStore::SetString("CachedLevelConfig", OneMoveToADeadEnd);
        Engine::PreferenceStore::Reset();
        Engine::Files::SetDataDir("");
        std::ofstream(dir / "script.txt") << PlayAndMove << "6.0 tap-object Main/UI/NoMovesPanel/Content/Card/"
                                          << c.button << "\n";
        auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "9", "--input-script",
                                         dir / "script.txt", "--trace-messages", dir / "trace.jsonl"});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;

        // The panel came, and after the button the player is back in the level.
        double noMoves = -1, back = -1;
        for (const auto& line : ReadTrace(dir / "trace.jsonl")) {
            const std::string type = line["type"];
            const std::string name = type == "PanelOpened" ? line["fields"].value("Name", "") : type;
            if (name == "NoMovesPanel" && noMoves < 0) noMoves = line["time"];
            if (name == c.afterwards && noMoves >= 0 && back < 0) back = line["time"];
        }
        ASSERT_GT(noMoves, 3.2) << run.stderrText;
        ASSERT_GT(back, 6.0) << run.stderrText;

        EXPECT_EQ(BannerCalls(dir), (std::vector<std::string>{"crosspromo ShowBanner", "crosspromo HideBanner",
                                                               "mediation ShowBanner"}));
    }
}

}  // namespace
