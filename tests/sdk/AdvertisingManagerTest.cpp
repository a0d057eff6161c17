// The advertising manager's rules over two fake back ends (which back end serves a type, when a
// type is available, the lock multiset, the banner's lock during full-screen ads, the banner
// wish), its reports to the mediated-ads hub, and the facade's translation of the reports.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/advertising/AdvertisingManager.h"
#include "sdk/advertising/AdvertisingSettings.h"
#include "sdk/advertising/TarvixAdvertising.h"
#include "sdk/analytics/IAnalyticsMediationAdsService.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/Settings.h"
#include "sdk/core/Tarvix.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace {

using Tarvix::AdAction;
using Tarvix::AdActionKind;
using Tarvix::AdActionResultType;
using Tarvix::AdType;
using Tarvix::AdvertisingManager;

// Drives the advertising manager from both sides: tests call it or the static facade as a game
// would, and play the ad network through two fakes that store callbacks and change state on
// demand. Show merely keeps the callbacks, so an advertisement's life moves forward when the test
// calls Open and then Close. One test also binds a recording hub and feeds reports in through the
// reporter the manager gave the fake. Make has to run before a test touches the manager or the
// fakes; the last two tests skip it to see the facade with nothing bound.
class FakeBackend : public Tarvix::IAdsBackend {
public:
    explicit FakeBackend(AdType types) : types(types) {}
    AdType types;
    // A type with no entry counts as available, so a test writes down just what it wants refused:
    // available[Interstitial] = false leaves RewardedVideo available.
    std::map<AdType, bool> available;
    bool showing = false;  // a full-screen ad
    bool bannerShown = false;
    // Stays true once a banner was shown, even after Hide. The choice of the banner's back end
    // rests on this history, not on whether the banner is on screen now.
    bool hasShownBanner = false;
    std::vector<std::string> calls;
    // The callbacks of the latest Show; another Show replaces both. Open and Close run them
    // without clearing them, so a second Close would answer the same caller again.
    std::function<void()> before;
    Tarvix::AdResultAction after;
    // Filled through SetReporter. Calling an empty std::function throws, so a test may use it only
    // after Make has built and started the manager.
    Tarvix::AdActionReporter reporter;

    std::string MediationName() const override { return "Fake"; }
    void SetReporter(Tarvix::AdActionReporter r) override { reporter = std::move(r); }
    void Initialize() override {}
    bool IsInitialized() const override { return true; }
    void Tick() override {}
    // For Banner | Interstitial against Full this answers true, so the "none" expected for a
    // combination has to come from the manager's own check.
    bool SupportsType(AdType type) const override { return Tarvix::HasAny(types, type); }
    bool IsAvailable(AdType type, std::string_view) const override {
        auto found = available.find(type);
        return found == available.end() || found->second;
    }
    // The banner has its own flag because it can be on screen independently of a full-screen ad.
    // The other types share one flag, so showing an interstitial also reads as showing a rewarded
    // video.
    bool IsShowing(AdType type) const override { return type == AdType::Banner ? bannerShown : showing; }
    std::string PlacementFor(AdType) const override { return "p"; }
    bool HasShownBanner() const override { return hasShownBanner; }
    // Nothing appears yet and no callback runs here, which leaves the test free to check the state
    // between the request, the opening and the closing.
    void Show(AdType type, std::string placement, std::function<void()> b, Tarvix::AdResultAction a) override {
        calls.push_back("Show " + Tarvix::AdTypeText(type) + " " + placement);
        before = std::move(b);
        after = std::move(a);
    }
    void ShowBanner(std::string placement) override {
        calls.push_back("ShowBanner " + placement);
        bannerShown = hasShownBanner = true;
    }
    // Answers before returning, and an empty callback is skipped. Hiding a type other than the
    // banner leaves the showing flag as it was; that one changes in Open and Close.
    void Hide(AdType type, Tarvix::AdResultAction callback) override {
        calls.push_back("Hide " + Tarvix::AdTypeText(type));
        if (type == AdType::Banner) bannerShown = false;
        if (callback) callback(AdActionResultType::Success);
    }
    // The ad opens (the before-show step, then on screen), then closes with the result.
    void Open() {
        // Runs ahead of the flag, so a before-show step that asks IsShowing for the full-screen
        // type still gets false.
        if (before) before();
        showing = true;
    }
    void Close(AdActionResultType result) {
        // Cleared before the callback, so whatever the manager does on closing, such as bringing
        // the banner back, already sees no full-screen ad. With the order reversed it would still
        // find one showing.
        showing = false;
        if (after) after(result);
    }
};

