// Tuning values at start, the rollbacks gift chance, and the emoji names of notification texts.
#include "app/GameSettings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "app/Constants.h"

namespace Woolvane {
namespace {

// Pins the tuning numbers: changing one in GameSettings means changing it here too. IsSkipAds can
// be changed at run time, so this also relies on other tests in the same process putting it back.
TEST(GameSettingsTest, StartsWithItsInitialValues) {
    EXPECT_TRUE(GameSettings::DebugMode());
    EXPECT_FALSE(GameSettings::IsSkipAds());
    EXPECT_EQ(GameSettings::PriceOfStoreItemUnlock(), 450);
    EXPECT_EQ(GameSettings::PriceOfStoreRopeUnlock(), 300);
    EXPECT_EQ(GameSettings::AdBonusOnStoreItemsPage(), 150);
    EXPECT_EQ(GameSettings::AdBonusOnStoreRopePage(), 150);
    EXPECT_EQ(GameSettings::LevelMoney(), 5);
    EXPECT_EQ(GameSettings::MoneyInGift(), 35);
    EXPECT_FLOAT_EQ(GameSettings::StoreCoinsCollectionFxDelay(), 0.3f);
    EXPECT_EQ(GameSettings::FirstObjectCompletionLevel(), 3);
    EXPECT_EQ(GameSettings::ObjectCompletionSteps(), 5);
    EXPECT_EQ(GameSettings::ObjectGiftStep(), 2);
    EXPECT_EQ(GameSettings::WinFirstLevelWithAds(), 8);
    EXPECT_FLOAT_EQ(GameSettings::SkipAdDelay(), 0.f);
    EXPECT_FLOAT_EQ(GameSettings::WinScreenCloseDelay(), 1.5f);
    EXPECT_FLOAT_EQ(GameSettings::HidePercentsDelay(), 0.f);
    EXPECT_FLOAT_EQ(GameSettings::GiftMessageDelay(), 0.8f);
    EXPECT_EQ(GameSettings::RollbacksBonus(), 5);
    EXPECT_FLOAT_EQ(GameSettings::RollbacksBonusDefaultChance(), 0.2f);
    EXPECT_FLOAT_EQ(GameSettings::RollbacksBonusIncreasedChance(), 0.8f);
    EXPECT_FLOAT_EQ(Constants::NoThanksDelay, 3.0f);
}

TEST(GameSettingsTest, TheDeveloperSwitchHoldsUntilChangedBack) {
    GameSettings::SetIsSkipAds(true);
    EXPECT_TRUE(GameSettings::IsSkipAds());
    // The setting outlives the test, so it goes back to the initial value the test above expects.
    GameSettings::SetIsSkipAds(false);
    EXPECT_FALSE(GameSettings::IsSkipAds());
}

// The argument is the number of undo steps left. Only 0 gives the increased chance of 0.8; a
// single step already brings it down to 0.2, the same as five.
TEST(GameSettingsTest, AnEmptyUndoStockRaisesTheRollbacksGiftChance) {
    EXPECT_FLOAT_EQ(GameSettings::RollbacksBonusChance(0), 0.8f);
    EXPECT_FLOAT_EQ(GameSettings::RollbacksBonusChance(1), 0.2f);
    EXPECT_FLOAT_EQ(GameSettings::RollbacksBonusChance(5), 0.2f);
}

TEST(EmojiTest, TheTableHoldsEveryNameOnceInItsOrder) {
    const auto& pairs = Constants::Emoji::EmojiConvertionPairs();
    // ASSERT, because the checks by position below need the entries to exist. The count has to
    // follow when a name is added to the table.
    ASSERT_EQ(pairs.size(), 46u);
    std::set<std::string> names;
    for (const auto& [name, emoji] : pairs) {
        // insert reports false for a name already in the set, which is how a duplicate shows up.
        EXPECT_TRUE(names.insert(name).second) << name;
        // A colon on both ends is what marks a name inside a text, so an entry without them would
        // break that form.
        EXPECT_EQ(name.front(), ':');
        EXPECT_EQ(name.back(), ':');
        EXPECT_FALSE(emoji.empty());
    }
    EXPECT_EQ(pairs.front().first, ":folded-hands:");
    // The value is two four-byte UTF-8 sequences, so a replacement isn't limited to one code
    // point.
    EXPECT_EQ(pairs.front().second, "\xF0\x9F\x99\x8F\xF0\x9F\x8F\xBB");
    EXPECT_EQ(pairs[1].first, ":waving-hand:");
    EXPECT_EQ(pairs[2].first, ":stars:");
    EXPECT_EQ(pairs.back().first, ":nose:");
}

// One conversion; name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
struct EmojiCase {
    std::string name;
    std::string text;
    std::string expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EmojiCase. It prints the input text in place of the struct's raw bytes.
void PrintTo(const EmojiCase& c, std::ostream* os) { *os << c.text; }

// Empty, but TEST_P needs a fixture class that carries the parameter type.
class EmojiConvertTest : public ::testing::TestWithParam<EmojiCase> {};

TEST_P(EmojiConvertTest, RewritesKnownNamesOnly) {
    // For an unknown name or another case, text and expected are equal: such a name stays in the
    // text, colons included.
    EXPECT_EQ(Constants::Emoji::Convert(GetParam().text), GetParam().expected);
}

// The cases cover how names meet: two that touch, as in "::", are both replaced with nothing left
// between them, and a repeated name is replaced each time with the blank kept. The lambda at the
// end puts the case's name in place of a running number.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmojiConvertTest,
    ::testing::Values(EmojiCase{"NameInText", "Hot :ogon-fire: levels", "Hot \xF0\x9F\x94\xA5 levels"},
                      EmojiCase{"UnknownName", ":fire: stays", ":fire: stays"},
                      EmojiCase{"CaseMatters", ":OGON-FIRE: is another name", ":OGON-FIRE: is another name"},
                      EmojiCase{"TwoNamesTouching", ":glowing-star::zvezdnyj-udar:",
                                "\xF0\x9F\xA4\xA9\xF0\x9F\x8C\x9F"},
                      EmojiCase{"SameNameTwice", ":yarn: :yarn:", "\xF0\x9F\xA7\xB6 \xF0\x9F\xA7\xB6"},
                      EmojiCase{"JoinedSequence", ":women-barbell:", "\xF0\x9F\x8F\x8B\xE2\x80\x8D\xE2\x99\x80"},
                      EmojiCase{"VariationSelector", ":crossed-swords:", "\xE2\x9A\x94\xEF\xB8\x8F"},
                      EmojiCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<EmojiCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Woolvane
