// Advertisement analytics: the full-view milestones AppsFlyer and Firebase get (with their
// overrides and across a restart), and the counting events of Veltrics and AppMetrica with
// their session counters and the "needed" window.
#include "sdk/analytics/AnalyticsMediationAdsService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "sdk/AnalyticsFixture.h"
#include "sdk/analytics/AnalyticsEventsOverrideSettings.h"
#include "sdk/analytics/adapters/AbstractAnalyticsMediationAds.h"
#include "sdk/analytics/adapters/AnalyticsMediationAdsWithCounters.h"
#include "support/LogCapture.h"

namespace {

using Tarvix::AdAction;
using Tarvix::AdType;
using Tarvix::AnalyticsEventsOverrideSettings;
using Tarvix::AnalyticsOverridableModule;

// Drives the advertisement hub and its adapters with made-up ads and checks what reaches each back
// end. Action fills the AdAction that the tests pass on, with type, placement and mediation as the
// parts that vary. The AnalyticsMediationAdsTest tests start the whole SDK, call AdsHub() and read
// the back ends' sinks, so a sink has to be cleared before an exact list is compared when older
// output may be in it. The CountingAdapterTest tests leave the SDK out: each puts an adapter on
// top of a RecordingAnalytics, under a clock moved by hand. The milestone rule and the override
// asset are also tested directly, without a fixture.
AdAction Action(AdType type, std::string placement = "level_end", std::string mediation = "AppLovin") {
    AdAction action;
    action.type = type;
    action.placement = std::move(placement);
    action.mediationName = std::move(mediation);
    action.adNetworkName = "Network";
    action.adTypeName = Tarvix::AdTypeText(type);
    return action;
}

// Keeps the order of sending, since the tests compare whole lists. rfind with position 0 can match
// only at the very start, so this is a prefix test and other events in the sink do not disturb the
// comparison.
std::vector<std::string> Milestones(const std::vector<std::string>& names) {
    std::vector<std::string> found;
    for (const auto& name : names)
        if (name.rfind("af_ad_", 0) == 0) found.push_back(name);
    return found;
}

class AnalyticsMediationAdsTest : public AnalyticsFixture {
protected:
    // One call per view, so the hub sees each count on the way: Watch(type, 15) passes through 5
    // and 10 rather than jumping to 15.
    void Watch(AdType type, int times) {
        for (int i = 0; i < times; ++i) AdsHub()->AdFullyWatched(Action(type));
    }
    // The process ends and starts again on the same data folder.
    // before: what the new process finds in place (an override asset).
    void Restart(const std::function<void()>& before = {}) {
        // The reset has to come first and the start last: what before() puts in place must outlive
        // the reset and be there when analytics starts.
        Woolvane::Testing::ResetGlobalState();
        if (before) before();
        Engine::Log::SetStderr(false);
        Engine::Files::SetDataDir(_dir.Path());
        Engine::Routines::Install();
        Engine::Tweens::Install();
        // Goes back to zero so that the second start is counted by itself; a 1 left from the first
        // would look like an SDK that is already up.
        initialized = 0;
        StartAnalytics();
    }
};

TEST_F(AnalyticsMediationAdsTest, MilestonesComeAtTheFifthsUpToTheirMaximumForAppsFlyerAndFirebase) {
    StartAnalytics();
    Watch(AdType::RewardedVideo, 15);
    Watch(AdType::Interstitial, 20);
    // Rewarded views stop at a maximum of 10, so the 15th sends nothing; interstitials go on to
    // 15, so the 20th sends nothing. The rewarded names come first because those ads were watched
    // first.
    const std::vector<std::string> expected = {"af_ad_reward5",        "af_ad_reward10",        "af_ad_interstitial5",
                                               "af_ad_interstitial10", "af_ad_interstitial15"};
    EXPECT_EQ(Milestones(EventNames("appsflyer")), expected);
    EXPECT_EQ(Milestones(EventNames("firebase")), expected);
    // The counts go on past the last milestone: 15 and 20 are kept although the events ended at 10
    // and 15.
    EXPECT_EQ(AdsHub()->GetFullViewsCount(AdType::RewardedVideo), 15);
    EXPECT_EQ(AdsHub()->GetFullViewsCount(AdType::Interstitial), 20);
    for (auto& event : Events("appsflyer")) EXPECT_TRUE(event.params.empty()) << event.name;

    LogCapture log;
    // Banners have no full-view count: the query answers 0 and logs an error, while a watched
    // banner gets a warning from the adapter. Neither throws.
    EXPECT_EQ(AdsHub()->GetFullViewsCount(AdType::Banner), 0);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Counting full AdType(Banner) views not implemented"}));
    Watch(AdType::Banner, 1);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"AppsFlyerAnalyticsMediationAds: Not supported AdType (Banner)"}));
}

