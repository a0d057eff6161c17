/*
 * Exercises the registry of named preferences from accessor to file: the values returned, the
 * events raised and the rows committed. Two tables pair the keys with their accessors and
 * defaults, and the fresh-store test walks them to work out the exact rows expected on disk. Saves
 * answers from the running program's side, while CommittedRows reads the file through a second
 * connection, so comparing the two shows when a change was really committed. Sql needs a closed
 * store, so rows are planted before the first Saves call, which builds the registry and applies
 * defaults. Reopen stands in for a restart.
 */
#include "framework/Saves.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "PrefsFixture.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

using Engine::PreferenceStore;

struct IntKey {
    const char* key;
    // A pointer to the accessor, not a reference to the preference: the table is built during
    // static initialisation, and the store must not be opened before a test calls through it.
    PrefsInt& (*property)();
    int32_t defaultValue;
};

// The same shape for text preferences. The default is a C string, but it is compared with
// std::string values and therefore by content.
struct TextKey {
    const char* key;
    PrefsString& (*property)();
    const char* defaultValue;
};

// Every key of the registry with its property and its default.
const std::vector<IntKey> kIntKeys = {
    {"PrivacyPolicy", &Saves::PrivacyPolicy, 0},
    {"SoundSetting", &Saves::SoundSetting, 1},
    {"VibrationSetting", &Saves::VibrationSetting, 1},
    {"SoftCurrency", &Saves::SoftCurrency, 0},
    {"HardCurrency", &Saves::HardCurrency, 0},
    {"Level", &Saves::LevelComplete, 0},
    {"ChestKeys", &Saves::ChestKeys, 0},
    {"ChestPremiumItemOpenedKeys", &Saves::ChestPremiumItemOpened, 0},
    {"RewardVideoCount", &Saves::RewardVideoCount, 0},
    {"InterstitialVideoCount", &Saves::InterstitialVideoCount, 0},
    {"ManikinsSkin", &Saves::ManikinsSkin, 0},
    {"RopeSkin", &Saves::RopeSkin, 0},
    {"StoreNotificationTab0", &Saves::StoreNotificationTab0, 0},
    {"StoreNotificationTab1", &Saves::StoreNotificationTab1, 0},
    {"RollbacksCount", &Saves::RollbacksCount, 5},
    {"GiftShownCount", &Saves::GiftShownCount, 0},
    {"UsedBoostLevelsInRowCount", &Saves::UsedBoostLevelsInRowCount, 0},
    {"NoBoostLevelsInRowCount", &Saves::NoBoostLevelsInRowCount, 0},
    {"RequiredBoostLevelsInRowCount", &Saves::RequiredBoostLevelsInRowCount, 0},
    {"ColorsCountToGenerate", &Saves::ColorsCountToGenerate, 0},
    {"AutoSkinSwitcherEnabled", &Saves::AutoSkinSwitcherEnabled, 1},
    {"LevelWhenChallengesLastOpened", &Saves::LevelWhenChallengesLastOpened, -1},
    {"PendingChallengeWinReward", &Saves::PendingChallengeWinReward, -1},
    {"ExtraManikinAcquiredLayersCount", &Saves::ExtraManikinAcquiredLayersCount, 0},
    {"ExtraManikinLastLevelAcquired", &Saves::ExtraManikinLastLevelAcquired, -1},
    {"HasFreeExtraManikin", &Saves::HasFreeExtraManikin, 0},
    {"ExtraManikinLayersFree", &Saves::ExtraManikinLayersFree, 0},
    {"IsPremiumExtraManikin", &Saves::IsPremiumExtraManikin, 0},
    {"ExtraManikinLayersPremium", &Saves::ExtraManikinLayersPremium, 0},
    {"CachedTransitionsCount", &Saves::CachedTransitionsCount, 0},
    {"CachedRewardedExtraObjectClicks", &Saves::CachedRewardedExtraObjectClicks, 0},
    {"KeyChestLastLevelFound", &Saves::KeyChestLastLevelFound, -1},
    {"LeaderPoints", &Saves::LeaderPoints, 0},
    {"CachedLevelGridLayoutIndex", &Saves::CachedLevelGridLayoutIndex, -1},
    {"CurrencyRopes", &Saves::CurrencyRopes, 0},
    {"MetaSuit", &Saves::MetaSuit, 0},
    {"MetaSuitFillAmount", &Saves::MetaSuitFillAmount, 0},
    {"IsMetaKnitTutorialCompleted", &Saves::IsMetaKnitTutorialCompleted, 0},
    {"IsForceEnterMetaTutorialCompleted", &Saves::IsForceEnterMetaTutorialCompleted, 0},
    {"NewChallengesActiveLevel", &Saves::NewChallengesActiveLevel, 0},
    {"NewChallengesHasNotSeenIndicator", &Saves::NewChallengesHasNotSeenIndicator, 0},
    {"SkippedLevelsCount", &Saves::SkippedLevelsCount, 0},
    {"CachedTotalLevelAcquiredExtraLayersCount", &Saves::CachedTotalLevelAcquiredExtraLayersCount, 0},
    {"CachedTotalLevelRollbacks", &Saves::CachedTotalLevelRollbacks, 0},
    {"CachedTotalLevelRestarts", &Saves::CachedTotalLevelRestarts, 0},
};

