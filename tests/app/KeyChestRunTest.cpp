// The game binary run headless on stored progress at level index 12 (a key level) with the key
// chests switched on remotely: the key hides in a layer of the level, and the move that takes
// that layer announces the find and stores the level before the level is won; the win sequence
// then shows the key-chest panel, where a tapped chest pays its prize into the preferences
// and "lose it" hands the way back to the win sequence.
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

// Two manikins of 1 1 and two empty ones: winning moves every coloured layer of the level, so
// wherever the key hides, the player finds it.
const char* EveryLayerMoves = R"({"Manikins":[[1,1,0,0],[1,1,0,0],[0,0,0,0],[0,0,0,0]]})";

const char* PlayAndWin = "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"
                         "4.0 tap-object Main/Manikins/Manikin_0\n"
                         "4.2 tap-object Main/Manikins/Manikin_2\n"
                         "5.6 tap-object Main/Manikins/Manikin_1\n"
                         "5.8 tap-object Main/Manikins/Manikin_2\n";

void Store(const ScratchDir& dir) {
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("Level", 12);
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::SetString("CachedLevelConfig", EveryLayerMoves);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    std::filesystem::create_directories(dir / "data/platform");
    std::ofstream(dir / "data/platform/firebase-remote-config.json") << R"({"prize_panel_on": true})";
}

int StoredInt(const ScratchDir& dir, const std::string& key, int fallback) {
    Engine::Files::SetDataDir(dir / "data");
    const int value = Engine::PreferenceStore::GetInt(key, fallback);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    return value;
}

int StoredKeyLevel(const ScratchDir& dir) {
    Engine::Files::SetDataDir(dir / "data");
    const int level = Engine::PreferenceStore::GetInt("KeyChestLastLevelFound", -1);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    return level;
}

// The fields of the first dumped component of that type (null when there is none).
nlohmann::json FirstFields(const std::string& dumpPath, const std::string& type) {
    std::ifstream file(dumpPath);
    const auto dump = nlohmann::json::parse(file);
    for (const auto& object : dump["objects"])
        for (const auto& component : object["components"])
            if (component["type"] == type) return component["fields"];
    return nullptr;
}

// The key module's fields in a scene dump (null when it is not there).
nlohmann::json KeyChestFields(const std::string& dumpPath) {
    std::ifstream file(dumpPath);
    const auto dump = nlohmann::json::parse(file);
    for (const auto& object : dump["objects"])
        for (const auto& component : object["components"])
            if (component["type"] == "KeyChestModule") return component["fields"];
    return nullptr;
}

TEST(KeyChestRunTest, AKeyLevelHidesTheKey) {
    ScratchDir dir;
    Store(dir);
    std::ofstream(dir / "taps.txt") << "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n";
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "3.5", "--input-script",
                                     dir / "taps.txt", "--dump-scene", dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const nlohmann::json fields = KeyChestFields(dir / "d.json");
    ASSERT_TRUE(fields.is_object()) << run.stderrText;
    EXPECT_EQ(fields["CurrentKeyChestState"], "Hidden") << run.stderrText;
    EXPECT_TRUE(fields["ManikinIndex"] == 0 || fields["ManikinIndex"] == 1) << fields;
    EXPECT_TRUE(fields["LayerIndex"] == 0 || fields["LayerIndex"] == 1) << fields;
    // The game screen's badge shows the hidden key.
    EXPECT_EQ(FirstFields(dir / "d.json", "UIWidgetGameplayKeyChest")["State"], "Hidden");
}