TEST_F(AnalyticsMediationAdsTest, TheCountsAreStoredSoARestartGoesOnFromThem) {
    StartAnalytics();
    Watch(AdType::Interstitial, 10);
    Restart();
    EXPECT_EQ(AdsHub()->GetFullViewsCount(AdType::Interstitial), 10);
    // Drops what was sent before the restart, or the milestones for 5 and 10 would be in the list
    // compared below.
    ClearSinks();
    // The five views take the stored 10 to 15. Had the count begun again at zero, they would send
    // af_ad_interstitial5 instead.
    Watch(AdType::Interstitial, 5);
    EXPECT_EQ(Milestones(EventNames("appsflyer")), std::vector<std::string>{"af_ad_interstitial15"});
    EXPECT_EQ(AdsHub()->GetFullViewsCount(AdType::Interstitial), 15);
}

TEST_F(AnalyticsMediationAdsTest, AnOverrideListReplacesTheRuleOnlyForTheModulesItNames) {
    struct Case {
        const char* name;
        int modulesToOverride;
        std::vector<std::string> appsFlyer;
        std::vector<std::string> firebase;
    };
    // What the ordinary rule gives for six rewarded views: only the count 5 is a multiple of five.
    const std::vector<std::string> byFives = {"af_ad_reward5"};
    // Both cases carry the same list, which is for AppsFlyer. In the first, AppsFlyer is in the
    // mask and gets 1 and 3, but no longer 5. In the second only Firebase is in the mask:
    // AppsFlyer's list is not used, and Firebase has no list of its own, so both keep the ordinary
    // rule.
    const Case cases[] = {
        {"AppsFlyer overridden", int(AnalyticsOverridableModule::AppsFlyer),
         {"af_ad_reward1", "af_ad_reward3"}, byFives},
        {"asset without AppsFlyer among its modules", int(AnalyticsOverridableModule::Firebase), byFives, byFives},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = std::make_unique<AnalyticsEventsOverrideSettings>();
        settings->ModulesToOverride = c.modulesToOverride;
        Tarvix::AnalyticsEventsOverrideData data;
        data.AnalyticsModule = AnalyticsOverridableModule::AppsFlyer;
        // Unsorted and with a repeat on purpose: the events still come once each, in the order in
        // which the counts are reached.
        data.RewardedEventsOverride = {3, 1, 3};
        settings->Overrides.push_back(data);
        // The settings are installed inside the callback, after the global reset and before the
        // start. They are moved out here, so each case needs a new object.
        Restart([&] { AnalyticsEventsOverrideSettings::ResetInstance(std::move(settings)); });
        // The data folder is the same for both cases, so the stored counts must go. With the first
        // case's 6 views kept, the second would run from 7 to 12 and reach 10, not 5.
        Engine::PreferenceStore::DeleteAll();
        Watch(AdType::RewardedVideo, 6);
        EXPECT_EQ(Milestones(EventNames("appsflyer")), c.appsFlyer);
        EXPECT_EQ(Milestones(EventNames("firebase")), c.firebase);
        ClearSinks();
    }
}

TEST(AnalyticsEventsOverrideSettingsTest, ReadsTheAssetFormAndItsListsBecomeSets) {
    // The mask 6 is 4 + 2, so the list given for module 1 has no effect. The game list 7, 7, 2
    // becomes the set of 2 and 7.
    const auto settings = AnalyticsEventsOverrideSettings::FromJson(
        nlohmann::json::parse(R"({"ModulesToOverride": 6, "Overrides": [
            {"AnalyticsModule": 2, "GameEventsOverride": [7, 7, 2], "RewardedEventsOverride": []},
            {"AnalyticsModule": 1, "InterstitialEventsOverride": [4]}]})"),
        "test");
    const auto appsFlyer = settings.ForModule(AnalyticsOverridableModule::AppsFlyer);
    EXPECT_EQ(appsFlyer.Game, (std::set<int>{2, 7}));
    // An optional without a value never equals a set, so this also proves that the empty list is
    // present. A missing list means the ordinary rule applies; an empty one means no count is
    // accepted.
    EXPECT_EQ(appsFlyer.Rewarded, std::set<int>{}) << "an empty list accepts nothing";
    EXPECT_FALSE(settings.ForModule(AnalyticsOverridableModule::AppMetrica).Interstitial.has_value())
        << "AppMetrica is not among the modules to override";
    EXPECT_FALSE(settings.ForModule(AnalyticsOverridableModule::Firebase).Game.has_value()) << "no data for Firebase";
    // A field of the wrong type has to surface as the engine's AssetError, not as the JSON
    // library's own exception.
    EXPECT_THROW(AnalyticsEventsOverrideSettings::FromJson(nlohmann::json::parse(R"({"Overrides": [{"AnalyticsModule": "x"}]})"),
                                                           "test"),
                 Engine::AssetError);
}