// The key on disk and the accessor may differ in name, as CurrentApplicationVersion and
// ApplicationVersion do. Stored data is found by the key, so renaming an accessor is harmless
// while changing a key loses the saved value.
const std::vector<TextKey> kTextKeys = {
    {"CurrentApplicationVersion", &Saves::ApplicationVersion, ""},
    {"ABTutorialType", &Saves::ABTutorialType, "tutor_tap"},
    {"AutoSkinSwitcherData", &Saves::AutoSkinSwitcherData, ""},
    {"EnteredChallenges", &Saves::EnteredChallenges, ""},
    {"DailyBonuses", &Saves::DailyBonuses, ""},
    {"CachedStepRollbackState", &Saves::CachedStepRollbackState, ""},
    {"CachedLevelConfig", &Saves::CachedLevelConfig, ""},
    {"GeneratedLevelConfig", &Saves::GeneratedLevelConfig, ""},
    {"NewChallengesNextActiveTime", &Saves::NewChallengesNextActiveTime, ""},
    {"NewChallengesCachedGeneratedLevel", &Saves::NewChallengesCachedGeneratedLevel, ""},
    {"CachedLevelQuestionLayersConfigKey", &Saves::CachedLevelQuestionLayersConfig, ""},
    {"SelectedStoreItem", &Saves::SelectedStoreItem, "StoreItem0"},
    {"SelectedStoreRope", &Saves::SelectedStoreRope, "StoreRope0"},
};

using SavesTest = PrefsFixture;

// A fresh store ends with exactly the integer keys of non-zero default and all text keys:
//   key -> form -> default
TEST_F(SavesTest, AFreshStoreGetsTheDefaultsAndExactlyTheKeysWithNonZeroOrTextDefaults) {
    // 45 integer keys plus 13 text keys. A key added to either table must be counted here too.
    ASSERT_EQ(kIntKeys.size() + kTextKeys.size(), 58u);
    EXPECT_EQ(Saves::HardCurrency().Value(), 0);  // first use builds everything

    Rows expected;
    for (const auto& k : kIntKeys) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(k.property().Key(), k.key);
        EXPECT_EQ(k.property().Value(), k.defaultValue);
        // A key whose default is 0 is left out of the expected rows, because it reads as 0 whether
        // or not a row exists.
        if (k.defaultValue != 0) expected[k.key] = {"integer", std::to_string(k.defaultValue)};
    }
    for (const auto& k : kTextKeys) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(k.property().Key(), k.key);
        EXPECT_EQ(k.property().Value(), k.defaultValue);
        // Text keys are expected on disk whatever their default is.
        expected[k.key] = {"text", k.defaultValue};
    }
    // Nine integer defaults are not zero: three are 1, one is 5 and five are -1. A duplicate among
    // these or the text keys would shrink the map and fail here.
    EXPECT_EQ(expected.size(), 9u + 13u);
    // Compares whole maps, so an unexpected extra row fails just as a missing one does.
    EXPECT_EQ(CommittedRows(), expected) << "committed while the store is still open";
    // Ties the public constant to the 5 that the table lists for RollbacksCount.
    EXPECT_EQ(Saves::RollbacksCountDefault, 5);
}

