// The icons of the extra manikin's button: which one shows for a number of opened slots, and
// reading them from a configuration asset.
#include "gameplay/extramanikin/ExtraManikinIconsConfig.h"

#include <gtest/gtest.h>

#include <limits>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

// Gives each test a way to place its own icons file and puts the asset root back afterwards.
class ExtraManikinIconsConfigTest : public Testing::GameTest {
protected:
    void TearDown() override {
        // WriteAsset points the static asset root at this test's folder, and that must not carry
        // over into the next test.
        Engine::Assets::SetRoot("");
        GameTest::TearDown();
    }
    // An asset folder of the test holding one icons asset with this text.
    void WriteAsset(const std::string& text) {
        std::filesystem::create_directories(_dir.Path() + "/assets/manikins");
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a test loads it. A later call replaces the file.
        std::ofstream(_dir.Path() + "/assets/manikins/Icons.json") << text;
        Engine::Assets::SetRoot(_dir.Path() + "/assets");
    }
};

TEST_F(ExtraManikinIconsConfigTest, ShowsTheIconOfTheOpenedSlotsKeptWithinTheList) {
    std::vector<Engine::SpritePtr> sprites;
    for (const char* name : {"s0", "s1", "s2"}) sprites.push_back(Engine::Sprite::Create(name, "t.png", 8, 8));
    const ExtraManikinIconsConfig config(sprites);
    struct Case {
        int opened;
        int sprite;
    };
    // The index is the opened count minus one, held between 0 and the last: 2 gives 1, while 9
    // would give 8 and is held at 2. The smallest int is there because subtracting one from it
    // first would overflow.
    for (Case c : {Case{-2, 0}, Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{9, 2},
                   Case{std::numeric_limits<int>::min(), 0}, Case{std::numeric_limits<int>::max(), 2}}) {
        SCOPED_TRACE(c.opened);
        EXPECT_EQ(config.GetIconSprite(c.opened), sprites[static_cast<size_t>(c.sprite)]);
    }
    // An empty list has no last icon to fall back on, so the answer is null.
    EXPECT_EQ(ExtraManikinIconsConfig().GetIconSprite(1), nullptr);
}

TEST_F(ExtraManikinIconsConfigTest, TheGamesIconsAssetNamesItsFourSprites) {
    auto config = ExtraManikinIconsConfig::Load("manikins/ExtraIcons");
    // Stops the test here, as the lines below follow the pointer.
    ASSERT_TRUE(config);
    ASSERT_EQ(config->IconSprites().size(), 4u);
    for (const Engine::SpritePtr& sprite : config->IconSprites()) {
        EXPECT_TRUE(Engine::Assets::Exists(sprite->texture)) << sprite->texture;
        EXPECT_GT(sprite->Width(), 0.f);
    }
}

TEST_F(ExtraManikinIconsConfigTest, AMissingOrBrokenAssetLeavesTheButtonWithoutIcons) {
    EXPECT_EQ(ExtraManikinIconsConfig::Load(""), nullptr);
    struct Case {
        const char* text;
        const char* logged;
    };
    // A null text writes no file and loads a name that does not exist. The second string is a
    // piece the warning must contain, such as the offending key or the file's name.
    for (Case c : {Case{nullptr, "no such asset"}, Case{R"({"_iconSprites": [{"texture": 3}]})", "texture"},
                   Case{R"({"_iconSprites": 1})", "_iconSprites"}, Case{"{", "Icons.json"}}) {
        SCOPED_TRACE(c.logged);
        if (c.text) WriteAsset(c.text);
        // Created anew for each case, so a warning from an earlier one cannot satisfy the check.
        LogCapture log;
        EXPECT_EQ(ExtraManikinIconsConfig::Load(c.text ? "manikins/Icons" : "manikins/Missing"), nullptr);
        EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Extra manikin icons", c.logged}));
    }
}

}  // namespace
}  // namespace Woolvane
