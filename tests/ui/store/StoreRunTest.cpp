// The store as a player reaches it in the real game, run headless on stored
// progress: from the main panel's store button a page swiped and back, an owned
// skin selected, a skin won by the random unlock with exactly its price in
// coins, the store closed; after a restart the won skin is owned and selected,
// and the next level's manikins wear it. From the game panel's store button the
// level behind is hidden while the store shows and the player is back in the
// level after closing it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

using TestSupport::ReadTrace;

// Path of the manikin tab's pages, ending in a slash so that a page and an item name can be
// appended. The tap script and the scene dump lookups both use it.
constexpr const char* Cells = "Main/Store/SafeArea/ItemsTab/Card/Pages/Content/";

// Writes the starting progress into the directory that the game is later given as --data-dir, so
// it has to run before RunGame. The data directory is set back to the empty string at the end so
// that the test process does not keep pointing at the scratch one.
void Store(const ScratchDir& dir, const std::vector<std::pair<const char*, int>>& values) {
    Engine::Files::SetDataDir(dir / "data");
    for (const auto& [key, value] : values) Engine::PreferenceStore::SetInt(key, value);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
}

// Reads one saved value after the game has exited. T picks the getter: std::string reads a string,
// any other type an int. Callers that expect 0 or 1 pass -1 as the fallback, so a key the game
// never wrote fails the check instead of passing as 0.
template <class T>
T Stored(const ScratchDir& dir, const char* key, T fallback) {
    Engine::Files::SetDataDir(dir / "data");
    T value{};
    if constexpr (std::is_same_v<T, std::string>)
        value = Engine::PreferenceStore::GetString(key, fallback);
    else
        value = Engine::PreferenceStore::GetInt(key, fallback);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    return value;
}

// Returns a pointer into dump, so dump has to outlive the result. A path with no object gives
// null, which is why the tests assert on the result before reading a field.
const nlohmann::json* Find(const nlohmann::json& dump, const std::string& path) {
    for (const auto& object : dump["objects"])
        if (object["path"] == path) return &object;
    return nullptr;
}

// Goes through Find and then takes the first component of the given type, returning its fields
// rather than the component itself. Null means that either the object or the component is absent.
// The pointer refers into dump.
const nlohmann::json* Component(const nlohmann::json& dump, const std::string& path, const std::string& type) {
    const nlohmann::json* object = Find(dump, path);
    if (!object) return nullptr;
    for (const auto& component : (*object)["components"])
        if (component["type"] == type) return &component["fields"];
    return nullptr;
}

// Parsing throws when the file is absent or is not JSON, so a run that wrote no dump fails the
// test here rather than at a later lookup.
nlohmann::json ReadDump(const std::string& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file);
}

// Keeps the order and the repeats of the trace, so comparing the result with a two-element list
// also proves that the store opened once, closed once, and in that order.
std::vector<std::string> StoreMessages(const std::string& trace) {
    std::vector<std::string> types;
    for (const auto& line : ReadTrace(trace)) {
        const std::string type = line["type"];
        if (type == "MessageStoreOpened" || type == "MessageStoreClosed") types.push_back(type);
    }
    return types;
}