TEST_F(SavesTest, StoredValuesWinOverDefaultsAndSurviveAReopen) {
    // The stored zeros are the telling cases: both keys have a non-zero default, so code that took
    // 0 for absent would return 5 and 1.
    Sql("INSERT INTO prefs VALUES('RollbacksCount', 0), ('SoundSetting', 0), ('Level', 12),"
        "('ABTutorialType', 'tutor_drag'), ('CachedLevelConfig', '{\"x\":1}')");
    EXPECT_EQ(Saves::RollbacksCount().Value(), 0) << "the default applies only to an absent key";
    EXPECT_EQ(Saves::SoundSetting().Value(), 0);
    EXPECT_EQ(Saves::LevelComplete().Value(), 12);
    EXPECT_EQ(Saves::ABTutorialType().Value(), "tutor_drag");
    EXPECT_TRUE(Saves::HasCachedLevelConfig());

    Saves::HardCurrency().SetValue(450);
    Saves::SelectedStoreRope().SetValue("StoreRope3");
    Saves::LevelWhenChallengesLastOpened().SetValue(7);
    // From here on the values can come only from the file, since the registry and its cached
    // values are gone.
    Reopen();
    EXPECT_EQ(Saves::HardCurrency().Value(), 450);
    EXPECT_EQ(Saves::SelectedStoreRope().Value(), "StoreRope3");
    EXPECT_EQ(Saves::LevelWhenChallengesLastOpened().Value(), 7);
    // Still 0 after a second start, so building the registry again does not reapply the default of
    // 5.
    EXPECT_EQ(Saves::RollbacksCount().Value(), 0);
    EXPECT_EQ(Saves::LevelComplete().Value(), 12);
}

// Each effective change commits the whole store at once; setting the current value does
// nothing, so a write pending from elsewhere stays uncommitted.
TEST_F(SavesTest, AChangeWritesThroughAndCommitsAndTheSameValueDoesNothing) {
    Saves::HardCurrency().SetValue(30);
    EXPECT_EQ(CommittedRows().at("HardCurrency"), (std::pair<std::string, std::string>{"integer", "30"}));

    // Written straight to the store without a save. It serves as a marker that reaches the file
    // only when something else commits.
    PreferenceStore::SetInt("Pending", 1);
    int raised = 0;
    auto listening = Saves::HardCurrency().OnChanged().Subscribe([&](int32_t) { ++raised; });
    Saves::HardCurrency().SetValue(30);
    // This key already holds its default "tutor_tap", so the text kind is checked for the
    // unchanged case as well.
    Saves::ABTutorialType().SetValue("tutor_tap");
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(CommittedRows().contains("Pending")) << "an unchanged value must not flush";

    // A real change commits the whole store and carries the marker along with it.
    Saves::HardCurrency().SetValue(31);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(CommittedRows().contains("Pending"));
}

TEST_F(SavesTest, AddGoesBelowZeroButStopsAtTheEndsOfTheRange) {
    constexpr int32_t max = std::numeric_limits<int32_t>::max(), min = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t start, delta, expected;
    };
    // The sums are limited to the 32-bit range instead of overflowing. max - 10 plus 10 lands
    // exactly on the end, and max plus min is 2147483647 - 2147483648 = -1, so large operands
    // alone must not trigger the limit.
    const Case cases[] = {
        {2, -3, -1},            // nothing clamps inside the range
        {max, 50, max},         // a full purse stays full instead of turning negative
        {max - 10, 10, max},
        {min + 5, -100, min},
        {max, min, -1},
    };
    for (const Case& c : cases) {
        Saves::HardCurrency().SetValue(c.start);
        Saves::HardCurrency().Add(c.delta);
        EXPECT_EQ(Saves::HardCurrency().Value(), c.expected) << c.start << " + " << c.delta;
        // The limited result must also be what is stored, not just what the accessor returns.
        EXPECT_EQ(CommittedRows().at("HardCurrency").second, std::to_string(c.expected));
    }
}

