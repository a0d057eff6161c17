// The game panel over the banner advertisement in headless runs of the game, a level begun from
// the main panel's play button: on a phone screen and on a wide window every button of the panel
// stands clear of the banner, and the level is framed between the bars as they stand; a banner
// that goes and comes back (a rewarded video over it) frames the level again each time.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

constexpr const char* Panel = "Main/UI/GamePanel/Content/SafeArea/";

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    float Top() const { return y + h; }
};

void StoreProgress(const ScratchDir& dir, int rollbacks = 5, const char* level = nullptr) {
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("Level", 4);
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::SetInt("RollbacksCount", rollbacks);
    if (level) Engine::PreferenceStore::SetString("CachedLevelConfig", level);
    Engine::PreferenceStore::Save();
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
}

nlohmann::json Dump(const std::string& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file);
}

std::optional<Box> ActiveRect(const nlohmann::json& dump, const std::string& path) {
    for (const auto& object : dump["objects"])
        if (object["path"] == path && object["active"] == true && object["rect"].is_array())
            return Box{object["rect"][0], object["rect"][1], object["rect"][2], object["rect"][3]};
    return std::nullopt;
}

// The banner's bar on screen, either network's.
std::optional<Box> Banner(const nlohmann::json& dump) {
    if (auto bar = ActiveRect(dump, "CrossPromoBanner/Bar")) return bar;
    return ActiveRect(dump, "MediationBanner/Bar");
}

float BottomBarFraction(const nlohmann::json& dump) {
    for (const auto& object : dump["objects"])
        for (const auto& component : object["components"])
            if (component["type"] == "UIWidgetGridBarsService") return component["fields"]["bottom"];
    return -1.f;
}

TEST(GamePanelBannerRunTest, TheButtonsStandClearOfTheBannerOnAPhoneAndOnAWideWindow) {
    struct Case {
        const char* window;
        float height;
    };
    for (const Case& c : {Case{"540x960", 960.f}, Case{"1600x900", 900.f}}) {
        SCOPED_TRACE(c.window);
        ScratchDir dir;
        StoreProgress(dir);
        std::ofstream(dir / "play.txt") << "3.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n";
        auto run = TestSupport::RunGame({"--headless", "--window", c.window, "--data-dir", dir / "data",
                                         "--input-script", dir / "play.txt", "--seconds", "8", "--dump-scene",
                                         dir / "d.json"});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const nlohmann::json dump = Dump(dir / "d.json");
        const std::optional<Box> banner = Banner(dump);
        ASSERT_TRUE(banner) << "the banner shows over the level";
        for (const char* button : {"TopBar/ExitButton", "TopBar/StoreButton", "BottomBar/RestartButton",
                                   "BottomBar/RollbackButton"}) {
            const std::optional<Box> rect = ActiveRect(dump, std::string(Panel) + button);
            ASSERT_TRUE(rect) << button;
            EXPECT_GE(rect->y, banner->Top()) << button << " is clear of the banner";
        }
        // The level stands between the bars, the bottom one above the banner.
        const float bottomBar = BottomBarFraction(dump) * c.height;
        EXPECT_GT(bottomBar, banner->Top());
        for (int i = 0; i < 6; ++i) {
            const std::optional<Box> manikin = ActiveRect(dump, "Main/Manikins/Manikin_" + std::to_string(i));
            ASSERT_TRUE(manikin) << i;
            EXPECT_GE(manikin->y, bottomBar) << "manikin " << i;
        }
    }
}

TEST(GamePanelBannerRunTest, ABannerThatGoesAndComesBackFramesTheLevelAgain) {
    // Under the video (it closes by itself a second after it opens), and after it.
    for (const char* seconds : {"6.0", "9.0"}) {
        SCOPED_TRACE(seconds);
        ScratchDir dir;
        // An empty undo stock: the undo button asks for a rewarded video, which hides the banner.
        StoreProgress(dir, 0, R"({"Manikins":[[1,1,2,0],[2,2,1,0],[0,0,0,0]]})");
        std::ofstream(dir / "taps.txt") << "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"
                                           "4.0 tap-object Main/Manikins/Manikin_0\n"
                                           "4.2 tap-object Main/Manikins/Manikin_2\n"
                                           "5.5 tap-object "
                                        << Panel << "BottomBar/RollbackButton\n";
        auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--input-script", dir / "taps.txt",
                                         "--seconds", seconds, "--dump-scene", dir / "d.json", "--log",
                                         dir / "log.txt"});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const nlohmann::json dump = Dump(dir / "d.json");
        std::ifstream log(dir / "log.txt");
        int framed = 0;
        for (std::string line; std::getline(log, line);)
            if (line.find("Level framed again between the bars") != std::string::npos) ++framed;
        const bool videoShows = std::string(seconds) == "6.0";
        const float bottomBar = BottomBarFraction(dump) * 960.f;
        if (videoShows) {
            EXPECT_FALSE(Banner(dump)) << "no banner under the video";
            EXPECT_NEAR(bottomBar, 160.f, 1.f);
            EXPECT_EQ(framed, 1);
        } else {
            ASSERT_TRUE(Banner(dump));
            EXPECT_NEAR(bottomBar, 160.f + Banner(dump)->Top(), 1.f);
            EXPECT_EQ(framed, 2);
        }
    }
}

}  // namespace
