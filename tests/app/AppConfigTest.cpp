// The application configuration: loading, the choice of predefined levels by the remote
// switches, skipping incorrect level texts, the developer checks and the skin lookups.
#include "app/AppConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "framework/PrefsFixture.h"
#include "framework/Saves.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"
#include "framework/ServiceLocator.h"
#include "support/FakeRemoteConfigSwitches.h"

namespace Woolvane {
namespace {

using RemoteSwitch = Woolvane::RemoteSwitch;

// In each of these four levels every colour appears exactly four times, so all pass the colour
// check. In LevelB, for instance, 1 and 2 each appear four times. The tests compare them as text
// with the output of ToJson, so their spacing and key must stay exactly as ToJson writes them.
const std::string LevelA = R"({"Manikins":[[1,1,0,0],[1,1,0,0]]})";
const std::string LevelB = R"({"Manikins":[[1,2,1,2],[2,1,2,1],[0,0,0,0],[0,0,0,0]]})";
const std::string LevelC = R"({"Manikins":[[3,3,3,1],[1,1,1,3],[0,0,0,0]]})";
const std::string Easy = R"({"Manikins":[[4,4,5,5],[5,5,4,4],[0,0,0,0]]})";

class AppConfigTest : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // Registers the address of the fixture's own member, so a switch set later in a test is
        // seen by a configuration that already exists.
        ServiceLocator::Register<IRemoteConfigSwitches>(&switches);
    }

    // A default list of 31 levels (index i holds LevelA or LevelB by parity), a new list of
    // LevelC, and the easy level.
    AppConfig Config() {
        AppConfig config;
        RawLevelsConfig defaults;
        // With 31 entries the last index is 30, the one the easy level can replace. Being even, it
        // holds LevelA, so the list's own level and the easy one can be told apart.
        for (int i = 0; i < 31; ++i) defaults.RawLevels.push_back(i % 2 ? LevelB : LevelA);
        config.SetRawLevelsConfigDefault(defaults);
        // Two entries make index 1 the last of the new list and index 2 the first one past it.
        config.SetRawLevelsConfigNew({{LevelC, LevelC}});
        config.SetRawLevelSpecificEasy(Easy);
        return config;
    }

    // Folds the success flag and the level into one string to compare. A refused index gives
    // "none", which cannot be mistaken for a level because a level's text is a JSON object.
    static std::string Get(const AppConfig& config, int32_t index) {
        LevelConfig level;
        return config.TryGetLevelConfig(index, level) ? level.ToJson() : "none";
    }

    void Switches(bool newLevels, bool easy) {
        switches.Set(RemoteSwitch::NewLevels, newLevels);
        switches.Set(RemoteSwitch::OverrideLevelWithEasy, easy);
    }

    FakeRemoteConfigSwitches switches;

    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(_assets / name).parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a test loads it.
        std::ofstream(_assets / name) << text;
    }

    // Has an effect only in tests that pass its path to Assets::SetRoot.
    ScratchDir _assets;
};

// The index counts from 0, while the log messages checked further down count levels from 1. The
// expected text is what Get returns, "none" included.
struct ChoiceCase {
    std::string name;
    bool newLevels;
    bool easy;
    int32_t index;
    std::string expected;
};
// GoogleTest finds PrintTo by the argument's type and uses it to describe the parameter when a
// case fails.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << (c.newLevels ? "new list" : "default list") << (c.easy ? ", easy" : "") << ", index " << c.index;
}

// The configuration fixture is already a test class, so the parameter is added through
// WithParamInterface instead of TestWithParam.
class LevelChoiceTest : public AppConfigTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LevelChoiceTest, PicksTheLevelOfTheIndex) {
    const ChoiceCase& c = GetParam();
    Switches(c.newLevels, c.easy);
    LogCapture log;
    EXPECT_EQ(Get(Config(), c.index), c.expected);
    // An index outside the list must be refused without a warning; warnings are for level texts
    // that are broken.
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {}));
}