// Four runs of the game share one data directory. The first stops at 2 seconds, before the select
// and unlock taps of the script, so it leaves the coins for the second run, which plays the whole
// script. The last two continue from what the second one saved.
TEST(StoreRunTest, ARandomUnlockFromTheMainPanelIsOwnedAndWornAfterARestart) {
    ScratchDir dir;
    // 450 coins, the price of a manikin skin; the shirt skin is owned already.
    Store(dir, {{"Level", 4},
                {"TarvixGDPR", 1},
                {"HardCurrency", 450},
                {"StoreItem3", 1},
                {"StoreItem3Locked", 0},
                {"StoreItem3VideoAdsCount", 0}});
    const std::string cells = Cells;
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before the game starts. The roulette tap at 3.5 and the close tap at 7.0 are far apart
    // on purpose: closing the store during a roulette cancels it without a charge.
    std::ofstream(dir / "taps.txt") << "1.0 tap-object Main/UI/MainPanel/SafeArea/StoreButton\n"
                                       // a flick to the second page and one back
                                       "1.5 down 420 500\n1.55 drag 330 500\n1.6 drag 240 500\n1.65 up 240 "
                                       "500\n"
                                       "2.2 down 120 500\n2.25 drag 210 500\n2.3 drag 300 500\n2.35 up 300 "
                                       "500\n"
                                       "3.0 tap-object " +
                                           cells +
                                           "Items0/StoreItem3\n"
                                           "3.5 tap-object Main/Store/SafeArea/ItemsTab/RandomUnlockButton\n"
                                           "7.0 tap-object Main/Store/SafeArea/CloseButton\n";
    // Stopped after the first flick: the second page shows.
    const std::vector<std::string> flags = {
        "--headless",          "--window",       "540x960",       "--data-dir", dir / "data", "--seed", "3", "--clock",
        "2026-05-12T10:00:00", "--input-script", dir / "taps.txt"};
    // Both runs use the same seed, clock and script, and each copy of the flags adds its own
    // length and output files. The first flick lets go at 1.65 and the one back starts at 2.2, so
    // a stop at 2 seconds falls between them.
    auto args = flags;
    args.insert(args.end(), {"--seconds", "2", "--dump-scene", dir / "flick.json"});
    auto run = TestSupport::RunGame(args);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const nlohmann::json flick = ReadDump(dir / "flick.json");
    const nlohmann::json* snap = Component(flick, "Main/Store/SafeArea/ItemsTab/Card/Pages", "StoreScrollSnap");
    ASSERT_TRUE(snap);
    // The index counts from zero, so 1 is the second page.
    EXPECT_EQ((*snap)["CurrentIndex"], 1);

    args = flags;
    args.insert(args.end(), {"--seconds", "8", "--trace-messages", dir / "t.jsonl", "--dump-scene", dir / "d.json"});
    run = TestSupport::RunGame(args);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(StoreMessages(dir / "t.jsonl"), (std::vector<std::string>{"MessageStoreOpened", "MessageStoreClosed"}));
    // Page 0's skins for sale cost 150 to 300 on their own; the cheapest, the
    // mittens, wins.
    EXPECT_EQ(Stored<int>(dir, "HardCurrency", -1), 0);
    // A lock flag of 0 means owned. The setup wrote no flag for this skin, so the 0 comes from the
    // game.
    EXPECT_EQ(Stored<int>(dir, "StoreItem1Locked", -1), 0);
    // The tap at 3.0 had selected StoreItem3, so this also shows that a won skin replaces the
    // player's own selection. The selection is saved twice, as the item's id here and as its
    // number in ManikinsSkin, and the two have to agree.
    EXPECT_EQ(Stored<std::string>(dir, "SelectedStoreItem", ""), "StoreItem1");
    EXPECT_EQ(Stored<int>(dir, "ManikinsSkin", -1), 1);
    // The buy is reported with what is left of the coins.
    std::ifstream veltrics(dir / "data/sinks/veltrics.jsonl");
    // The count is needed because the checks inside the loop would pass unnoticed if the file held
    // no purchase at all.
    int buys = 0;
    for (std::string line; std::getline(veltrics, line);) {
        const nlohmann::json call = nlohmann::json::parse(line);
        // Lines without an event field yield an empty string here and are skipped like other
        // events.
        if (call.value("event", "") != "store_buy_object") continue;
        ++buys;
        EXPECT_EQ(call["params"]["object_id"], 1);
        EXPECT_EQ(call["params"]["coins_left"], 0);
    }
    EXPECT_EQ(buys, 1);
    // One roulette unlocks one skin. The setup did not write these keys either, so reading 1
    // instead of -1 shows that the game stored them as locked.
    for (const char* other : {"StoreItem2Locked", "StoreItem4Locked"})
        EXPECT_EQ(Stored<int>(dir, other, -1), 1) << other;
    const nlohmann::json dump = ReadDump(dir / "d.json");
    ASSERT_TRUE(Find(dump, "Main/Store"));
    // A closed store stays in the scene as an inactive object, so the test looks for the flag and
    // not for a missing object.
    EXPECT_FALSE((*Find(dump, "Main/Store"))["active"]);
    ASSERT_TRUE(Component(dump, "Main/Main Camera", "Camera"));
    EXPECT_TRUE((*Component(dump, "Main/Main Camera", "Camera"))["enabled"]) << "the level shows again";

    // A restart: the store opens on the won skin, owned and selected, and the
    // next level's manikins wear the mittens' bow.
    std::ofstream(dir / "again.txt") << "1.0 tap-object Main/UI/MainPanel/SafeArea/StoreButton\n";
    // A new run on the same data directory knows the earlier one only through what was saved. It
    // ends one second after the store button is tapped, with the store still open.
    run = TestSupport::RunGame({"--headless", "--window", "540x960", "--data-dir", dir / "data", "--seconds", "2",
                                "--input-script", dir / "again.txt", "--dump-scene", dir / "d2.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const nlohmann::json reopened = ReadDump(dir / "d2.json");
    const nlohmann::json* won = Component(reopened, cells + "Items0/StoreItem1", "StoreItemComponent");
    ASSERT_TRUE(won);
    EXPECT_FALSE((*won)["IsLocked"]);
    EXPECT_TRUE((*won)["IsSelected"]);
    const nlohmann::json* shirt = Component(reopened, cells + "Items0/StoreItem3", "StoreItemComponent");
    ASSERT_TRUE(shirt);
    // This skin was selected by hand before the roulette, so it would still be marked if the win
    // had added a selection instead of moving it.
    EXPECT_FALSE((*shirt)["IsSelected"]);

    std::ofstream(dir / "play.txt") << "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n";
    // Play is tapped at 1.0, which leaves three seconds for the level to build its manikins before
    // the dump.
    run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "4", "--input-script",
                                dir / "play.txt", "--dump-scene", dir / "d3.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const nlohmann::json level = ReadDump(dir / "d3.json");
    const nlohmann::json* body = Component(level, "Main/Manikins/Manikin_0/View/Shake/Body", "ManikinBodyRenderer");
    ASSERT_TRUE(body);
    // The headwear is the visible result of skin number 1, carried from the saved selection into
    // the level.
    EXPECT_EQ((*body)["headwear"], "Bow");
}

TEST(StoreRunTest, TheStoreFromTheGamePanelHidesTheLevelAndClosingReturnsToIt) {
    ScratchDir dir;
    Store(dir, {{"Level", 4}, {"TarvixGDPR", 1}});
    // Both runs start with these two taps. The first run is dumped with the store open, the second
    // repeats the same way in and adds the close tap.
    const std::string open =
        "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"
        "4.0 tap-object Main/UI/GamePanel/Content/SafeArea/TopBar/StoreButton\n";
    std::ofstream(dir / "open.txt") << open;
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "5", "--input-script",
                                     dir / "open.txt", "--dump-scene", dir / "open.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const nlohmann::json shown = ReadDump(dir / "open.json");
    ASSERT_TRUE(Find(shown, "Main/Store"));
    EXPECT_TRUE((*Find(shown, "Main/Store"))["active"]);
    ASSERT_TRUE(Component(shown, "Main/Main Camera", "Camera"));
    // The level is hidden by switching its camera off. Its objects stay in the scene, which is
    // what lets the player return to the same level.
    EXPECT_FALSE((*Component(shown, "Main/Main Camera", "Camera"))["enabled"]) << "the level is hidden behind";

    std::ofstream(dir / "close.txt") << open << "5.0 tap-object Main/Store/SafeArea/CloseButton\n";
    run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "7", "--input-script",
                                dir / "close.txt", "--trace-messages", dir / "t.jsonl", "--dump-scene",
                                dir / "closed.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The close tap comes at 5.0 and the run ends at 7, so the closing has two seconds to finish
    // before the dump.
    EXPECT_EQ(StoreMessages(dir / "t.jsonl"), (std::vector<std::string>{"MessageStoreOpened", "MessageStoreClosed"}));
    const nlohmann::json back = ReadDump(dir / "closed.json");
    EXPECT_FALSE((*Find(back, "Main/Store"))["active"]);
    // Closing has to lead back to the panel the store was opened from, here the game panel and not
    // the main panel.
    EXPECT_TRUE((*Find(back, "Main/UI/GamePanel"))["active"]);
    EXPECT_TRUE((*Component(back, "Main/Main Camera", "Camera"))["enabled"]);
    EXPECT_TRUE(Find(back, "Main/Manikins/Manikin_0")) << "the level is still there";
    // The store's exit shows its interstitial.
    std::ifstream mediation(dir / "data/sinks/mediation.jsonl");
    // Stays false if the file is absent or has no such placement, since the loop then finds
    // nothing to set it.
    bool interstitial = false;
    for (std::string line; std::getline(mediation, line);)
        if (nlohmann::json::parse(line).value("placement", "") == "int_shop_exit") interstitial = true;
    EXPECT_TRUE(interstitial);
}

}  // namespace
