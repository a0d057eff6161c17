// The sandbox scene run headless: the level's manikins stand on the grid with their stacks and
// screen rectangles in the dump, and show on the screenshot.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

// The rect reads as x, y, width and height in screen units, with y growing upwards from the bottom
// edge. Both members are copies, so an entry outlives the parsed dump it came from.
struct ManikinEntry {
    std::vector<float> rect;
    nlohmann::json fields;
};

// The manikins of the dump by index.
std::map<int, ManikinEntry> Manikins(const nlohmann::json& dump) {
    std::map<int, ManikinEntry> out;
    for (const auto& object : dump["objects"]) {
        for (const auto& component : object["components"]) {
            const auto& fields = component["fields"];
            // A manikin is recognised by its fields, whatever the component's type: both must be
            // present. If two components share an index, the later one replaces the earlier.
            if (!fields.contains("CurrentColors") || !fields.contains("index")) continue;
            // An object without a rect gets an empty vector, which the caller's size check
            // reports, where a plain lookup would fail on the missing key.
            out[fields["index"].get<int>()] = {object.value("rect", std::vector<float>{}), fields};
        }
    }
    return out;
}

// Takes the first camera in dump order. With none the result is null, and reading a number from it
// then throws.
nlohmann::json CameraFields(const nlohmann::json& dump) {
    for (const auto& object : dump["objects"])
        for (const auto& component : object["components"])
            if (component["type"] == "Camera") return component["fields"];
    return {};
}

TEST(SandboxSceneTest, BuildsTheGivenStacksOnTheGrid) {
    ScratchDir dir;
    // Stacks are listed bottom slot first, 0 being an empty slot. The screenshot at 1.9 s falls
    // just inside the 2 s run.
    auto run = TestSupport::RunGame({"--headless", "--scene", "sandbox", "--data-dir", dir.Path(), "--level",
                                     R"({"Manikins":[[1,2,1,2],[2,1,2,1],[0,0,0,0]]})", "--seconds", "2",
                                     "--dump-scene", dir / "d.json", "--screenshot-at", "1.9", dir / "s.png"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::ifstream file(dir / "d.json");
    auto dump = nlohmann::json::parse(file);
    auto manikins = Manikins(dump);
    ASSERT_EQ(manikins.size(), 3u) << run.stderrText;
    EXPECT_EQ(manikins[0].fields["CurrentColors"], (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(manikins[2].fields["CurrentColors"], (std::vector<int>{0, 0, 0, 0}));

    // Three manikins: two columns, the short last row centred; all on the 540 x 960 screen.
    for (auto& [index, entry] : manikins) {
        // Stops the test before the indexing below can run past a short or empty rect.
        ASSERT_EQ(entry.rect.size(), 4u) << index;
        EXPECT_GT(entry.rect[2], 40.f);
        EXPECT_GT(entry.rect[3], entry.rect[2]);  // taller than wide
        EXPECT_GE(entry.rect[0], 0.f);
        EXPECT_LE(entry.rect[0] + entry.rect[2], 540.f);
        EXPECT_GE(entry.rect[1], 0.f);
        EXPECT_LE(entry.rect[1] + entry.rect[3], 960.f);
    }
    EXPECT_NEAR(manikins[0].rect[1], manikins[1].rect[1], 0.5f);
    EXPECT_LT(manikins[0].rect[0], manikins[1].rect[0]);
    // With y growing upwards, the smaller y is the lower row.
    EXPECT_LT(manikins[2].rect[1], manikins[0].rect[1]);
    // Midpoint between the left edge of manikin 0 and the right edge of manikin 1: with x 100 and
    // 300 and width 140 it is (100 + 300 + 140) / 2 = 270.
    float middle = (manikins[0].rect[0] + manikins[1].rect[0] + manikins[1].rect[2]) * 0.5f;
    EXPECT_NEAR(manikins[2].rect[0] + manikins[2].rect[2] * 0.5f, middle, 1.f);

    auto camera = CameraFields(dump);
    EXPECT_GT(camera["orthographicSize"].get<float>(), 1.f);
    EXPECT_FLOAT_EQ(camera["position"][2].get<float>(), -1.f);

    // The screenshot shows the first manikin's bottom layer (colour 1, a dark red) in its rect.
    SDL_Surface* shot = IMG_Load((dir / "s.png").c_str());
    ASSERT_NE(shot, nullptr);
    // RGBA32 fixes the byte order as red, green, blue, alpha on any platform, which the pixel
    // checks rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    const auto& r = manikins[0].rect;
    int x = static_cast<int>(r[0] + r[2] * 0.5f);
    int yUp = static_cast<int>(r[1] + r[3] * 0.2f);  // a fifth up from the bottom: layer 0
    // Surface rows count down from the top, so the height is flipped: 260 up on a 960-row image is
    // row 699.
    int y = rgba->h - 1 - yUp;
    // Rows are stepped by pitch, in bytes, since a row may be padded beyond width * 4.
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    EXPECT_GT(p[0], p[1] + 40) << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
    EXPECT_GT(p[0], p[2] + 20);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
}

TEST(SandboxSceneTest, ALevelIndexBuildsThatLevelWithTheExtraManikin) {
    ScratchDir dir;
    auto run = TestSupport::RunGame({"--headless", "--scene", "sandbox", "--data-dir", dir.Path(), "--level-index",
                                     "3", "--seconds", "1.5", "--dump-scene", dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::ifstream file(dir / "d.json");
    auto manikins = Manikins(nlohmann::json::parse(file));
    // Also guarantees that rbegin below has an entry; the map is ordered, so that is the highest
    // index.
    ASSERT_GE(manikins.size(), 3u) << run.stderrText;
    // From level index 2 on the last manikin is the locked extra manikin.
    EXPECT_EQ(manikins.rbegin()->second.fields["CurrentColors"], (std::vector<int>{-1, -1, -1, -1}));
}

TEST(SandboxSceneTest, ABrokenLevelIsLoggedAndTheStoredLevelShown) {
    ScratchDir dir;
    // The level text lacks its closing bracket. The run must still exit with 0 and build manikins.
    auto run = TestSupport::RunGame({"--headless", "--scene", "sandbox", "--data-dir", dir.Path(), "--level",
                                     "[[1,2]", "--seconds", "1", "--dump-scene", dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.stderrText.find("sandbox: --level is not a level"), std::string::npos) << run.stderrText;
    std::ifstream file(dir / "d.json");
    EXPECT_FALSE(Manikins(nlohmann::json::parse(file)).empty());
}

}  // namespace