// Index 30 gives LevelA from the list, or Easy when that switch is on, while index 29 keeps LevelB
// either way. With the new list, index 30 still gives Easy although that list has two entries, so
// the easy level does not depend on the list's length. Index 2 of the new list gives "none" and
// does not fall back to the default list, which does have an index 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelChoiceTest,
    ::testing::Values(ChoiceCase{"FirstDefault", false, false, 0, LevelA},
                      ChoiceCase{"SecondDefault", false, false, 1, LevelB},
                      ChoiceCase{"Index30FromTheList", false, false, 30, LevelA},
                      ChoiceCase{"Index30Easy", false, true, 30, Easy},
                      ChoiceCase{"EasyOnlyAtIndex30", false, true, 29, LevelB},
                      ChoiceCase{"EasyWhateverTheList", true, true, 30, Easy},
                      ChoiceCase{"PastTheList", false, true, 31, "none"},
                      ChoiceCase{"Negative", false, false, -1, "none"},
                      ChoiceCase{"NewList", true, false, 1, LevelC},
                      ChoiceCase{"PastTheNewList", true, false, 2, "none"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

// One configuration object is kept while the switch changes, so a choice remembered from the first
// call would fail here. Comparing addresses also shows that the getter returns the stored list and
// not a copy.
TEST_F(AppConfigTest, TheRemoteSwitchIsReadAtEveryCall) {
    Switches(false, false);
    const AppConfig config = Config();
    EXPECT_EQ(&config.GetRawLevelsConfig(), &config.RawLevelsConfigDefault());
    switches.Set(RemoteSwitch::NewLevels, true);
    EXPECT_EQ(&config.GetRawLevelsConfig(), &config.RawLevelsConfigNew());
    EXPECT_EQ(Get(config, 0), LevelC);
}

struct BadEntryCase {
    std::string name;
    std::string text;
};
void PrintTo(const BadEntryCase& c, std::ostream* os) { *os << c.text; }

// Each parameter replaces one entry of the default list with a text that must be refused.
class BadPredefinedLevelTest : public AppConfigTest, public ::testing::WithParamInterface<BadEntryCase> {};

TEST_P(BadPredefinedLevelTest, IsLoggedAndSkipped) {
    AppConfig config = Config();
    RawLevelsConfig defaults = config.RawLevelsConfigDefault();
    // Index 3 is reported as "Level 4", since the message counts from 1.
    defaults.RawLevels[3] = GetParam().text;
    config.SetRawLevelsConfigDefault(defaults);
    LogCapture log;
    EXPECT_EQ(Get(config, 3), "none");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Default levels: Level 4 is not correct", "skipped"}));
    // Its neighbours are untouched.
    EXPECT_EQ(Get(config, 2), LevelA);
    // Shows that the bad entry keeps its place. Were it removed from the list, index 4 would give
    // the former index 5, which is LevelB.
    EXPECT_EQ(Get(config, 4), LevelA);
}

// Most cases break one rule alone. ShortStack has a stack of three entries but still four of
// colour 1, and ColourOutOfRange has exactly four of colour 12, so a count by itself would accept
// both. The last two have well-formed stacks with five and two of a colour.
INSTANTIATE_TEST_SUITE_P(Cases, BadPredefinedLevelTest,
                         ::testing::Values(BadEntryCase{"NotJson", "{\"Manikins\":[[1,1"},
                                           BadEntryCase{"ShortStack", R"({"Manikins":[[1,1,1],[1,0,0,0]]})"},
                                           BadEntryCase{"ColourOutOfRange", R"({"Manikins":[[12,12,12,12]]})"},
                                           BadEntryCase{"ColourFiveTimes", R"({"Manikins":[[1,1,1,1],[1,0,0,0]]})"},
                                           BadEntryCase{"ColourTwice", R"({"Manikins":[[2,2,0,0]]})"}),
                         [](const ::testing::TestParamInfo<BadEntryCase>& info) { return info.param.name; });

// An incorrect easy text does not cost the player the level: index 30 then comes from the list,
// where it is LevelA. The warning still names the easy level as the source.
TEST_F(AppConfigTest, ABadEasyLevelFallsBackToTheList) {
    AppConfig config = Config();
    config.SetRawLevelSpecificEasy(R"({"Manikins":[[4,4,4]]})");
    Switches(false, true);
    LogCapture log;
    EXPECT_EQ(Get(config, 30), LevelA);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Easy level: Level 31 is not correct"}));
}

struct VerifyCase {
    std::string name;
    LevelConfig level;
    bool valid;
};
void PrintTo(const VerifyCase& c, std::ostream* os) { *os << c.level.ToJson(); }

// VerifyLevelConfig is static and gets the level as its argument, so no saves, switches or assets
// are set up.
class VerifyLevelTest : public ::testing::TestWithParam<VerifyCase> {};

TEST_P(VerifyLevelTest, CountsEveryColourId) {
    EXPECT_EQ(AppConfig::VerifyLevelConfig(GetParam().level), GetParam().valid) << GetParam().level.ToJson();
}

// A colour must come to four over all stacks together, so 3 and 5 are refused.
// ColourPartlyInTheExtra shows that 0 and -1 are not counted as colours: each appears only twice
// there and the level is still valid. A level without manikins has no colour that could be wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerifyLevelTest,
    ::testing::Values(VerifyCase{"TwoFullColours", {{{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}}}, true},
                      VerifyCase{"ThreeOfAColour", {{{1, 1, 1, 0}, {0, 0, 0, 0}}}, false},
                      VerifyCase{"FiveOfAColour", {{{1, 1, 1, 1}, {1, 0, 0, 0}}}, false},
                      VerifyCase{"EmptyAndLocked", {{{0, 0, 0, 0}, {-1, -1, -1, -1}}}, true},
                      VerifyCase{"ColourPartlyInTheExtra", {{{3, 3, 0, 0}, {3, 3, -1, -1}}}, true},
                      VerifyCase{"NoManikins", {}, true}),
    [](const ::testing::TestParamInfo<VerifyCase>& info) { return info.param.name; });

// Both lists and the easy level are checked in a single call, whichever list the switches would
// choose. One entry has a wrong colour count and the other is not JSON, and both give the same
// kind of message.
TEST_F(AppConfigTest, VerifyingAllLevelsNamesEachIncorrectOne) {
    AppConfig config = Config();
    RawLevelsConfig defaults = config.RawLevelsConfigDefault();
    defaults.RawLevels[0] = R"({"Manikins":[[1,1,1,0]]})";
    config.SetRawLevelsConfigDefault(defaults);
    config.SetRawLevelsConfigNew({{LevelC, "not a level"}});
    LogCapture log;
    config.VerifyAllLevels();
    std::vector<std::string> lines;
    for (const auto& entry : log.Lines()) lines.push_back(entry.text);
    // The whole list is compared, so order matters and an extra line fails the test. The
    // "Verified" line follows each list even when an incorrect level was found in it.
    EXPECT_EQ(lines, (std::vector<std::string>{"Default levels: Level 1 is not correct", "Verified default levels",
                                               "New levels: Level 2 is not correct", "Verified new levels",
                                               "Verified easy level"}));
}

// Reads the real asset files, so a change to the shipped configuration can fail this test without
// any change in code.
TEST_F(AppConfigTest, LoadsTheShippedConfiguration) {
    const AppConfig config = AppConfig::Load();
    EXPECT_EQ(config.LevelsToPlayBeforeAutoSwitch(), 2);
    EXPECT_GT(config.RollbacksCountPerRewardedAds(), 0);
    EXPECT_FALSE(config.IsAddressablesFlow());
    EXPECT_GE(config.RawLevelsConfigDefault().RawLevels.size(), 30u);
    EXPECT_GE(config.RawLevelsConfigNew().RawLevels.size(), 30u);
    EXPECT_FALSE(config.RawLevelSpecificEasy().empty());
    // Every skin a stored id can select has a configuration with a template per rope type.
    for (int32_t id = 0; id < 12; ++id) {
        const ManikinConfig* manikin = config.GetManikinConfig(AppConfig::ToManikinType(id));
        // ASSERT and not EXPECT, because the lines below read through the pointer and a null one
        // must end the test first.
        ASSERT_NE(manikin, nullptr) << id;
        EXPECT_EQ(manikin->prefab.size(), static_cast<size_t>(RopeTypeCount));
        EXPECT_FALSE(manikin->prefabReferences.empty());
        EXPECT_GT(manikin->manikinGridEntryConfig.paddingHorizontal, 0.f);
    }
    // None is a value callers can pass, and it gives null instead of some default skin.
    EXPECT_EQ(config.GetManikinConfig(ManikinType::None), nullptr);
}

// The stored id counts from 0 and the manikin types from 1: id 0 is Cap, id 11 is Dress, type 12.
// ToManikinIntId goes the other way, so Shirt, type 4, gives 3.
TEST_F(AppConfigTest, TheCurrentSkinIsTheStoredIdPlusOne) {
    const AppConfig config = AppConfig::Load();
    // Nothing is stored at this point, so this also fixes the skin of a new player.
    EXPECT_EQ(config.GetCurrentManikinConfig()->manikinType, ManikinType::Cap);
    Saves::ManikinsSkin().SetValue(11);
    EXPECT_EQ(config.GetCurrentManikinConfig()->manikinType, ManikinType::Dress);
    EXPECT_EQ(AppConfig::ToManikinIntId(ManikinType::Shirt), 3);
    Saves::ManikinsSkin().SetValue(40);
    // Id 40 would be type 41, which has no configuration. The result is null, so callers must
    // check it before use.
    EXPECT_EQ(config.GetCurrentManikinConfig(), nullptr);
}

TEST_F(AppConfigTest, AMissingOrBrokenConfigurationGivesAnEmptyOneWithALogLine) {
    Engine::Assets::SetRoot(_assets.Path());
    LogCapture log;
    // The asset folder is still empty, so this is the case of the missing file.
    const AppConfig missing = AppConfig::LoadOrDefault();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"config/AppConfig.json"}));
    EXPECT_TRUE(missing.Manikins().empty());
    LevelConfig level;
    // The empty configuration must stay usable: asking it for a level gives false and does not
    // throw.
    EXPECT_FALSE(missing.TryGetLevelConfig(0, level));

    Write("config/AppConfig.json", R"({"manikins": [{"manikinType": "Robot"}]})");
    // Load passes the failure on to its caller, while LoadOrDefault turns the same failure into a
    // log line and an empty configuration.
    EXPECT_THROW(AppConfig::Load(), Engine::AssetError);
    AppConfig::LoadOrDefault();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"unknown manikin type \"Robot\""}));
}