TEST(AbstractAnalyticsMediationAdsTest, MilestoneRule) {
    struct Case {
        int value, maximum;
        std::optional<std::set<int>> overrides;
        bool accepted;
    };
    // Without a list, a value must be a positive multiple of five up to the maximum: 0 and 7 are
    // refused, and so is 15 when the maximum is 10. With a list, membership alone decides: 5 is
    // refused when the list holds 1 and 3, and 40 is accepted although the maximum is 10.
    const Case cases[] = {
        {5, 10, std::nullopt, true},   {10, 10, std::nullopt, true}, {15, 10, std::nullopt, false},
        {7, 10, std::nullopt, false},  {0, 10, std::nullopt, false}, {3, 10, std::set<int>{1, 3}, true},
        {5, 10, std::set<int>{1, 3}, false}, {40, 10, std::set<int>{40}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tarvix::AbstractAnalyticsMediationAds::IsShouldNotify(c.value, c.maximum, c.overrides), c.accepted)
            << c.value << " of at most " << c.maximum;
}

// ---- counting adapters -------------------------------------------------------------------------

class RecordingAnalytics final : public Tarvix::IAnalytics {
public:
    struct Sent {
        std::string name;
        Tarvix::AnalyticsProperties params;
    };
    std::vector<Sent> sent;
    std::string ServiceName() const override { return "Recording"; }
    // The name arrives as a view, so it is copied into a string that can outlive the call. The
    // last argument is not recorded.
    void SendEvent(std::string_view name, const Tarvix::AnalyticsProperties& params, bool) override {
        sent.push_back({std::string(name), params});
    }
};

class CountingAdapterTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The source reads _now at each call, so Advance takes effect at once and a 60 s window is
        // tested without waiting.
        Engine::WallClock::SetSource([this] { return _now; });
    }
    void Advance(int seconds) { _now += std::chrono::seconds(seconds); }

    std::shared_ptr<RecordingAnalytics> service = std::make_shared<RecordingAnalytics>();
    // A fixed start, 50 times 365 days after the clock's epoch, so no result depends on the
    // machine's date.
    std::chrono::system_clock::time_point _now{std::chrono::hours(24 * 365 * 50)};
};

TEST_F(CountingAdapterTest, ANeededEventIsNotRepeatedWithinItsWindowForTheSameMediationPlacementAndCache) {
    struct Case {
        AdType type;
        int window;
    };
    for (const Case& c : {Case{AdType::Interstitial, 15}, Case{AdType::RewardedVideo, 60}}) {
        SCOPED_TRACE(Tarvix::AdTypeText(c.type));
        // The recorder is shared by both passes, while the adapter is new in each and so remembers
        // no earlier event.
        service->sent.clear();
        Tarvix::AnalyticsMediationAdsWithCounters adapter(service, c.type);
        const std::string name = c.type == AdType::Interstitial ? "ad_inter_needed" : "ad_reward_needed";
        adapter.AdNeeded(Action(c.type), true);                  // sent
        Advance(c.window - 1);
        adapter.AdNeeded(Action(c.type), true);                  // same within the window: dropped
        adapter.AdNeeded(Action(c.type, "store"), true);         // another placement: sent
        adapter.AdNeeded(Action(c.type, "store"), false);        // another cache state: sent
        adapter.AdNeeded(Action(c.type, "store", "IronSource"), false);  // another mediation: sent
        // Exactly one window after the last IronSource event, not a second more: an elapsed time
        // equal to the window is already enough to send again.
        Advance(c.window);
        adapter.AdNeeded(Action(c.type, "store", "IronSource"), false);  // the window has passed: sent
        // For interstitials the calls fall at 0 s, four times at 14 s, and at 29 s. Only the first
        // one at 14 s is dropped, which leaves five.
        ASSERT_EQ(service->sent.size(), 5u);
        for (const auto& sent : service->sent) EXPECT_EQ(sent.name, name);
        EXPECT_EQ(service->sent[0].params["ad_in_cache"], true);
        EXPECT_EQ(service->sent[0].params["placement"], "level_end");
        EXPECT_EQ(service->sent[2].params["ad_in_cache"], false);
        EXPECT_EQ(service->sent[3].params["med"], "IronSource");
    }
}

