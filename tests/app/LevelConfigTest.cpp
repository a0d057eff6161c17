// Level texts: the JSON form, its shape checks, and stored levels that are cleared when broken.
#include "gameplay/rules/LevelConfig.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "gameplay/rules/LevelConfigExt.h"
#include "framework/PrefsFixture.h"
#include "framework/Saves.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

TEST(LevelConfigTest, WritesTheCompactFormAndReadsItBack) {
    const std::string text = R"({"Manikins":[[1,2,1,3],[2,3,2,1],[3,1,3,2],[0,0,0,0],[0,0,0,0]]})";
    LevelConfig level;
    std::string error;
    ASSERT_TRUE(LevelConfig::TryFromJson(text, level, error)) << error;
    EXPECT_EQ(level.Manikins.size(), 5u);
    EXPECT_EQ(level.Manikins[2], (std::vector<int32_t>{3, 1, 3, 2}));
    // The text has no spaces, so comparing it whole proves both the values and the compact form.
    EXPECT_EQ(level.ToJson(), text);

    // The last stack is an extra manikin with one opened slot; its -1 layers mark the closed ones
    // and must survive the round trip like any colour.
    const LevelConfig extra{{{1, 1, 2, 2}, {2, 2, 1, 1}, {0, 0, 0, 0}, {0, -1, -1, -1}}};
    LevelConfig back;
    ASSERT_TRUE(LevelConfig::TryFromJson(extra.ToJson(), back, error)) << error;
    EXPECT_EQ(back, extra);
    EXPECT_EQ(LevelConfig{}.ToJson(), R"({"Manikins":[]})");
}

// Whitespace and unknown keys are accepted on reading, although ToJson writes neither.
TEST(LevelConfigTest, ReadsSpacedTextAndIgnoresOtherKeys) {
    LevelConfig level;
    std::string error;
    ASSERT_TRUE(LevelConfig::TryFromJson("{ \"Note\": 1,\n \"Manikins\": [ [1, 1, 0, 0] ] }", level, error));
    EXPECT_EQ(level.Manikins, (std::vector<std::vector<int32_t>>{{1, 1, 0, 0}}));
}

struct BadText {
    std::string name;
    std::string text;
    std::string reason;  // a fragment of the error
};
void PrintTo(const BadText& c, std::ostream* os) { *os << c.text; }

// Each case is a text that TryFromJson has to refuse, with a fragment of the reason it has to
// give.
class BadLevelTextTest : public ::testing::TestWithParam<BadText> {};