// Failures in the files the configuration refers to are handled apart from failures in the
// configuration itself: Load succeeds here, and only the part whose file is bad stays empty.
TEST_F(AppConfigTest, AnUnreadableLevelListIsLoggedAndLeftEmpty) {
    Engine::Assets::SetRoot(_assets.Path());
    Write("config/AppConfig.json", R"({"rawLevelsConfigDefault": "levels/a.json", "rawLevelsConfigNew": "levels/b.json",
                                       "rawLevelSpecificEasy": "levels/missing.json"})");
    // A level is stored as a string that itself contains JSON, hence the escaped quotes. Once
    // read, the string is equal to LevelA.
    Write("levels/a.json", R"({"RawLevels": [")" + std::string(R"({\"Manikins\":[[1,1,0,0],[1,1,0,0]]})") + R"("]})");
    // Valid JSON of the wrong shape: the list is a number. The easy level's file, by contrast, is
    // not written at all.
    Write("levels/b.json", R"({"RawLevels": 3})");
    LogCapture log;
    const AppConfig config = AppConfig::Load();
    EXPECT_EQ(config.RawLevelsConfigDefault().RawLevels.size(), 1u);
    EXPECT_TRUE(config.RawLevelsConfigNew().RawLevels.empty());
    EXPECT_TRUE(config.RawLevelSpecificEasy().empty());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"rawLevelsConfigNew", "levels/b.json"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Easy level not loaded", "levels/missing.json"}));
    EXPECT_EQ(config.LevelsToPlayBeforeAutoSwitch(), 2);  // the default
    // The list that did load is fully usable although its two neighbours failed.
    EXPECT_EQ(Get(config, 0), LevelA);
}

