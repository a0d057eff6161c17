// The generic name table: names and parses by its rows, gives the table's own text for a value
// it does not name, and every game table reads back what it writes (no name twice).
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "engine/Ease.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/Web.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIImage.h"
#include "framework/PanelId.h"
#include "framework/StoreType.h"
#include "framework/UIMessages.h"
#include "framework/services/VibrationConfigType.h"
#include "gameplay/manikin/ManikinType.h"
#include "gameplay/manikin/RopeType.h"
#include "gameplay/modules/KeyChestModule.h"
#include "kit/KnitGlyphGraphic.h"
#include "meta/challenges/ChallengesService.h"
#include "meta/colorschemes/GameplayBackgroundType.h"
#include "meta/dailybonus/UIWidgetDailyBonusesItem.h"
#include "meta/keychest/ChestPrizes.h"
#include "meta/keychest/KeyChestGraphic.h"
#include "meta/metaknit/UIWidgetMetaSuitsCarousel.h"
#include "meta/newchallenges/NewChallengesService.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/appsflyer/AppsFlyerSdk.h"
#include "platform/consent/ConsentPlatform.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/FirebaseRemoteConfig.h"
#include "platform/haptics/HapticPreset.h"
#include "platform/haptics/HapticsDevice.h"
#include "platform/odeeo/OdeeoSdk.h"
#include "sdk/advertising/AdTypes.h"
#include "sdk/core/AbstractInitializable.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/ModuleType.h"
#include "sdk/events/AnalyticsEnums.h"
#include "ui/store/GiftType.h"

namespace Sample {
// Checks that enum name tables give the right text for a value and the right value for a text. A
// small enum with gaps between its numbers tries the lookups in both directions, including a
// number without a row and texts that must not parse. A template then sends the rows of each
// listed table through TryParse and compares the value that comes back. The last test pins the
// text, or the null, that single tables give for numbers they do not name.
enum class Knot { Square = 3, Reef = 7 };
using Engine::ToString;
using Engine::TryParse;
}  // namespace Sample

// A specialization named with its namespace may stand at global scope, but it has to come before
// the first lookup on Knot, or the general template would be instantiated instead. The using lines
// in Sample let the unqualified ToString and TryParse calls below be found through the argument's
// namespace.
template <>
struct Engine::EnumNames<Sample::Knot> {
    // Written for a value without a row. It is an output only: parsing "?" has to fail, as the
    // test below checks.
    static constexpr std::string_view unknown = "?";
    // The values 3 and 7 are no array positions, so a lookup that used the number as an index
    // would miss: 7 has to find the second row.
    static constexpr std::pair<Sample::Knot, std::string_view> rows[] = {{Sample::Knot::Square, "Square"},
                                                                         {Sample::Knot::Reef, "Reef"}};
};