TEST_P(BadLevelTextTest, IsRefusedWithAReasonAndLeavesTheOutputAlone) {
    const BadText& c = GetParam();
    // The output starts with a recognisable level. It must still be there after a failure, even
    // when the first stack was fine and the second one was not, so a caller never sees a half-read
    // level.
    LevelConfig level{{{7, 7, 7, 7}}};
    std::string error;
    EXPECT_FALSE(LevelConfig::TryFromJson(c.text, level, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(level.Manikins, (std::vector<std::vector<int32_t>>{{7, 7, 7, 7}}));
}

// The cases run from broken JSON through wrong shapes to wrong values. Keys are case-sensitive, so
// "manikins" counts as missing. 10 and -2 lie just outside -1 to 9. The last number is the largest
// unsigned 64-bit value: cut down to a signed integer it would turn into -1, which is a valid
// layer, so it has to be refused before any narrowing.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLevelTextTest,
    ::testing::Values(BadText{"Empty", "", "level: invalid JSON"}, BadText{"Truncated", R"({"Manikins":[[1,2)", "JSON"},
                      BadText{"NotAnObject", "[[1,1,1,1]]", "expected an object holding field \"Manikins\""},
                      BadText{"NoManikins", R"({"manikins":[]})", "field \"Manikins\": missing"},
                      BadText{"ManikinsNotAList", R"({"Manikins":{"0":[1,1,1,1]}})", "\"Manikins\": expected array"},
                      BadText{"StackNotAList", R"({"Manikins":[[1,1,1,1],7]})", "\"Manikins[1]\": expected array"},
                      BadText{"ThreeLayers", R"({"Manikins":[[1,1,1]]})", "expected 4 layers, found 3"},
                      BadText{"FiveLayers", R"({"Manikins":[[1,1,1,1,0]]})", "found 5"},
                      BadText{"ColourTen", R"({"Manikins":[[1,10,1,1]]})", "Manikins[0][1]: value 10"},
                      BadText{"MinusTwo", R"({"Manikins":[[0,0,0,-2]]})", "value -2 is outside -1..9"},
                      BadText{"Fraction", R"({"Manikins":[[1.5,0,0,0]]})", "\"Manikins[0][0]\": expected integer"},
                      BadText{"Text", R"({"Manikins":[[0,"1",0,0]]})", "\"Manikins[0][1]\": expected integer"},
                      BadText{"Huge", R"({"Manikins":[[99999999999,0,0,0]]})", "integer out of range"},
                      BadText{"HugeUnsigned", R"({"Manikins":[[18446744073709551615,0,0,0]]})", "out of range"}),
    [](const ::testing::TestParamInfo<BadText>& info) { return info.param.name; });

// This rule is separate from the reading: TryFromJson accepts a level with two layers of a colour,
// while this check wants exactly four of each colour present.
TEST(LevelConfigTest, FullColourSetsRequireEveryIdFourTimes) {
    std::string error;
    EXPECT_TRUE(LevelConfig::HasFullColorSets({{{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}}}, error));
    // 0 and -1 are not colours, so a level without any colour passes.
    EXPECT_TRUE(LevelConfig::HasFullColorSets({{{0, 0, 0, 0}, {-1, -1, -1, -1}}}, error));
    // Colour 1 appears twice in each of the first two stacks and once in the third, which makes 5.
    EXPECT_FALSE(LevelConfig::HasFullColorSets({{{1, 2, 1, 2}, {2, 1, 2, 1}, {1, 0, 0, 0}}}, error));
    EXPECT_EQ(error, "colour 1 appears 5 times, expected 4");
    EXPECT_FALSE(LevelConfig::HasFullColorSets({{{3, 3, 3, 0}}}, error));
    EXPECT_EQ(error, "colour 3 appears 3 times, expected 4");
}

TEST(LevelConfigTest, CountsDistinctColours) {
    // The ids 1, 2 and 5 count once each however often they repeat; 0 and -1 are left out.
    EXPECT_EQ(LevelConfigExt::GetColorsCount({{{1, 2, 5, 0}, {5, 5, 2, -1}, {0, 0, 0, 0}}}), 3);
    EXPECT_EQ(LevelConfigExt::GetColorsCount({{{0, 0, -1, -1}}}), 0);
    EXPECT_EQ(LevelConfigExt::GetColorsCount({}), 0);
}

class StoredLevelTest : public PrefsFixture {};

TEST_F(StoredLevelTest, ABrokenStoredLevelIsClearedWithALogLine) {
    Saves::CachedLevelConfig().SetValue(R"({"Manikins":[[1,2,3]]})");
    LogCapture log;
    LevelConfig level;
    // The last argument is the label that the log line uses for the stored text.
    EXPECT_FALSE(LevelConfigExt::TryReadStored(Saves::CachedLevelConfig(), level, "Unfinished level"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning,
                        {"Unfinished level", "\"CachedLevelConfig\"", "expected 4 layers", "cleared"}));
    EXPECT_EQ(Saves::CachedLevelConfig().Value(), "");
    // After the clearing, the broken text no longer passes for an unfinished level.
    EXPECT_FALSE(Saves::HasCachedLevelConfig());
}

TEST_F(StoredLevelTest, AStoredLevelIsReadAndKept) {
    const LevelConfig stored{{{1, 1, 0, 0}, {1, 1, 0, 0}, {0, -1, -1, -1}}};
    Saves::CachedLevelConfig().SetValue(stored.ToJson());
    LevelConfig level;
    EXPECT_TRUE(LevelConfigExt::TryReadStored(Saves::CachedLevelConfig(), level, "Unfinished level"));
    EXPECT_EQ(level, stored);
    EXPECT_TRUE(Saves::HasCachedLevelConfig());

    // Empty text means that nothing is stored. The result is false as for a broken text, but
    // without a warning, because a missing level is a normal state. The log capture starts here so
    // that it sees this call alone.
    Saves::CachedLevelConfig().SetValue("");
    LogCapture log;
    EXPECT_FALSE(LevelConfigExt::TryReadStored(Saves::CachedLevelConfig(), level, "Unfinished level"));
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Woolvane
