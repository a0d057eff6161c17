// The sandbox level played headless as a player would, by tapping manikins from an input script:
// the message trace, the scene dump and the log tell how the level went, and the application
// flow goes on to the next level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

using TestSupport::ReadTrace;

// Colour stacks of the dump's manikins by index, and their hidden layers.
struct DumpedManikin {
    std::vector<int> colors;
    nlohmann::json questionLayerIndexes;
};
std::map<int, DumpedManikin> Manikins(const std::string& path) {
    std::ifstream file(path);
    auto dump = nlohmann::json::parse(file);
    std::map<int, DumpedManikin> out;
    for (const auto& object : dump["objects"])
        for (const auto& component : object["components"]) {
            const auto& fields = component["fields"];
            if (!fields.contains("CurrentColors") || !fields.contains("index")) continue;
            out[fields["index"].get<int>()] = {fields["CurrentColors"].get<std::vector<int>>(),
                                               fields.value("QuestionLayerIndexes", nlohmann::json())};
        }
    return out;
}

std::vector<std::string> Types(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> types;
    for (const auto& line : trace)
        if (line["type"] != "GpMessageInputDrag") types.push_back(line["type"]);
    return types;
}

void WriteScript(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

const char* Level = R"({"Manikins":[[1,1,2,2],[2,2,0,0],[1,1,0,0],[0,0,0,0]]})";

TEST(SandboxPlayTest, TapsSolveTheLevelAndTheWinFollowsTheLastTransfer) {
    ScratchDir dir;
    // Two tap-tap moves: the 2s of manikin 0 onto manikin 1, then the 1s of manikin 2 onto
    // manikin 0 once its first transfer has ended.
    WriteScript(dir / "moves.txt",
                "4.0 tap-object Main/Manikins/Manikin_0\n"
                "4.2 tap-object Main/Manikins/Manikin_1\n"
                "5.6 tap-object Main/Manikins/Manikin_2\n"
                "5.8 tap-object Main/Manikins/Manikin_0\n");
    auto run = TestSupport::RunGame({"--headless", "--scene", "sandbox", "--data-dir", dir / "data", "--level", Level,
                                     "--input-script", dir / "moves.txt", "--seconds", "12", "--trace-messages",
                                     dir / "t.jsonl", "--dump-scene", dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    auto trace = ReadTrace(dir / "t.jsonl");
    std::vector<nlohmann::json> moves;
    for (const auto& line : trace)
        if (line["type"] == "GpMessageManikinTransitionStarted") moves.push_back(line["fields"]);
    ASSERT_EQ(moves.size(), 2u) << run.stderrText;
    EXPECT_EQ(moves[0], nlohmann::json::parse(R"({"FromManikinIndex":0,"ToManikinIndex":1,"FromBottomIndex":2,
        "FromTopIndex":3,"ToBottomIndex":2,"ToTopIndex":3,"ToColorId":2,"IsRollback":false})"));
    EXPECT_EQ(moves[1], nlohmann::json::parse(R"({"FromManikinIndex":2,"ToManikinIndex":0,"FromBottomIndex":0,
        "FromTopIndex":1,"ToBottomIndex":2,"ToTopIndex":3,"ToColorId":1,"IsRollback":false})"));

    // After the last transfer ends: the level is found solved once and won once, the undo button
    // hears of the new position, and the session ends.
    std::vector<std::string> types = Types(trace);
    std::vector<std::string> tail;
    for (size_t i = 0; i < types.size(); ++i)
        if (types[i] == "GpMessageManikinTransitionStarted") tail.assign(types.begin() + static_cast<long>(i) + 1, types.end());
    std::erase_if(tail, [](const std::string& t) { return t.rfind("GpMessageInput", 0) == 0 || t == "GpMessageManikinSelected"; });
    ASSERT_GE(tail.size(), 7u);
    tail.resize(7);
    EXPECT_EQ(tail, (std::vector<std::string>{"GpMessageManikinTransitionEnded", "GpMessageAllManikinsCompleted",
                                              "GpMessageResultTrackingHasAnalyzedTransition",
                                              "GpMessageRollbacksStateUpdated", "PanelOpened",
                                              "GpMessageLevelCompleted", "MessageGameplaySessionEnded"}));
    EXPECT_EQ(std::count(types.begin(), types.end(), "GpMessageAllManikinsCompleted"), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), "GpMessageLevelCompleted"), 1);

    EXPECT_NE(run.stderrText.find("sandbox: level won after 2 moves"), std::string::npos) << run.stderrText;
    // The given level stood for level index 0; the flow went on with the predefined level 1.
    auto manikins = Manikins(dir / "d.json");
    ASSERT_EQ(manikins.size(), 3u);
    EXPECT_EQ(manikins[0].colors, (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(manikins[0].questionLayerIndexes, nlohmann::json::array());
    Engine::Files::SetDataDir(dir / "data");
    EXPECT_EQ(Engine::PreferenceStore::GetInt("Level", -1), 1);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
}

TEST(SandboxPlayTest, TheTapTutorialOfLevel0GuidesItsMoveAndTheLevelIsWon) {
    ScratchDir dir;
    // A fresh player's first level: manikin 1 cannot be picked before manikin 0; manikin 0, then
    // manikin 1 once the hand has glided there, make the one move that wins.
    WriteScript(dir / "moves.txt",
                "2.0 tap-object Main/Manikins/Manikin_1\n"
                "3.0 tap-object Main/Manikins/Manikin_0\n"
                "4.6 tap-object Main/Manikins/Manikin_1\n");
    auto run = TestSupport::RunGame({"--headless", "--scene", "sandbox", "--data-dir", dir / "data", "--level-index",
                                     "0", "--input-script", dir / "moves.txt", "--seconds", "12", "--trace-messages",
                                     dir / "t.jsonl", "--dump-scene", dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    auto trace = ReadTrace(dir / "t.jsonl");
    std::vector<nlohmann::json> moves;
    int selections = 0;
    for (const auto& line : trace) {
        if (line["type"] == "GpMessageManikinTransitionStarted") moves.push_back(line["fields"]);
        if (line["type"] == "GpMessageManikinSelected") ++selections;
    }
    ASSERT_EQ(moves.size(), 1u) << run.stderrText;
    EXPECT_EQ(moves[0]["FromManikinIndex"], 0);
    EXPECT_EQ(moves[0]["ToManikinIndex"], 1);
    EXPECT_EQ(selections, 2);  // the early tap on manikin 1 hit nothing
    auto types = Types(trace);
    EXPECT_EQ(std::count(types.begin(), types.end(), "GpMessageLevelCompleted"), 1);
    EXPECT_NE(run.stderrText.find("sandbox: level won after 1 moves"), std::string::npos) << run.stderrText;

    // The tap variant ran; the win led on to level 1, whose tap tutorial shows the hand again.
    std::ifstream file(dir / "d.json");
    auto dump = nlohmann::json::parse(file);
    bool tapTutorialOn = false, dragTutorialOn = true, handShown = true;
    for (const auto& object : dump["objects"]) {
        if (object["path"] == "Main/App/GameplaySession/TutorialModuleA") tapTutorialOn = object["active"];
        if (object["path"] == "Main/App/GameplaySession/TutorialModuleB") dragTutorialOn = object["active"];
        for (const auto& component : object["components"])
            if (component["type"] == "UIWidgetTutorialPointer") handShown = component["fields"]["handShown"];
    }
    EXPECT_TRUE(tapTutorialOn);
    EXPECT_FALSE(dragTutorialOn);
    EXPECT_TRUE(handShown);
}

TEST(SandboxPlayTest, DeadEndWithoutUndoIsReported) {
    ScratchDir dir;
    // No undo left in stock, so the dead end counts.
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("RollbacksCount", 0);
    Engine::PreferenceStore::Save();
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    // Moving the 2 of manikin 0 onto manikin 1 leaves 1, 2 2 and 3 on top: nothing fits anywhere.
    WriteScript(dir / "moves.txt",
                "4.0 tap-object Main/Manikins/Manikin_0\n"
                "4.2 tap-object Main/Manikins/Manikin_1\n");
    auto run = TestSupport::RunGame({"--headless", "--scene", "sandbox", "--data-dir", dir / "data", "--level",
                                     R"({"Manikins":[[1,2,0,0],[2,0,0,0],[3,0,0,0]]})", "--input-script",
                                     dir / "moves.txt", "--seconds", "6", "--trace-messages", dir / "t.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.stderrText.find("sandbox: dead end, no moves left after 1 moves"), std::string::npos)
        << run.stderrText;
    auto types = Types(ReadTrace(dir / "t.jsonl"));
    EXPECT_EQ(std::count(types.begin(), types.end(), "GpMessageLevelCompleted"), 0);
}

// The components of the dump's object at that path, by type.
std::map<std::string, nlohmann::json> ObjectFields(const std::string& dumpPath, const std::string& objectPath) {
    std::ifstream file(dumpPath);
    auto dump = nlohmann::json::parse(file);
    std::map<std::string, nlohmann::json> out;
    for (const auto& object : dump["objects"])
        if (object["path"] == objectPath)
            for (const auto& component : object["components"]) out[component["type"]] = component["fields"];
    return out;
}

const char* ExtraManikin = "Main/Manikins/Manikin_5";

TEST(SandboxPlayTest, ATapOnTheExtraManikinsButtonOpensItWhole) {
    ScratchDir dir;
    WriteScript(dir / "tap.txt", std::string("2.0 tap-object ") + ExtraManikin + "/WidgetExtraManikinFull/Content/Button\n");
    auto run = TestSupport::RunGame({"--headless", "--scene", "sandbox", "--data-dir", dir / "data", "--level-index",
                                     "2", "--input-script", dir / "tap.txt", "--seconds", "3", "--trace-messages",
                                     dir / "t.jsonl", "--dump-scene", dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    auto manikins = Manikins(dir / "d.json");
    ASSERT_EQ(manikins.size(), 6u);  // level 2's five stacks and the extra manikin
    EXPECT_EQ(manikins[5].colors, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(ObjectFields(dir / "d.json", std::string(ExtraManikin) + "/WidgetExtraManikinFull").empty());
    std::vector<nlohmann::json> acquired;
    for (const auto& line : ReadTrace(dir / "t.jsonl"))
        if (line["type"] == "MessageExtraManikinLayersAcquired") acquired.push_back(line["fields"]);
    EXPECT_EQ(acquired, (std::vector<nlohmann::json>{{{"AcquiredLayersCount", 4}}}));
}

TEST(SandboxPlayTest, ByLayersTheFreeUseOpensOneSlotAndTheNextAsksForAnAdvertisement) {
    ScratchDir dir;
    std::filesystem::create_directories(dir / "data/platform");
    std::ofstream(dir / "data/platform/firebase-remote-config.json") << R"({"boost_ad_object": true})";
    const std::string layerButton = std::string(ExtraManikin) + "/WidgetExtraManikinLayer";
    WriteScript(dir / "tap.txt", std::string("2.0 tap-object ") + ExtraManikin +
                                     "/WidgetExtraManikinFull/Content/Button\n"
                                     "2.6 tap-object " + layerButton + "/Content/Button\n");
    auto run = TestSupport::RunGame({"--headless", "--scene", "sandbox", "--data-dir", dir / "data", "--level-index",
                                     "2", "--input-script", dir / "tap.txt", "--seconds", "3.5", "--dump-scene",
                                     dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    // The free first use opened the bottom slot; no advertisement can be shown here, so the
    // per-layer button that followed waits and its tap opens nothing.
    EXPECT_EQ(Manikins(dir / "d.json")[5].colors, (std::vector<int>{0, -1, -1, -1}));
    auto widget = ObjectFields(dir / "d.json", layerButton);
    ASSERT_TRUE(widget.count("UIWidgetExtraManikin")) << run.stderrText;
    EXPECT_EQ(widget["UIWidgetExtraManikin"]["look"], "ads");
    EXPECT_EQ(widget["UIWidgetAdsAvailabilityExtraManikinByLayers"]["adsPlacement"], "get_free_object");
    auto button = ObjectFields(dir / "d.json", layerButton + "/Content/Button");
    EXPECT_EQ(button["Button"]["interactable"], false);
    // The skin's icons reached the button: one slot open.
    auto icon = ObjectFields(dir / "d.json", layerButton + "/Content/Button/ContentAds/SlotsIcon");
    EXPECT_EQ(icon["UIImage"]["sprite"], "sprites/extramanikin/slots_1.png");
}

}  // namespace