// Turns each report it records into a short text, so a test can compare the whole list and notice
// a missing, extra or misplaced call. The methods with empty bodies leave no trace, so a call to
// them would not fail such a comparison.
class FakeHub : public Tarvix::IAnalyticsMediationAdsService {
public:
    std::vector<std::string> calls;
    int GetFullViewsCount(AdType) const override { return 0; }
    void AdRequested(const Tarvix::IMediationAdActionParams&) override { calls.push_back("requested"); }
    void AdLoaded(const Tarvix::IMediationAdActionParams&) override { calls.push_back("loaded"); }
    void AdLoadFailed(const Tarvix::IMediationAdActionParams&) override { calls.push_back("load failed"); }
    void AdNeeded(const Tarvix::IMediationAdActionParams&, bool inCache) override {
        calls.push_back(std::string("needed ") + (inCache ? "in cache" : "none"));
    }
    void AdTryShow(const Tarvix::IMediationAdActionParams&) override { calls.push_back("try show"); }
    void AdShow(const Tarvix::IMediationAdActionParams&) override { calls.push_back("show"); }
    void AdShowFailed(const Tarvix::IMediationAdActionParams&) override { calls.push_back("show failed"); }
    void AdFullyWatched(const Tarvix::IMediationAdActionParams&) override { calls.push_back("fully watched"); }
    void AdClosed(const Tarvix::IMediationAdActionParams&) override { calls.push_back("closed"); }
    void AdClicked(const Tarvix::IMediationAdActionParams&) override { calls.push_back("clicked"); }
    void AdImpressionReceived(const Tarvix::IMediationAdActionParams&) override { calls.push_back("impression"); }
    void MediationInitialized(const std::string&, const std::string&) override { calls.push_back("med init"); }
    void MediationSucceeded(const std::string&, double) override { calls.push_back("med success"); }
    void MediationFailed(const std::string&, const std::string&, const std::string&) override {}
    void CustomAdapterRequestStart(const Tarvix::IMediationAdActionParams&, const std::string&) override {}
    void CustomAdapterRequestSuccess(const Tarvix::IMediationAdActionParams&, const std::string&) override {}
    void CustomAdapterRequestFail(const Tarvix::IMediationAdActionParams&, const std::string&) override {}
    void CustomAdapterRequestTimeout(const Tarvix::IMediationAdActionParams&, const std::string&) override {}
};

class AdvertisingManagerTest : public Woolvane::Testing::GameTest {
protected:
    // AdType::None stands for a back end that is absent, passed to the manager as null. Each call
    // builds new fakes and a new manager, so a loop over cases carries no banner history or locks
    // from one case to the next.
    void Make(AdType mediationTypes, AdType crossPromoTypes) {
        mediation = mediationTypes == AdType::None ? nullptr : std::make_shared<FakeBackend>(mediationTypes);
        crossPromo = crossPromoTypes == AdType::None ? nullptr : std::make_shared<FakeBackend>(crossPromoTypes);
        // The fixture and the manager share the same fakes, so what a test sets on mediation or
        // crossPromo is what the manager reads.
        manager = std::make_shared<AdvertisingManager>(mediation, crossPromo);
        manager->Start();  // no runner bound: nothing keeps going on its own
    }
    std::shared_ptr<FakeBackend> mediation, crossPromo;
    std::shared_ptr<AdvertisingManager> manager;
};

