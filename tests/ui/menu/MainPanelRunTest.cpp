// The game binary run headless on stored progress (level index 3, privacy already accepted), as
// a player would: the main panel, its settings popup opened by the gear, sound switched off, the
// popup closed, the next level begun by the play button and restarted from the game panel.
#include <gtest/gtest.h>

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

// Writes the progress that the game will find through its data-dir option. The data directory and
// the preference store are shared by the whole test process, so the directory is set before the
// first value, and the store is reset before the directory is put back; otherwise values from one
// test could reach another.
void Store(const ScratchDir& dir, const std::vector<std::pair<const char*, int>>& values) {
    Engine::Files::SetDataDir(dir / "data");
    for (const auto& [key, value] : values) Engine::PreferenceStore::SetInt(key, value);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
}

// Reads a value back once the game has exited. A key that was never written gives -1, which keeps
// it apart from a stored 0.
int Stored(const ScratchDir& dir, const char* key) {
    Engine::Files::SetDataDir(dir / "data");
    const int value = Engine::PreferenceStore::GetInt(key, -1);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    return value;
}

TEST(MainPanelRunTest, SoundIsSwitchedOffInTheSettingsPlayBeginsTheNextLevelAndItIsRestarted) {
    ScratchDir dir;
    Store(dir, {{"Level", 3}, {"TarvixGDPR", 1}});
    // Each script line holds a time in seconds, a command and the scene path to tap. The gaps let
    // a panel open before the next tap looks for something on it, and the last tap leaves two of
    // the eight seconds for the restart. The unnamed stream closes at the end of the statement, so
    // the file is complete before the game reads it.
    std::ofstream(dir / "taps.txt") << "1.0 tap-object Main/UI/MainPanel/SafeArea/SettingsButton\n"
                                       "2.0 tap-object Main/UI/MainPanel/SettingsPopup/Content/SafeArea/Card/"
                                       "SoundRow/End/Switch\n"
                                       "3.0 tap-object Main/UI/MainPanel/SettingsPopup/Content/SafeArea/Card/"
                                       "CloseButton\n"
                                       "3.5 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"
                                       "6.0 tap-object Main/UI/GamePanel/Content/SafeArea/BottomBar/RestartButton\n";
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "8", "--input-script",
                                     dir / "taps.txt", "--trace-messages", dir / "t.jsonl", "--dump-scene",
                                     dir / "d.json"});
    // Stops here on a failed run, as the trace and the dump are only worth reading after a normal
    // exit.
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    std::vector<std::string> steps;
    // Reduces the trace to the steps that matter, in order. Other messages and the empty panel are
    // dropped, so they can come and go without breaking the comparison.
    for (const auto& line : ReadTrace(dir / "t.jsonl")) {
        const std::string type = line["type"];
        if (type == "PanelOpened") {
            // A panel that opened without being shown gets a suffix, so it cannot pass for one
            // that the player saw.
            if (line["fields"]["Name"] != "EmptyPanel")
                steps.push_back(line["fields"]["Name"].get<std::string>() + (line["fields"]["Shown"] ? "" : " (not shown)"));
        } else if (type == "MessageColorSchemeShowCarouselBackground") {
            steps.push_back(type + (line["fields"]["Status"] ? " on" : " off"));
        } else if (type == "MessageAppStarted" || type == "MessageGameplayLevelConfigReceived" ||
                   type == "MessageGameplaySessionRestart") {
            steps.push_back(type);
        }
    }
    // The whole list is compared, so a missing, extra or swapped step fails. The restart differs
    // from a first start by its MessageGameplaySessionRestart, sent after the level's
    // configuration and before the panel.
    EXPECT_EQ(steps, (std::vector<std::string>{"LoadingPanel", "MessageColorSchemeShowCarouselBackground on",
                                               "MainPanel", "MessageAppStarted",
                                               // the main panel goes, and the play button leaves
                                               // the knitting mode before the level begins
                                               "MessageColorSchemeShowCarouselBackground off",
                                               "MessageColorSchemeShowCarouselBackground off",
                                               "MessageGameplayLevelConfigReceived", "GamePanel",
                                               // the restart: the same level again, its panel anew
                                               "MessageGameplayLevelConfigReceived", "MessageGameplaySessionRestart",
                                               "GamePanel"}))
        << run.stderrText;
    // The 0 proves that the switch was saved, since an untouched key would read as -1.
    EXPECT_EQ(Stored(dir, "SoundSetting"), 0);
    // Beginning a level and restarting it leave the stored progress alone.
    EXPECT_EQ(Stored(dir, "Level"), 3);

    // The popup was closed and the level's manikins stand.
    std::ifstream dumpFile(dir / "d.json");
    const nlohmann::json dump = nlohmann::json::parse(dumpFile);
    int manikins = 0;
    for (const auto& object : dump["objects"]) {
        const std::string path = object["path"];
        // Counts whole manikins, not their parts. The first test asks for the prefix; the second
        // looks for a slash from index 14, just past "Main/Manikins/". So
        // "Main/Manikins/Manikin_0" counts, while "Main/Manikins/Manikin_0/Body" does not.
        if (path.rfind("Main/Manikins/Manikin_", 0) == 0 && path.find('/', 14) == std::string::npos) ++manikins;
        if (path == "Main/UI/MainPanel") {
            EXPECT_FALSE(object["active"]) << "the menu made way for the level";
        }
    }
    EXPECT_GE(manikins, 3);
}

// The second tap comes 0.05 seconds after the first, about three frames, while the first press is
// still taking effect. Both places that offer a level are tried, as each has its own play button.
TEST(MainPanelRunTest, APlayButtonPressedTwiceQuicklyBeginsOneLevel) {
    struct Case {
        const char* name;
        const char* script;
    };
    const Case cases[] = {
        {"the main panel", "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"
                           "1.05 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"},
        // no ropes left: the knitting screen offers a level
        {"the knitting screen", "1.0 tap-object Main/UI/MainPanel/SafeAreaFront/KnitButton/Button\n"
                                "2.0 tap-object Main/UI/MetaKnitPanel/SafeArea/Knitting/PlayOffer/Content/PlayButton\n"
                                "2.05 tap-object Main/UI/MetaKnitPanel/SafeArea/Knitting/PlayOffer/Content/PlayButton\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case keeps the first run's progress and trace out of the
        // second.
        ScratchDir dir;
        Store(dir, {{"Level", 3}, {"TarvixGDPR", 1}});
        std::ofstream(dir / "taps.txt") << c.script;
        auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "5", "--input-script",
                                         dir / "taps.txt", "--trace-messages", dir / "t.jsonl"});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        // Exact counts catch both faults: 2 if the second press also began a level, 0 if neither
        // press did.
        int levels = 0, gamePanels = 0;
        for (const auto& line : ReadTrace(dir / "t.jsonl")) {
            if (line["type"] == "MessageGameplayLevelConfigReceived") ++levels;
            // Panels are counted apart from levels, so a game panel opened twice for a single
            // level would also fail.
            if (line["type"] == "PanelOpened" && line["fields"]["Name"] == "GamePanel") ++gamePanels;
        }
        EXPECT_EQ(levels, 1) << run.stderrText;
        EXPECT_EQ(gamePanels, 1);
    }
}

}  // namespace