struct MarginCase {
    std::string name;
    std::vector<MarginByColumnCount> margins;
    int32_t columns;
    MarginByColumnCount expected;
};
void PrintTo(const MarginCase& c, std::ostream* os) {
    *os << c.columns << " columns, " << c.margins.size() << " entries";
}

// The margins are set by hand on a bare ManikinConfig, so no asset is read.
class ManikinMarginTest : public ::testing::TestWithParam<MarginCase> {};

TEST_P(ManikinMarginTest, FindsTheEntryOfTheColumnCount) {
    ManikinConfig config;
    config.manikinGridEntryConfig.margins = GetParam().margins;
    EXPECT_EQ(config.GetMargin(GetParam().columns), GetParam().expected);
}

// Among entries for 1, 2 and 3 columns, asking for 2 finds the exact one, and asking for 4 finds
// none and takes the last, 3. When two entries are both for 2 columns, the first wins. An empty
// list gives an entry of zeros, so there is always a value to return.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManikinMarginTest,
    ::testing::Values(MarginCase{"Exact", {{1, 1.f, 1.f}, {2, 2.f, 2.f}, {3, 3.f, 3.f}}, 2, {2, 2.f, 2.f}},
                      MarginCase{"NoneFitsTakesTheLast", {{1, 1.f, 1.f}, {2, 2.f, 2.f}, {3, 3.f, 3.f}}, 4, {3, 3.f, 3.f}},
                      MarginCase{"FirstOfTwo", {{2, 1.f, 1.f}, {2, 5.f, 5.f}}, 2, {2, 1.f, 1.f}},
                      MarginCase{"Empty", {}, 2, {0, 0.f, 0.f}}),
    [](const ::testing::TestParamInfo<MarginCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Woolvane
