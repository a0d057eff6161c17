// The game binary run headless on stored progress with 60 ropes in the coil: the knitting button
// of the main panel enters the mode, and a finger held on the coil knits the first suit loop by
// loop until it is complete; the trace shows the mode's messages and the preferences hold the
// next suit with the ropes that are left.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

using TestSupport::ReadTrace;

// The coil stands at (270, 156) on a 540 x 960 screen.
const char* KnitTheFirstSuit = "1.0 tap-object Main/UI/MainPanel/SafeAreaFront/KnitButton/Button\n"
                               "2.0 down 270 156\n"
                               "12.0 up 270 156\n";

TEST(MetaKnitRunTest, HoldingTheCoilKnitsTheFirstSuitAndStoresTheNext) {
    ScratchDir dir;
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("Level", 12);
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::SetInt("CurrencyRopes", 60);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    std::ofstream(dir / "script.txt") << KnitTheFirstSuit;

    auto run = TestSupport::RunGame({"--headless", "--window", "540x960", "--data-dir", dir / "data", "--seconds", "14",
                                     "--input-script", dir / "script.txt", "--trace-messages", dir / "trace.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    std::map<std::string, int> counts;
    std::vector<int> panels;
    int lastFill = 0, total = 0;
    for (const auto& line : ReadTrace(dir / "trace.jsonl")) {
        const std::string type = line["type"];
        ++counts[type];
        if (type == "PanelOpened") panels.push_back(line["fields"]["PanelId"]);
        if (type == "MetaMessageSuitFillAmountUpdated") {
            lastFill = line["fields"]["CurrentFillAmount"];
            total = line["fields"]["TotalFillAmount"];
        }
    }
    EXPECT_GE(counts["MetaMessageEnterMode"], 1);
    ASSERT_GT(total, 0) << run.stderrText;
    EXPECT_EQ(counts["MetaMessageDrawLoopStarted"], total);
    EXPECT_EQ(counts["MetaMessageCachedRopesCountUpdated"], total);
    EXPECT_EQ(counts["MetaMessageSuitFillAmountUpdated"], total);
    EXPECT_EQ(lastFill, total);
    // The knitting panel, the empty panel of the switch, the knitting panel with the next suit.
    const std::vector<int> knitting{8, 1, 8};
    EXPECT_NE(std::search(panels.begin(), panels.end(), knitting.begin(), knitting.end()), panels.end());

    Engine::Files::SetDataDir(dir / "data");
    EXPECT_EQ(Engine::PreferenceStore::GetInt("MetaSuit", -1), 1);
    EXPECT_EQ(Engine::PreferenceStore::GetInt("MetaSuitFillAmount", -1), 0);
    EXPECT_EQ(Engine::PreferenceStore::GetInt("CurrencyRopes", -1), 60 - total);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
}

// The text of the object at that path in a scene dump ("" when there is none).
std::string TextIn(const std::string& dumpPath, const std::string& objectPath) {
    std::ifstream file(dumpPath);
    const nlohmann::json dump = nlohmann::json::parse(file);
    for (const auto& object : dump["objects"]) {
        if (object["path"] != objectPath) continue;
        for (const auto& component : object["components"])
            if (component["type"] == "Text") return component["fields"]["text"];
    }
    return "";
}

TEST(MetaKnitRunTest, TheKnittingScreenAndTheCarouselShowOnePercentage) {
    // 15 of the beanie's 28 loops: 53.57 %.
    ScratchDir dir;
    Engine::Files::SetDataDir(dir / "data");
    for (const auto& [key, value] : {std::pair{"Level", 12}, {"TarvixGDPR", 1}, {"CurrencyRopes", 60},
                                     {"MetaSuit", 0}, {"MetaSuitFillAmount", 15}})
        Engine::PreferenceStore::SetInt(key, value);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    std::ofstream(dir / "script.txt") << "1.0 tap-object Main/UI/MainPanel/SafeAreaFront/KnitButton/Button\n";

    auto menu = TestSupport::RunGame({"--headless", "--window", "540x960", "--data-dir", dir / "data", "--seconds",
                                      "0.8", "--dump-scene", dir / "menu.json"});
    ASSERT_EQ(menu.exitCode, 0) << menu.stderrText;
    auto knitting = TestSupport::RunGame({"--headless", "--window", "540x960", "--data-dir", dir / "data", "--seconds",
                                          "1.5", "--input-script", dir / "script.txt", "--dump-scene",
                                          dir / "knitting.json"});
    ASSERT_EQ(knitting.exitCode, 0) << knitting.stderrText;

    EXPECT_EQ(TextIn(dir / "menu.json", "Main/UI/MainPanel/SafeArea/SuitsCarousel/FillPercent"), "53%");
    EXPECT_EQ(TextIn(dir / "knitting.json", "Main/UI/MetaKnitPanel/SafeArea/Knitting/Percent"), "53%");
}

}  // namespace