namespace {

TEST(EnumNamesTest, NamesAndParsesByItsRowsAndKeepsTheValueOnAnUnknownName) {
    EXPECT_EQ(ToString(Sample::Knot::Reef), "Reef");
    // An enum class has int beneath it, so 4 is a valid value to hold although no enumerator has
    // it. It lies between the two rows and has to give the fallback.
    EXPECT_EQ(ToString(static_cast<Sample::Knot>(4)), "?");
    // Starts on Reef so that a successful parse to Square shows as a change.
    Sample::Knot knot = Sample::Knot::Reef;
    EXPECT_TRUE(TryParse("Square", knot));
    EXPECT_EQ(knot, Sample::Knot::Square);
    // Matching is exact: an empty text, another letter case, a trailing space and the fallback
    // text are each refused. The value parsed before, Square, has to survive every refusal, so a
    // caller can preset a default.
    for (std::string_view bad : {"", "square", "Square ", "?"}) {
        EXPECT_FALSE(TryParse(bad, knot)) << bad;
        EXPECT_EQ(knot, Sample::Knot::Square);
    }
    // This table's fallback is a null pointer and not a text, so a caller has to test the result
    // before building a string from it.
    EXPECT_EQ(Woolvane::ToString(static_cast<Woolvane::PanelId>(99)), nullptr);
}

// Two rows sharing a name cannot both pass: with A and B both named "x", parsing "x" gives one
// value, and the row of the other fails. Two names for one value do pass, and an enumerator
// without a row goes unnoticed, since only rows are walked.
template <class E>
void ExpectEachRowReadsBack() {
    for (const auto& [value, name] : Engine::EnumNames<E>::rows) {
        // Starts at zero, which may itself be a row's value, so the result of TryParse is checked
        // as well as the value.
        E parsed{};
        EXPECT_TRUE(Engine::TryParse(name, parsed)) << name;
        EXPECT_EQ(parsed, value) << name << " is the name of an earlier row too";
    }
}

// The list is kept by hand: a new table is covered once it has its own line here.
TEST(EnumNamesTest, EveryGameTableReadsBackWhatItWrites) {
    ExpectEachRowReadsBack<Woolvane::PanelId>();
    ExpectEachRowReadsBack<Woolvane::StoreType>();
    ExpectEachRowReadsBack<Woolvane::ManikinType>();
    ExpectEachRowReadsBack<Woolvane::RopeType>();
    ExpectEachRowReadsBack<Woolvane::GiftType>();
    ExpectEachRowReadsBack<Woolvane::UIScreensAnalyticsActions>();
    ExpectEachRowReadsBack<Woolvane::AnalyticsObjectsUnlockSources>();
    ExpectEachRowReadsBack<Woolvane::VibrationConfigType>();
    ExpectEachRowReadsBack<Woolvane::UIMessages::UIChallengeLoseActionToSelectType>();
    ExpectEachRowReadsBack<Woolvane::ChestPrizeType>();
    ExpectEachRowReadsBack<Woolvane::KnitGlyph>();
    ExpectEachRowReadsBack<Woolvane::KeyChestPicture>();
    ExpectEachRowReadsBack<Woolvane::SuitState>();
    ExpectEachRowReadsBack<Woolvane::DailyBonusCellState>();
    ExpectEachRowReadsBack<Woolvane::ChallengeLevelState>();
    ExpectEachRowReadsBack<Woolvane::NewChallengeLevelState>();
    ExpectEachRowReadsBack<Woolvane::KeyChestState>();
    ExpectEachRowReadsBack<Woolvane::GameplayBackgroundType>();
}

TEST(EnumNamesTest, EverySdkAndEngineTableReadsBackWhatItWrites) {
    ExpectEachRowReadsBack<Tarvix::InitializationStatus>();
    // Tarvix, Engine and Platform::Odeeo each have an enum called LogLevel with its own table, so
    // each needs its own line.
    ExpectEachRowReadsBack<Tarvix::LogLevel>();
    ExpectEachRowReadsBack<Tarvix::ModuleType>();
    ExpectEachRowReadsBack<Tarvix::AdType>();
    ExpectEachRowReadsBack<Tarvix::AdActionResultType>();
    ExpectEachRowReadsBack<Engine::LogLevel>();
    ExpectEachRowReadsBack<Engine::Ease>();
    ExpectEachRowReadsBack<Engine::WebError>();
    ExpectEachRowReadsBack<Engine::RenderMode>();
    ExpectEachRowReadsBack<Engine::FillMethod>();
    ExpectEachRowReadsBack<Engine::ContentType>();
    ExpectEachRowReadsBack<Platform::Haptics::HapticPreset>();
    ExpectEachRowReadsBack<Platform::Haptics::HapticsCall::Kind>();
    ExpectEachRowReadsBack<Platform::Firebase::DependencyStatus>();
    ExpectEachRowReadsBack<Platform::Firebase::FirebaseLogLevel>();
    ExpectEachRowReadsBack<Platform::Firebase::LastFetchStatus>();
    ExpectEachRowReadsBack<Platform::Firebase::FetchFailureReason>();
    ExpectEachRowReadsBack<Platform::Odeeo::LogLevel>();
    ExpectEachRowReadsBack<Platform::Odeeo::CloseReason>();
    ExpectEachRowReadsBack<Platform::Odeeo::ShowErrorReason>();
    ExpectEachRowReadsBack<Platform::AppsFlyer::MediationNetwork>();
    ExpectEachRowReadsBack<Platform::Consent::ConsentStatus>();
    ExpectEachRowReadsBack<Platform::Ads::AdFormat>();
    ExpectEachRowReadsBack<Platform::Ads::CloseResult>();
}

// The texts written for a number a table does not name are read by logs, dumps and sinks: each
// stays what it was.
TEST(EnumNamesTest, ATableKeepsItsOwnTextForANumberItDoesNotName) {
    EXPECT_STREQ(Woolvane::ToString(static_cast<Woolvane::ChallengeLevelState>(9)), "Locked");
    EXPECT_STREQ(Woolvane::ToString(static_cast<Woolvane::KnitGlyph>(99)), "?");
    EXPECT_STREQ(Woolvane::ToString(static_cast<Woolvane::DailyBonusCellState>(9)), "");
    // Compared as a pointer because the expected result is null; the EXPECT_STREQ lines compare
    // characters, where EXPECT_EQ on two C strings would compare addresses.
    EXPECT_EQ(Woolvane::UIMessages::ToString(static_cast<Woolvane::UIMessages::UIChallengeLoseActionToSelectType>(9)),
              nullptr);
    EXPECT_STREQ(Engine::ToString(static_cast<Engine::LogLevel>(9)), "info");
    EXPECT_STREQ(Engine::ToString(Engine::LogLevel::Warning), "warning");
    EXPECT_STREQ(Engine::ToString(static_cast<Engine::WebError>(99)), "transfer");
    EXPECT_STREQ(Tarvix::ToString(static_cast<Tarvix::ModuleType>(9)), "PrivacyPolicy");
    EXPECT_EQ(Tarvix::AdTypeText(Tarvix::AdType::Banner), "Banner");
    // The two types are combined as flags to the number 3, and the text is that number in digits,
    // whereas the single type above gives its name.
    EXPECT_EQ(Tarvix::AdTypeText(Tarvix::AdType::RewardedVideo | Tarvix::AdType::Interstitial), "3");
    EXPECT_EQ(Platform::Haptics::ToString(static_cast<Platform::Haptics::HapticPreset>(99)), "unknown");
    EXPECT_STREQ(Platform::Firebase::ToString(static_cast<Platform::Firebase::DependencyStatus>(99)),
                 "UnavailableOther");
}

}  // namespace