// The first handler changes the subscriber list while an event is being delivered: it adds one
// subscriber and removes another. A raise works from the list as it stood at the start, so both
// changes take effect with the next raise.
TEST_F(SavesTest, OnChangedRunsOldestFirstOverASnapshot) {
    PrefsInt& coins = Saves::HardCurrency();
    std::vector<std::string> calls;
    // Declared ahead of the handlers, which capture these by reference. A default-constructed
    // subscription counts as not active, which the check inside the handler relies on.
    Engine::Subscription late;
    Engine::Subscription second;
    auto first = coins.OnChanged().Subscribe([&](int32_t v) {
        calls.push_back("first " + std::to_string(v));
        // The check keeps the second raise from subscribing again, which would replace the running
        // subscription.
        if (!late.Active()) late = coins.OnChanged().Subscribe([&](int32_t w) { calls.push_back("late " + std::to_string(w)); });
        // Ends the second subscription while it is still waiting its turn; on the next raise this
        // call finds it already ended.
        second.Reset();
    });
    second = coins.OnChanged().Subscribe([&](int32_t v) { calls.push_back("second " + std::to_string(v)); });

    coins.SetValue(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 5", "second 5"}))
        << "added during the raise: not called by it; removed during it: still called";
    calls.clear();
    // The list now holds first and late, so "second 6" must not appear.
    coins.SetValue(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 6", "late 6"}));

    second.Reset();  // ended already: nothing
    // Two remain, first and late; resetting an ended subscription again must not lower the count.
    EXPECT_EQ(coins.OnChanged().Count(), 2u);
}

// Saving comes before notifying. The exception leaves SetValue and cuts off the later subscriber,
// yet the new value is already in memory and on disk, so a caller that catches it must not assume
// the change was undone.
TEST_F(SavesTest, AFailingSubscriberStopsTheOthersAfterTheValueWasSaved) {
    PrefsInt& coins = Saves::HardCurrency();
    bool laterCalled = false;
    auto failing = coins.OnChanged().Subscribe([](int32_t) { throw std::runtime_error("broken widget"); });
    auto later = coins.OnChanged().Subscribe([&](int32_t) { laterCalled = true; });
    EXPECT_THROW(coins.SetValue(9), std::runtime_error);
    EXPECT_FALSE(laterCalled);
    EXPECT_EQ(coins.Value(), 9);
    EXPECT_EQ(CommittedRows().at("HardCurrency").second, "9");
}

// Values of the wrong type read as the key's default with a log line; the other keys are kept.
TEST_F(SavesTest, ValuesOfTheWrongTypeReadAsTheDefaultWithALogLine) {
    // The sql field is a literal pasted into the INSERT, so its form decides the type SQLite
    // stores.
    struct Case {
        const char* key;
        const char* sql;  // the stored value
    };
    // Integer keys get a text, a real, a blob and a number SQLite can hold but int32_t cannot;
    // text keys get an integer and an SQL NULL. The real 2.5 is refused and not cut to 2.
    const std::vector<Case> cases = {
        {"SoundSetting", "'loud'"},
        {"RollbacksCount", "2.5"},
        {"HardCurrency", "X'00ff'"},
        {"LeaderPoints", "99999999999"},  // beyond 32 bits
        {"ABTutorialType", "3"},
        {"SelectedStoreItem", "NULL"},
    };
    // Begins with three well-formed rows, one of them under a key the registry does not know, to
    // show that bad neighbours leave them alone.
    std::string sql = "INSERT INTO prefs VALUES('Level', 40), ('TarvixGDPR', 1), ('DailyBonuses', '[1]')";
    for (const auto& c : cases) sql += std::string(", ('") + c.key + "', " + c.sql + ")";
    Sql(sql);

    // Must exist before the first Saves call below, because that call builds the registry and may
    // already log the warnings.
    LogCapture log;
    EXPECT_EQ(Saves::SoundSetting().Value(), 1);
    EXPECT_EQ(Saves::RollbacksCount().Value(), 5);
    EXPECT_EQ(Saves::HardCurrency().Value(), 0);
    EXPECT_EQ(Saves::LeaderPoints().Value(), 0);
    EXPECT_EQ(Saves::ABTutorialType().Value(), "tutor_tap");
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "StoreItem0");
    // Looks for the key's name, so one general warning would not be enough.
    for (const auto& c : cases) EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {c.key})) << c.key;

    EXPECT_EQ(Saves::LevelComplete().Value(), 40);
    EXPECT_EQ(Saves::DailyBonuses().Value(), "[1]");
    Rows rows = CommittedRows();
    EXPECT_EQ(rows.at("TarvixGDPR").second, "1") << "keys outside the registry are kept";
    // The stored 'loud' is gone: the default 1 was written over it as an integer and committed.
    EXPECT_EQ(rows.at("SoundSetting"), (std::pair<std::string, std::string>{"integer", "1"}))
        << "a non-zero default replaces the odd value";
    EXPECT_EQ(rows.at("ABTutorialType"), (std::pair<std::string, std::string>{"text", "tutor_tap"}));
}