TEST(KeyChestRunTest, TheMoveThatTakesTheKeysLayerFindsItBeforeTheWin) {
    ScratchDir dir;
    Store(dir);
    std::ofstream(dir / "taps.txt") << PlayAndWin;
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "12", "--input-script",
                                     dir / "taps.txt", "--trace-messages", dir / "t.jsonl", "--dump-scene",
                                     dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    std::vector<std::string> steps;
    nlohmann::json foundFields;
    for (const auto& line : ReadTrace(dir / "t.jsonl")) {
        const std::string type = line["type"];
        if (type == "GpMessageKeyChestFound") foundFields = line["fields"];
        if (type == "GpMessageKeyChestFound" || type == "GpMessageLevelCompleted") steps.push_back(type);
        if (type == "PanelOpened" && line["fields"]["Name"] == "KeyChestPanel") steps.push_back("KeyChestPanel");
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"GpMessageKeyChestFound", "GpMessageLevelCompleted", "KeyChestPanel"}))
        << run.stderrText;
    ASSERT_TRUE(foundFields.is_object());
    EXPECT_TRUE(foundFields.contains("DelayInSec")) << foundFields;
    EXPECT_TRUE(foundFields.contains("WorldPosition")) << foundFields;
    EXPECT_EQ(StoredKeyLevel(dir), 12);
    EXPECT_EQ(KeyChestFields(dir / "d.json")["CurrentKeyChestState"], "Found");
    EXPECT_EQ(FirstFields(dir / "d.json", "UIWidgetGameplayKeyChest")["State"], "Found") << "the key flew to the badge";
}

// The events the analytics stand-in of that vendor was sent with that name, as their params.
std::vector<nlohmann::json> SinkEvents(const ScratchDir& dir, const std::string& vendor, const std::string& event) {
    std::vector<nlohmann::json> events;
    for (const auto& line : ReadTrace(dir / ("data/sinks/" + vendor + ".jsonl")))
        if (line.value("event", "") == event) events.push_back(line["params"]);
    return events;
}

TEST(KeyChestRunTest, AfterTheWinATappedChestPaysItsPrizeAndLoseItLeavesThePanel) {
    const std::string card = "Main/UI/KeyChestPanel/Content/Window/Card/";
    const std::string chestTap = "10.0 tap-object " + card + "Chests/Chest_1/Root/Body\n";
    const std::string loseItTap = "13.0 tap-object " + card + "ContainerGetKey/LoseItButton\n";
    // The same run without the chest: what the rest of the win pays.
    ScratchDir control;
    Store(control);
    std::ofstream(control / "taps.txt") << PlayAndWin;
    ASSERT_EQ(TestSupport::RunGame({"--headless", "--data-dir", control / "data", "--seconds", "13.3", "--input-script",
                                    control / "taps.txt"})
                  .exitCode,
              0);

    ScratchDir dir;
    Store(dir);
    std::ofstream(dir / "taps.txt") << PlayAndWin << chestTap << loseItTap;
    // Ends just after the panel is left, before the win panel's gift could pay anything.
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "13.3", "--input-script",
                                     dir / "taps.txt", "--trace-messages", dir / "t.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    std::vector<std::string> panelSteps;
    for (const auto& line : ReadTrace(dir / "t.jsonl")) {
        const std::string type = line["type"];
        if (type == "PanelOpened" && line["fields"]["Name"] == "KeyChestPanel") panelSteps.push_back("KeyChestPanel");
        if (type == "MessageUIKeyChestPanelIsReadyToBeClosed") panelSteps.push_back(type);
    }
    EXPECT_EQ(panelSteps, (std::vector<std::string>{"KeyChestPanel", "MessageUIKeyChestPanelIsReadyToBeClosed"}))
        << run.stderrText;
    // One chest opened.
    const auto opened = SinkEvents(dir, "appmetrica", "prize_panel");
    ASSERT_EQ(opened.size(), 1u) << run.stderrText;
    EXPECT_EQ(opened[0]["prize_box_open"], 1);

    // Its prize is in the preferences: coins, undo steps, or the rope skin, selected on leaving.
    const int coins = StoredInt(dir, "HardCurrency", 0) - StoredInt(control, "HardCurrency", 0);
    const int steps = StoredInt(dir, "RollbacksCount", 0) - StoredInt(control, "RollbacksCount", 0);
    const int rope = StoredInt(dir, "RopeSkin", 0);
    const bool ropeWon = rope != StoredInt(control, "RopeSkin", 0);
    EXPECT_EQ((coins > 0) + (steps > 0) + ropeWon, 1) << "coins " << coins << ", steps " << steps << ", rope " << rope;
    if (ropeWon) {
        EXPECT_EQ(StoredInt(dir, "StoreRope" + std::to_string(rope) + "Locked", 1), 0);
    }
}

}  // namespace
