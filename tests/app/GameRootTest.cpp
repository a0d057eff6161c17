// The game's own scene run headless as a player would start it: the composition root sets up the
// services, takes the remote configuration and starts the application flow, which begins the
// level of the stored progress; the remote switches reach the features that read them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/Devtools.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

using Stacks = std::vector<std::vector<int>>;

// `manikins` is ordered by manikin index, and `flow` stays null when the scene has no AppFlow
// component.
struct Dump {
    Stacks manikins;
    nlohmann::json flow;
};

Dump ReadDump(const std::string& path) {
    std::ifstream file(path);
    const auto dump = nlohmann::json::parse(file);
    Dump out;
    std::vector<std::pair<int, std::vector<int>>> indexed;
    for (const auto& object : dump["objects"])
        for (const auto& component : object["components"]) {
            const auto& fields = component["fields"];
            if (component["type"] == "AppFlow") out.flow = fields;
            // Manikins are recognised by carrying both fields, not by their type name, so another
            // component with the same two fields would be counted as well.
            if (fields.contains("CurrentColors") && fields.contains("index"))
                indexed.emplace_back(fields["index"].get<int>(), fields["CurrentColors"].get<std::vector<int>>());
        }
    // The dump lists objects in its own order, so the index is kept beside the colours for
    // sorting: (1, b), (0, a) becomes a, b. The index itself is then dropped.
    std::sort(indexed.begin(), indexed.end());
    for (auto& [index, colors] : indexed) out.manikins.push_back(colors);
    return out;
}

// Entry `index` of a predefined level list.
Stacks ListedLevel(const char* list, int index) {
    // Each RawLevels entry is a string that itself holds JSON, hence the second parse below.
    const auto levels = Engine::Assets::LoadJson(list)["RawLevels"];
    return nlohmann::json::parse(levels[index].get<std::string>())["Manikins"].get<Stacks>();
}

void WriteRemoteValues(const ScratchDir& dir, const std::string& json) {
    // The game gets dir / "data" as its data directory but has not run yet, so the folder has to
    // be made here.
    std::filesystem::create_directories(dir / "data/platform");
    std::ofstream(dir / "data/platform/firebase-remote-config.json") << json;
}

// A player who accepted the privacy window on an earlier run.
void StoreAcceptedPrivacy(const ScratchDir& dir) {
    // The preferences are written from the test process into the directory that the game process
    // is later given. Callers must set the data directory again if they want to use the store
    // afterwards, since this function changes it on the way out.
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::Save();
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
}

// Whether the dump holds that object, active in the hierarchy.
bool IsActiveObject(const std::string& dumpPath, const std::string& path) {
    std::ifstream file(dumpPath);
    const auto dump = nlohmann::json::parse(file);
    for (const auto& object : dump["objects"])
        if (object["path"] == path) return object["active"].get<bool>();
    // An object that is not in the dump gives the same answer as an inactive one.
    return false;
}

TEST(GameRootTest, TheMainSceneBeginsTheStoredLevel) {
    ScratchDir dir;
    StoreAcceptedPrivacy(dir);
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "2", "--dump-scene",
                                     dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const Dump dump = ReadDump(dir / "d.json");
    // No level was stored, so the flow starts at index 0, and with no input the manikins must
    // still equal the first list entry.
    EXPECT_EQ(dump.flow["levelIndex"], 0);
    EXPECT_EQ(dump.manikins, ListedLevel("levels/default.json", 0));
    EXPECT_NE(run.stderrText.find("Return predefined level config"), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find("Session begun, level 0"), std::string::npos) << run.stderrText;
}

TEST(GameRootTest, AFirstStartBeginsNothingUntilThePlayerAcceptsThePrivacyWindow) {
    constexpr const char* AcceptButton = "PrivacyPolicyWindow/SafeArea/Landscape/Popup/AcceptButton";
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted at 1 s" : "never accepted");
        ScratchDir dir;
        // Both runs pass a script; the one that never accepts gets an empty file, so the tap is
        // the only difference between them.
        std::ofstream(dir / "taps.txt") << (accept ? std::string("1.0 tap-object ") + AcceptButton + "\n" : "");
        auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "3", "--input-script",
                                         dir / "taps.txt", "--dump-scene", dir / "d.json"});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        // The button is active only while the window is still open, the reverse of `accept`;
        // manikins and the session log line appear only after acceptance.
        EXPECT_EQ(IsActiveObject(dir / "d.json", AcceptButton), !accept);
        EXPECT_EQ(ReadDump(dir / "d.json").manikins.empty(), !accept);
        EXPECT_EQ(run.stderrText.find("Session begun, level 0") != std::string::npos, accept) << run.stderrText;
        Engine::Files::SetDataDir(dir / "data");
        // Read from the run's own directory after the game has ended, so this checks that the
        // consent was stored and not merely held in memory. The fallback 0 makes a missing key
        // count as not accepted.
        EXPECT_EQ(Engine::PreferenceStore::GetInt("TarvixGDPR", 0) != 0, accept);
        // Drops the values loaded from this run, so that the next round does not read them for its
        // own directory.
        Engine::PreferenceStore::Reset();
        Engine::Files::SetDataDir("");
    }
}

TEST(GameRootTest, RemoteSwitchesReachTheFeaturesThatReadThem) {
    WOOLVANE_NEEDS_DEVTOOLS();
    // "new_levels" picks the other predefined list; from level index 2 the extra manikin stands last.
    for (const bool newLevels : {false, true}) {
        SCOPED_TRACE(newLevels ? "new levels" : "default levels");
        ScratchDir dir;
        WriteRemoteValues(dir, std::string(R"({"new_levels": )") + (newLevels ? "true" : "false") + "}");
        auto run = TestSupport::RunGame({"--headless", "--scene", "sandbox", "--level-index", "2", "--data-dir",
                                         dir / "data", "--seconds", "2", "--dump-scene", dir / "d.json"});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        // Index 2 matches --level-index, so both sides refer to the same entry of whichever list
        // the switch selects.
        Stacks expected = ListedLevel(newLevels ? "levels/new.json" : "levels/default.json", 2);
        // Four times -1 is the extra manikin with all its slots still closed.
        expected.push_back({-1, -1, -1, -1});
        EXPECT_EQ(ReadDump(dir / "d.json").manikins, expected);
    }
}

TEST(GameRootTest, TheExtraManikinStockMovesToLayersWhenTheRemoteSwitchSaysSo) {
    ScratchDir dir;
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("IsPremiumExtraManikin", 1);
    Engine::PreferenceStore::Save();
    Engine::PreferenceStore::Reset();
    StoreAcceptedPrivacy(dir);
    // StoreAcceptedPrivacy left the data directory changed. It is set again so that the reads
    // after the run look into the directory the game wrote to.
    Engine::Files::SetDataDir(dir / "data");
    WriteRemoteValues(dir, R"({"boost_ad_object": true})");
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The fallback -1 tells a missing key from a stored 0. One whole manikin in stock becomes
    // none, and its four slots become 4 layers in the other counter.
    EXPECT_EQ(Engine::PreferenceStore::GetInt("IsPremiumExtraManikin", -1), 0);
    EXPECT_EQ(Engine::PreferenceStore::GetInt("ExtraManikinLayersPremium", -1), 4);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
}

}  // namespace
