// The game binary on outside data whose numbers no field holds (1e999 overflows a double, a
// counter beyond its range): each is logged and replaced by its safe default, and the game goes
// its usual way (the privacy window, the level begun, the coil as full as it can be).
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

// The prefix must match at the very start: rfind(prefix, 0) == 0 tries position 0 alone, so
// "Main/" accepts "Main/UI" but not "Other/Main/UI". An inactive match does not end the search, as
// a later object may still be active. A missing or empty dump makes the parse throw, which fails
// the test instead of returning false.
bool HasObject(const std::string& dumpPath, const std::string& prefix) {
    std::ifstream file(dumpPath);
    const auto dump = nlohmann::json::parse(file);
    for (const auto& object : dump["objects"])
        if (object["path"].get<std::string>().rfind(prefix, 0) == 0 && object["active"] == true) return true;
    return false;
}

// Names come back in trace order with repeats kept. The type is tested first, so the fields of
// other messages are not read, and a name that is no string is passed over because converting it
// would throw.
std::vector<std::string> PanelsOpened(const std::string& tracePath) {
    std::vector<std::string> panels;
    for (const auto& line : ReadTrace(tracePath))
        if (line["type"] == "PanelOpened" && line["fields"]["Name"].is_string()) panels.push_back(line["fields"]["Name"]);
    return panels;
}

TEST(OutsideNumbersRunTest, PlatformScriptsWithANumberTooLargeAreLoggedAndTheGameStarts) {
    ScratchDir dir;
    std::filesystem::create_directories(dir / "data/platform");
    // 1e999 is well-formed JSON, but the largest double is about 1.8e308, so the parser refuses
    // the whole document and not just this one field.
    std::ofstream(dir / "data/platform/android.json") << R"({"window_insets": {"top": 1e999}})";
    std::ofstream(dir / "data/platform/consent.json") << R"({"status": "Required", "tc_string": 1e999})";
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "2", "--dump-scene",
                                     dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.stderrText.find("platform/android.json: invalid JSON: number overflow"), std::string::npos)
        << run.stderrText;
    EXPECT_NE(run.stderrText.find("platform/consent.json: invalid JSON: number overflow"), std::string::npos)
        << run.stderrText;
    EXPECT_TRUE(HasObject(dir / "d.json", "Main/"));
    EXPECT_TRUE(HasObject(dir / "d.json", "PrivacyPolicyWindow"));  // the first start's window, not skipped
}

TEST(OutsideNumbersRunTest, ASavedLevelWithANumberTooLargeIsDroppedAndTheLevelBegins) {
    ScratchDir dir;
    // The store is set up in this process and read by the game in another, so both must use the
    // same directory: here through SetDataDir, below through --data-dir.
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("Level", 5);
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::SetString("CachedLevelConfig", R"({"Manikins":[[1,2,1,1e999],[2,1,2,1]]})");
    Engine::PreferenceStore::SetString("CachedStepRollbackState",
                                       R"({"TransitionStack":[],"UsedRollbacksCount":1e999,"RewardedRollbackClicks":0})");
    // Unlike 1e999, this value fits an int and is read without error; only the range check, 0 to
    // 120, changes it, to the upper end.
    Engine::PreferenceStore::SetInt("CurrencyRopes", 1000000);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    // The tap at 1.0 leaves about three of the run's four seconds for the game panel to open.
    std::ofstream(dir / "taps.txt") << "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n";
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "4", "--input-script",
                                     dir / "taps.txt", "--trace-messages", dir / "t.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.stderrText.find("cannot be resumed"), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find("Return predefined level config"), std::string::npos) << run.stderrText;
    const std::vector<std::string> panels = PanelsOpened(dir / "t.jsonl");
    EXPECT_NE(std::find(panels.begin(), panels.end(), "GamePanel"), panels.end()) << run.stderrText;

    EXPECT_NE(run.stderrText.find("\"CurrencyRopes\" of 1000000 lies outside 0 to 120; 120 is used"), std::string::npos)
        << run.stderrText;
    // Points this process at the scratch data again, to read the store as the game left it.
    Engine::Files::SetDataDir(dir / "data");
    EXPECT_EQ(Engine::PreferenceStore::GetInt("CurrencyRopes"), 120);
    EXPECT_EQ(Engine::PreferenceStore::GetInt("Level"), 5);  // the progress is kept
    // The store and its directory are shared by the whole process, so both are put back for the
    // tests that follow.
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
}

}  // namespace