TEST_F(CountingAdapterTest, RetryCountsLoadFailuresAndNumberClosedAdsEachAfterItsEventIsSent) {
    Tarvix::AnalyticsMediationAdsWithCounters adapter(service, AdType::RewardedVideo);
    AdAction failed = Action(AdType::RewardedVideo);
    failed.errorCode = "204";
    failed.errorMessage = "no fill";
    // Each event carries the value from before its own increment: the failures send retry 0 and 1,
    // and the request after them sends 2. In the same way the close sends num 0 and the show that
    // follows sends 1.
    adapter.AdLoadFailed(failed);
    adapter.AdLoadFailed(failed);
    adapter.AdRequested(Action(AdType::RewardedVideo));
    adapter.AdClosed(Action(AdType::RewardedVideo));
    adapter.AdShow(Action(AdType::RewardedVideo));
    ASSERT_EQ(service->sent.size(), 5u);
    EXPECT_EQ(service->sent[0].name, "ad_reward_response_error");
    EXPECT_EQ(service->sent[0].params["retry"], 0);
    EXPECT_EQ(service->sent[0].params["errcode"], "204");
    EXPECT_EQ(service->sent[0].params["errtext"], "no fill");
    EXPECT_EQ(service->sent[1].params["retry"], 1);
    EXPECT_EQ(service->sent[2].name, "ad_reward_request");
    EXPECT_EQ(service->sent[2].params["retry"], 2);
    EXPECT_EQ(service->sent[3].name, "ad_reward_close");
    EXPECT_EQ(service->sent[3].params["num"], 0);
    EXPECT_EQ(service->sent[4].name, "ad_reward_show");
    EXPECT_EQ(service->sent[4].params["num"], 1);
}

TEST_F(CountingAdapterTest, BannersSendNoNeededTryShowShowFailedOrFullEventsAndReportVisibility) {
    Tarvix::AnalyticsMediationAdsWithCounters adapter(service, AdType::Banner);
    const AdAction banner = Action(AdType::Banner);
    adapter.AdNeeded(banner, true);
    adapter.AdTryShow(banner);
    adapter.AdShowFailed(banner);
    adapter.AdFullyWatched(banner);
    adapter.AdShow(banner);
    adapter.AdClosed(banner);
    // The first four calls must leave no trace. Show and close share one event name, and only the
    // visible flag tells them apart.
    ASSERT_EQ(service->sent.size(), 2u);
    EXPECT_EQ(service->sent[0].name, "ad_banner_visible");
    EXPECT_EQ(service->sent[0].params["visible"], true);
    EXPECT_EQ(service->sent[1].name, "ad_banner_visible");
    EXPECT_EQ(service->sent[1].params["visible"], false);
}

TEST_F(AnalyticsMediationAdsTest, VeltricsAndAppMetricaGetTheCountingEventsAndFirebaseTheImpressions) {
    StartAnalytics();
    // The start may write events of its own, and the counts below are exact.
    ClearSinks();
    AdAction impression = Action(AdType::Interstitial);
    impression.revenue = 0.25;
    impression.adFormatName = "INTER";
    impression.impressionParameters = {{"country", "DE"}};
    AdsHub()->AdImpressionReceived(impression);
    AdsHub()->MediationSucceeded("AppLovin", 1.5);
    for (const char* vendor : {"veltrics", "appmetrica"}) {
        SCOPED_TRACE(vendor);
        auto events = Events(vendor);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].name, "ad_inter_ilrd");
        EXPECT_EQ(events[0].params["country"], "DE");
        EXPECT_EQ(events[0].params["med"], "AppLovin");
        EXPECT_EQ(events[1].name, "med_sdk_init_success");
        EXPECT_EQ(events[1].params["time"], 1.5);
    }
    auto firebase = Events("firebase");
    // Both Firebase events come from the impression; the successful mediation start adds none
    // here, unlike for the two vendors above.
    ASSERT_EQ(firebase.size(), 2u);
    EXPECT_EQ(firebase[0].name, "ad_impression");
    EXPECT_EQ(firebase[1].name, "custom_ad_impression");
    EXPECT_EQ(firebase[0].params["value"], 0.25);
    EXPECT_EQ(firebase[0].params["currency"], "USD");
    EXPECT_EQ(firebase[0].params["ad_format"], "INTER");
    // Without this flag the loop would also pass when no revenue call was recorded at all.
    bool revenue = false;
    for (auto& line : Sink("appsflyer"))
        if (line["call"] == "AdRevenue.logAdRevenue") {
            revenue = true;
            // The ad names its mediation AppLovin; the revenue call must carry AppsFlyer's own
            // spelling.
            EXPECT_EQ(line["mediation"], "ApplovinMax");
            EXPECT_EQ(line["revenue"], 0.25);
        }
    EXPECT_TRUE(revenue);
}

}  // namespace