// The two sets overlap in Banner alone, so that is the one type for which the manager must choose
// between back ends; each other type here has a single candidate.
const AdType Full = AdType::RewardedVideo | AdType::Interstitial | AdType::Banner;
const AdType Promo = AdType::InGameAds | AdType::Banner;

// Calls BackendFor directly, without showing anything. With Full and Promo the banner goes to
// cross-promotion while its hasShownBanner is false and to mediation once it is true; if mediation
// has no banners, it stays with cross-promotion even then.
TEST_F(AdvertisingManagerTest, EachTypeIsServedByItsBackEndAndTheBannerMovesToMediationAfterCrossPromoShowedIt) {
    struct Case {
        const char* name;
        AdType mediationTypes, crossPromoTypes, type;
        bool crossPromoShowedBanner;
        const char* expected;  // "mediation", "crosspromo" or "none"
    } cases[] = {
        {"rewarded", Full, Promo, AdType::RewardedVideo, false, "mediation"},
        {"interstitial", Full, Promo, AdType::Interstitial, false, "mediation"},
        {"in-game", Full, Promo, AdType::InGameAds, false, "crosspromo"},
        {"banner first", Full, Promo, AdType::Banner, false, "crosspromo"},
        {"banner after", Full, Promo, AdType::Banner, true, "mediation"},
        {"banner, mediation without banners", AdType::RewardedVideo, Promo, AdType::Banner, true, "crosspromo"},
        {"banner, no cross-promo banner", Full, AdType::InGameAds, AdType::Banner, false, "mediation"},
        {"rewarded without mediation", AdType::None, Promo, AdType::RewardedVideo, false, "none"},
        {"none", Full, Promo, AdType::None, false, "none"},
        {"a combination", Full, Promo, AdType::Banner | AdType::Interstitial, false, "none"},
    };
    for (const Case& c : cases) {
        Make(c.mediationTypes, c.crossPromoTypes);
        // Set after Make, which replaces the fakes, and skipped when the case has no
        // cross-promotion.
        if (crossPromo) crossPromo->hasShownBanner = c.crossPromoShowedBanner;
        Tarvix::IAdsBackend* backend = manager->BackendFor(c.type);
        const std::string got = !backend ? "none" : backend == mediation.get() ? "mediation" : "crosspromo";
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

// Takes the conditions one at a time and undoes each before the next, so every refusal has a
// single cause.
TEST_F(AdvertisingManagerTest, AvailabilityIsFalseWhileAFullScreenAdShowsWhileLockedAndWithoutABackEnd) {
    Make(Full, AdType::None);
    EXPECT_TRUE(manager->IsAdTypeAvailable(AdType::Interstitial, "int_win"));
    mediation->available[AdType::Interstitial] = false;
    EXPECT_FALSE(manager->IsAdTypeAvailable(AdType::Interstitial, "int_win")) << "the back end has none";
    mediation->available[AdType::Interstitial] = true;

    manager->LockAd(AdType::Interstitial, "tutorial");
    EXPECT_FALSE(manager->IsAdTypeAvailable(AdType::Interstitial, "int_win"));
    EXPECT_TRUE(manager->IsAdTypeAvailable(AdType::RewardedVideo, "step_back")) << "a lock is per type";
    manager->UnlockAd(AdType::Interstitial, "tutorial");
    EXPECT_TRUE(manager->IsAdTypeAvailable(AdType::Interstitial, "int_win"));

    // Sets the flag directly instead of going through Open, so no before-show step runs and no
    // lock is taken: the refusal comes from the showing ad alone. An ad of the same back end
    // blocks the other full-screen type too.
    mediation->showing = true;
    EXPECT_TRUE(manager->IsFullScreenAdShowing());
    EXPECT_FALSE(manager->IsAdTypeAvailable(AdType::RewardedVideo, "step_back"));
    mediation->showing = false;

    EXPECT_FALSE(manager->IsAdTypeAvailable(AdType::InGameAds, "x")) << "no cross-promotion back end";
    int answers = 0;
    // The callback must run inside this call, since the count is checked right after it and no
    // frames are run. A refused request still gets exactly one answer.
    manager->TryShowAdByModule(AdType::InGameAds, "x", [&](AdActionResultType r) {
        EXPECT_EQ(r, AdActionResultType::NotAvailable);
        ++answers;
    });
    EXPECT_EQ(answers, 1) << "refused at once";
}

// Two parties may lock for the same reason, so one unlock must not free the other's lock. From a,
// a, b, unlocking "a" leaves a, b; the type becomes available again only when the last reason is
// gone.
TEST_F(AdvertisingManagerTest, LockReasonsAreAMultisetAndUnlockingRemovesOneOccurrence) {
    Make(Full, Promo);
    LogCapture log;
    manager->LockAd(AdType::RewardedVideo, "a");
    manager->LockAd(AdType::RewardedVideo, "a");
    manager->LockAd(AdType::RewardedVideo, "b");
    EXPECT_EQ(manager->LockReasons(AdType::RewardedVideo), (std::vector<std::string>{"a", "a", "b"}));
    manager->UnlockAd(AdType::RewardedVideo, "a");
    manager->UnlockAd(AdType::RewardedVideo, "c");  // not held: nothing
    EXPECT_EQ(manager->LockReasons(AdType::RewardedVideo), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(manager->IsAdTypeAvailable(AdType::RewardedVideo, "step_back"));
    manager->UnlockAd(AdType::RewardedVideo, "a");
    manager->UnlockAd(AdType::RewardedVideo, "b");
    EXPECT_TRUE(manager->IsAdTypeAvailable(AdType::RewardedVideo, "step_back"));
}

// Follows the banner through a whole full-screen ad, then repeats with the banner hidden. The wish
// and the lock are separate: the lock hides the banner for a while, and the wish decides whether
// it returns.
TEST_F(AdvertisingManagerTest, AFullScreenAdLocksTheShowingBannerUntilItClosesAndTheWishBringsTheBannerBack) {
    Make(Full, Promo);
    manager->TryShowAdByModule(AdType::Banner, "gameplay", {});
    EXPECT_TRUE(manager->IsBannerWanted());
    ASSERT_TRUE(crossPromo->bannerShown) << "cross-promotion shows the first banner";

    // Collected in a list rather than a single value, so a second answer for the same ad would
    // fail the comparison.
    std::vector<AdActionResultType> results;
    manager->TryShowAdByModule(AdType::RewardedVideo, "step_back", [&](AdActionResultType r) { results.push_back(r); });
    mediation->Open();
    EXPECT_EQ(manager->LockReasons(AdType::Banner), (std::vector<std::string>{"FullScreenAdsShowing"}));
    EXPECT_FALSE(manager->IsBannerShowing()) << "hidden while the video shows";
    // Closing with Skip must release the banner's lock as well, otherwise a skipped video would
    // keep the banner away.
    mediation->Close(AdActionResultType::Skip);
    EXPECT_TRUE(manager->LockReasons(AdType::Banner).empty());
    EXPECT_EQ(results, (std::vector<AdActionResultType>{AdActionResultType::Skip}));
    // Cross-promotion's hasShownBanner became true with the first banner, so choosing the back end
    // anew on return gives mediation.
    EXPECT_TRUE(mediation->bannerShown) << "back, now from mediation";

    // Without a banner on screen no lock is taken; hiding clears the wish.
    manager->TryHideAdByModule(AdType::Banner, {});
    EXPECT_FALSE(manager->IsBannerWanted());
    EXPECT_FALSE(manager->IsBannerShowing());
    manager->TryShowAdByModule(AdType::Interstitial, "int_win", {});
    mediation->Open();
    EXPECT_TRUE(manager->LockReasons(AdType::Banner).empty());
    mediation->Close(AdActionResultType::Success);
    EXPECT_FALSE(manager->IsBannerShowing());
}

// Pushes reports in at the back end's end and watches both outputs: the hub, which hears every
// kind in the table, and the facade, which raises events for some of them.
TEST_F(AdvertisingManagerTest, EveryReportReachesTheBoundHubAndRaisesTheFacadesEventByTheTable) {
    Make(Full, Promo);
    auto hub = std::make_shared<FakeHub>();
    Tarvix::Tarvix::ServiceLocator().Bind<Tarvix::IAnalyticsMediationAdsService>().FromInstance(hub);
    Tarvix::Tarvix::ServiceLocator().Bind<Tarvix::IAdvertisingManager>().FromInstance(manager);
    Tarvix::TarvixAdvertising::Create();
    // One list for all the listeners, so a report that raises the wrong event, or two events,
    // fails as surely as one that raises none.
    std::vector<std::string> events;
    auto name = [](AdType t) { return Tarvix::AdTypeText(t); };
    auto loadedListener = Tarvix::TarvixAdvertising::OnAdLoaded.Subscribe([&](AdType t) { events.push_back("loaded " + name(t)); });
    auto tryShowListener = Tarvix::TarvixAdvertising::OnAdTryShow.Subscribe([&](AdType t) { events.push_back("try show " + name(t)); });
    auto openedListener = Tarvix::TarvixAdvertising::OnAdOpened.Subscribe([&](AdType t) { events.push_back("opened " + name(t)); });
    auto showFailedListener = Tarvix::TarvixAdvertising::OnAdShowFailed.Subscribe([&](AdType t) { events.push_back("show failed " + name(t)); });
    auto closedListener = Tarvix::TarvixAdvertising::OnAdClosed.Subscribe([&](AdType t) { events.push_back("closed " + name(t)); });
    auto clickedListener = Tarvix::TarvixAdvertising::OnAdClicked.Subscribe([&](AdType t) { events.push_back("clicked " + name(t)); });
    auto rewardedListener = Tarvix::TarvixAdvertising::OnRewardedVideoAdRewarded.Subscribe([&] { events.push_back("rewarded"); });

    // The result matters for Closed: Success and Skip raise the facade's event, while Error,
    // NoInternet, NotAvailable and Unknown reach the hub alone. The type matters for FullyWatched:
    // a rewarded video raises the reward, an interstitial raises nothing.
    struct Case {
        AdActionKind kind;
        AdType type;
        AdActionResultType result;
        const char* hubCall;
        const char* event;  // "" for none
    } cases[] = {
        {AdActionKind::Requested, AdType::Interstitial, AdActionResultType::Success, "requested", ""},
        {AdActionKind::Loaded, AdType::Interstitial, AdActionResultType::Success, "loaded", "loaded Interstitial"},
        {AdActionKind::LoadFailed, AdType::Interstitial, AdActionResultType::Error, "load failed", ""},
        {AdActionKind::TryShow, AdType::RewardedVideo, AdActionResultType::Success, "try show", "try show RewardedVideo"},
        {AdActionKind::Opened, AdType::RewardedVideo, AdActionResultType::Success, "show", "opened RewardedVideo"},
        {AdActionKind::ShowFailed, AdType::RewardedVideo, AdActionResultType::Error, "show failed",
         "show failed RewardedVideo"},
        {AdActionKind::FullyWatched, AdType::RewardedVideo, AdActionResultType::Success, "fully watched", "rewarded"},
        {AdActionKind::FullyWatched, AdType::Interstitial, AdActionResultType::Success, "fully watched", ""},
        {AdActionKind::Closed, AdType::RewardedVideo, AdActionResultType::Skip, "closed", "closed RewardedVideo"},
        {AdActionKind::Closed, AdType::Interstitial, AdActionResultType::Success, "closed", "closed Interstitial"},
        {AdActionKind::Closed, AdType::Interstitial, AdActionResultType::Error, "closed", ""},
        {AdActionKind::Closed, AdType::Interstitial, AdActionResultType::NoInternet, "closed", ""},
        {AdActionKind::Closed, AdType::Interstitial, AdActionResultType::NotAvailable, "closed", ""},
        {AdActionKind::Closed, AdType::Interstitial, AdActionResultType::Unknown, "closed", ""},
        {AdActionKind::Clicked, AdType::Banner, AdActionResultType::Success, "clicked", "clicked Banner"},
    };
    for (const Case& c : cases) {
        hub->calls.clear();
        events.clear();
        AdAction action;
        action.type = c.type;
        action.result = c.result;
        // This is the function the manager installed, so the report takes the same way as one from
        // a real back end.
        mediation->reporter(c.kind, action);
        EXPECT_EQ(hub->calls, (std::vector<std::string>{c.hubCall})) << c.hubCall;
        // An empty expected text becomes an empty list, not a list holding "", so those rows
        // demand that no event came at all.
        EXPECT_EQ(events, std::string(c.event).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.event})
            << c.hubCall << " " << Tarvix::ToString(c.result);
    }

    // Disposed, the facade hears nothing more.
    Tarvix::TarvixAdvertising::Dispose();
    events.clear();
    AdAction closed;
    closed.type = AdType::Interstitial;
    closed.result = AdActionResultType::Success;
    // The same report raised "closed Interstitial" in the table and the listeners are still
    // subscribed, so the silence is due to Dispose.
    mediation->reporter(AdActionKind::Closed, closed);
    EXPECT_TRUE(events.empty());
}

// Asking is harmless without a manager, but showing is an error. The empty log is checked before
// the show, which writes the line expected at the end. The show callback never runs, so a caller
// must not count on an answer here.
TEST_F(AdvertisingManagerTest, WithoutAManagerTheFacadeIsUnavailableQuietlyAndShowingLogsTheError) {
    LogCapture log;
    EXPECT_FALSE(Tarvix::TarvixAdvertising::IsAdAvailable(AdType::RewardedVideo, "step_back"));
    EXPECT_FALSE(Tarvix::TarvixAdvertising::RewardPlacement().has_value());
    EXPECT_TRUE(log.Lines().empty());
    int answers = 0;
    Tarvix::TarvixAdvertising::ShowRewardVideo("step_back", [&](AdActionResultType) { ++answers; });
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Advertising not initialised."}));
}

TEST_F(AdvertisingManagerTest, TheLoadingStatusSetsAndClearsTheTypesBitsWithoutAManager) {
    Tarvix::AdvertisingSettings& settings = Tarvix::Settings::Instance().Advertising();
    // A known starting mask keeps the numbers below independent of the default settings.
    settings._activeLoadingAdModules = Tarvix::AdvertisingSettings::AllAdModules;
    Tarvix::TarvixAdvertising::SetAdLoadingStatus(AdType::Interstitial, false);
    // The full mask is 15 and the interstitial bit is 2, so clearing it gives 15 - 2 = 13 and the
    // other types keep their bits. Setting it again gives 13 + 2 = 15.
    EXPECT_EQ(settings._activeLoadingAdModules, 13);
    EXPECT_FALSE(settings.CanBeLoaded(AdType::Interstitial));
    EXPECT_TRUE(settings.CanBeLoaded(AdType::RewardedVideo));
    Tarvix::TarvixAdvertising::SetAdLoadingStatus(AdType::Interstitial, true);
    EXPECT_EQ(settings._activeLoadingAdModules, 15);
}

}  // namespace
