// The win panel's gift box in a headless run of the game: level index 4, begun from the main
// panel and won, brings the first gift box (rope 1); opening it shows that rope, a ball of its
// yarn rising out of the box, beside "A new rope is yours", and the rope is the player's.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "meta/keychest/UIWidgetChest.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

constexpr const char* Card = "Main/UI/WinPanel/Content/SafeArea/Card/";

// The dump's object at that path, or null.
nlohmann::json Object(const nlohmann::json& dump, const std::string& path) {
    for (const auto& object : dump["objects"])
        if (object["path"] == path) return object;
    return nullptr;
}

nlohmann::json Fields(const nlohmann::json& object, const std::string& type) {
    for (const auto& component : object["components"])
        if (component["type"] == type) return component["fields"];
    return nullptr;
}

TEST(WinPanelGiftRunTest, AnOpenedGiftBoxShowsTheRopeItGave) {
    ScratchDir dir;
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("Level", 4);
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::SetString("CachedLevelConfig", R"({"Manikins":[[1,1,0,0],[1,1,0,0],[0,0,0,0],[0,0,0,0]]})");
    Engine::PreferenceStore::Save();
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    std::ofstream(dir / "taps.txt") << "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"
                                       "4.0 tap-object Main/Manikins/Manikin_0\n"
                                       "4.2 tap-object Main/Manikins/Manikin_2\n"
                                       "5.6 tap-object Main/Manikins/Manikin_1\n"
                                       "5.8 tap-object Main/Manikins/Manikin_2\n"
                                       "11.0 tap-object "
                                    << Card << "MainButton\n";
    // The box opened at 11 s; its message is up 0.8 s later.
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--input-script", dir / "taps.txt",
                                     "--seconds", "12.5", "--dump-scene", dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    std::ifstream file(dir / "d.json");
    const nlohmann::json dump = nlohmann::json::parse(file);
    const nlohmann::json gift = Fields(Object(dump, "Main/UI/WinPanel"), "UIWidgetGift");
    ASSERT_FALSE(gift.is_null());
    EXPECT_EQ(gift["winType"], 5);
    EXPECT_EQ(gift["prize"], "Rope");
    EXPECT_EQ(gift["prizeRopeId"], 1);

    const nlohmann::json rope = Object(dump, std::string(Card) + "Gift/Box/Prize/Rope");
    ASSERT_FALSE(rope.is_null());
    EXPECT_TRUE(rope["active"].get<bool>());
    EXPECT_TRUE(Object(dump, std::string(Card) + "Gift/Box/Prize")["active"].get<bool>());
    EXPECT_FALSE(Object(dump, std::string(Card) + "Gift/Box/Prize/Money")["active"].get<bool>());
    EXPECT_FALSE(Object(dump, std::string(Card) + "Gift/Box/Prize/Steps")["active"].get<bool>());
    const nlohmann::json yarn = Fields(rope, "KeyChestGraphic")["color"];
    const Engine::Color expected = Woolvane::RopeYarnColor(1);
    EXPECT_NEAR(yarn[0].get<float>(), expected.r, 1e-4f);
    EXPECT_NEAR(yarn[2].get<float>(), expected.b, 1e-4f);
    EXPECT_TRUE(Object(dump, std::string(Card) + "Message")["active"].get<bool>());

    Engine::Files::SetDataDir(dir / "data");
    EXPECT_EQ(Engine::PreferenceStore::GetInt("StoreRope1Locked", 1), 0);
    EXPECT_EQ(Engine::PreferenceStore::GetInt("RopeSkin", -1), 1);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
}

}  // namespace
