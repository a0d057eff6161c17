// The game panel in a headless run of the game: a tap on restart begins the level again with
// its panel (the level framed between the panel's bars), and a tutorial level's panel stands
// without its level buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/Devtools.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

using TestSupport::ReadTrace;

constexpr const char* Buttons = "Main/UI/GamePanel/Content/SafeArea/";

// A stored progress of that level, with the privacy window already accepted.
void StoreProgress(const ScratchDir& dir, int level) {
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("Level", level);
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::Save();
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
}

// The flow's steps in the trace: the game panel's openings, restarts and level configurations.
std::vector<std::string> Steps(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> steps;
    for (const auto& line : trace) {
        const std::string type = line["type"];
        if (type == "PanelOpened" && line["fields"]["Name"] == "GamePanel")
            steps.push_back(line["fields"]["Shown"] ? "GamePanel" : "GamePanel not shown");
        else if (type == "MessageGameplaySessionRestart" || type == "MessageGameplayLevelConfigReceived")
            steps.push_back(type);
    }
    return steps;
}

// The dump's object at that path, or null.
nlohmann::json Object(const std::string& dumpPath, const std::string& path) {
    std::ifstream file(dumpPath);
    const nlohmann::json dump = nlohmann::json::parse(file);
    for (const auto& object : dump["objects"])
        if (object["path"] == path) return object;
    return nullptr;
}

TEST(UIGamePanelRunTest, ATapOnRestartBeginsTheLevelAgainWithItsPanel) {
    WOOLVANE_NEEDS_DEVTOOLS();
    ScratchDir dir;
    StoreProgress(dir, 3);
    std::ofstream(dir / "tap.txt") << "3.0 tap-object " << Buttons << "BottomBar/RestartButton\n";
    auto run = TestSupport::RunGame({"--headless", "--scene", "sandbox", "--level-index", "3", "--data-dir",
                                     dir / "data", "--input-script", dir / "tap.txt", "--seconds", "5",
                                     "--trace-messages", dir / "t.jsonl", "--dump-scene", dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The level grid framed the level between the panel's own bars.
    EXPECT_EQ(run.stderrText.find("no grid bars widget registered"), std::string::npos) << run.stderrText;

    EXPECT_EQ(Steps(ReadTrace(dir / "t.jsonl")),
              (std::vector<std::string>{"MessageGameplayLevelConfigReceived", "GamePanel",
                                        "MessageGameplayLevelConfigReceived", "MessageGameplaySessionRestart",
                                        "GamePanel"}));
    // The same level, its buttons and number on the panel again.
    const nlohmann::json level = Object(dir / "d.json", std::string(Buttons) + "TopBar/LevelNumber/Text");
    ASSERT_FALSE(level.is_null());
    std::string text;
    for (const auto& component : level["components"])
        if (component["type"] == "Text") text = component["fields"]["text"];
    EXPECT_EQ(text, "Level 4");
    EXPECT_TRUE(Object(dir / "d.json", std::string(Buttons) + "BottomBar/RestartButton")["active"].get<bool>());
}

TEST(UIGamePanelRunTest, ATutorialLevelsPanelStandsWithoutItsLevelButtons) {
    WOOLVANE_NEEDS_DEVTOOLS();
    ScratchDir dir;
    auto run = TestSupport::RunGame({"--headless", "--scene", "sandbox", "--level-index", "0", "--data-dir",
                                     dir / "data", "--seconds", "3", "--dump-scene", dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    for (const char* button : {"TopBar/ExitButton", "BottomBar/RestartButton", "BottomBar/RollbackButton"}) {
        const nlohmann::json object = Object(dir / "d.json", std::string(Buttons) + button);
        ASSERT_FALSE(object.is_null()) << button;
        EXPECT_FALSE(object["active"].get<bool>()) << button;
    }
    EXPECT_TRUE(Object(dir / "d.json", std::string(Buttons) + "TopBar/LevelNumber")["active"].get<bool>());
}

}  // namespace