TEST_F(SavesTest, HelpersClearTheCachedLevelData) {
    // Gives the cached values something other than their defaults first, so that the checks after
    // clearing mean something.
    Saves::CachedTransitionsCount().SetValue(4);
    Saves::CachedStepRollbackState().SetValue("{}");
    Saves::CachedRewardedExtraObjectClicks().SetValue(2);
    Saves::CachedLevelConfig().SetValue("{\"Manikins\":[]}");
    Saves::GeneratedLevelConfig().SetValue("{}");
    Saves::ExtraManikinAcquiredLayersCount().SetValue(3);
    Saves::CachedTotalLevelAcquiredExtraLayersCount().SetValue(1);
    Saves::CachedTotalLevelRollbacks().SetValue(2);
    Saves::CachedTotalLevelRestarts().SetValue(3);
    Saves::CachedLevelQuestionLayersConfig().SetValue("[2]");
    // Not part of the cached level data; it must still be 10 at the end.
    Saves::HardCurrency().SetValue(10);
    ASSERT_TRUE(Saves::HasCachedLevelConfig());

    Saves::DebugClearCachedGameplayData();
    EXPECT_FALSE(Saves::HasCachedLevelConfig());
    // Points at the registry's own objects, so Value reads the live preference and Key names the
    // culprit if a check fails.
    for (PrefsInt* p : {&Saves::CachedTransitionsCount(), &Saves::CachedRewardedExtraObjectClicks(),
                        &Saves::ExtraManikinAcquiredLayersCount(), &Saves::CachedTotalLevelAcquiredExtraLayersCount(),
                        &Saves::CachedTotalLevelRollbacks(), &Saves::CachedTotalLevelRestarts()})
        EXPECT_EQ(p->Value(), 0) << p->Key();
    for (PrefsString* p : {&Saves::CachedStepRollbackState(), &Saves::GeneratedLevelConfig(),
                           &Saves::CachedLevelQuestionLayersConfig()})
        EXPECT_EQ(p->Value(), "") << p->Key();
    EXPECT_EQ(Saves::HardCurrency().Value(), 10);
}

TEST_F(SavesTest, FirstApplicationStartIsTrueOnceAndCommitted) {
    // Asking has a side effect: the first call records that the application has started, so the
    // same question answers false from then on. Code that needs the answer twice must keep it.
    EXPECT_TRUE(Saves::IsFirstApplicationStart());
    EXPECT_FALSE(Saves::IsFirstApplicationStart());
    EXPECT_EQ(CommittedRows().at("FirstApplicationStart").second, "1");
    // The recorded flag is read back from the file, so a restart does not count as a first start
    // again.
    Reopen();
    EXPECT_FALSE(Saves::IsFirstApplicationStart());
}

}  // namespace
}  // namespace Woolvane
