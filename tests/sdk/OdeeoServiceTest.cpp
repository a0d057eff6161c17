// The audio-ad service and its analytics over the SDK stand-in: start-up and its retry, the icon
// ad after two interstitials, the counter and the playing flag, what happens before start-up, and
// the audio-ad events with their ad numbers.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/AppMessages.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "platform/consent/ConsentPlatform.h"
#include "platform/odeeo/OdeeoSdk.h"
#include "sdk/audioads/IOdeeoIconAnchorReference.h"
#include "sdk/audioads/OdeeoAnalytics.h"
#include "sdk/audioads/OdeeoService.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"
#include "sdk/privacy/IConsentManager.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "support/RecordingVeltrics.h"

namespace Woolvane {
namespace {

using Testing::RecordingVeltrics;
constexpr const char* TestKey = "0f0e0d0c-aaaa-bbbb-cccc-123456789abc";
constexpr const char* TestPlacement = "123456789";

// Hands out whatever anchor the test has set, null until then, and does not own it.
class FixedAnchor : public IOdeeoIconAnchorReference {
public:
    OdeeoIconAnchor* IconAnchor() const override { return anchor; }
    OdeeoIconAnchor* anchor = nullptr;
};

// Builds the service and its analytics afresh for each test, leaving the SDK itself unstarted so
// that tests can script it or act before start-up.
class OdeeoServiceTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Bound before the components exist, so that the events of start-up are recorded too.
        veltrics = RecordingVeltrics::Bind();
        auto* object = Engine::GameObject::Create("OdeeoService");
        service = object->AddComponent<OdeeoService>();
        OdeeoSettings settings;
        settings.AppKey = Tarvix::SecretSetting(TestKey);
        settings.PlacementInterIcon = Tarvix::SecretSetting(TestPlacement);
        service->SetSettings(settings);
        analytics = object->AddComponent<OdeeoAnalytics>();
        anchor.anchor = Engine::GameObject::Create("IconAnchor")->AddComponent<OdeeoIconAnchor>();
        // Registered as a plain pointer to a member of the fixture, which therefore has to live as
        // long as the service may ask for the anchor.
        ServiceLocator::Register<IOdeeoIconAnchorReference>(&anchor);
        // Comes last, once the settings and the anchor are in place. Initialize is left to the
        // test.
        service->Load();
    }

    // Replaces the whole script, so a second call does not add to the first. The temporary stream
    // closes at the end of its statement, so the file is complete when this returns.
    void Script(const nlohmann::json& script) {
        std::filesystem::create_directories(_dir / "platform");
        std::ofstream(_dir / "platform/odeeo.json") << script.dump();
    }
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) Engine::FrameLoop::RunFrame();
    }
    // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame instead of cutting
    // off, so 2.5 seconds gives 150 frames.
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }
    static void Interstitial() { MessageExt::DispatchMessage(nullptr, AppMessages::MessageVideoAdsShownInterstitialSuccessfully{}); }

    // Reads the record anew on each call, one JSON object to a line, and keeps the lines for the
    // given call in order. A file that was never written gives an empty list, so "nothing was
    // called" needs no special case.
    std::vector<nlohmann::json> Sink(const std::string& call, const std::string& vendor = "odeeo") const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(_dir / ("sinks/" + vendor + ".jsonl"));
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line);
            if (json["call"] == call) lines.push_back(json);
        }
        return lines;
    }
    // The raw text, unparsed, so that a search covers keys and values of every recorded call.
    std::string SinkText() const {
        std::ifstream in(_dir / "sinks/odeeo.jsonl");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Keeps the parameters in the order they were sent, so that comparing dump() texts checks the
    // order as well as the values.
    std::vector<nlohmann::ordered_json> Sent(const std::string& name) const {
        std::vector<nlohmann::ordered_json> out;
        for (const auto& s : veltrics->sent)
            if (s.name == name) out.push_back(s.params);
        return out;
    }
    // Starts the SDK and lets the icon ad be created, linked and subscribed.
    void Start() {
        service->Initialize();
        RunSeconds(1.2f);  // the icon ad loads for a second
        ASSERT_TRUE(service->IsInitialized());
        ASSERT_TRUE(Platform::Odeeo::AdManager::IsPlacementExist(TestPlacement));
    }

    std::shared_ptr<RecordingVeltrics> veltrics;
    OdeeoService* service = nullptr;
    OdeeoAnalytics* analytics = nullptr;
    FixedAnchor anchor;
};

TEST_F(OdeeoServiceTest, TheIconAdShowsOnlyAfterTwoInterstitialsAndTheCountRestartsWhenItShows) {
    Script({{"ad_seconds", 2}});
    Start();
    EXPECT_EQ(Sink("LinkToIconAnchor").at(0)["anchor"], "IconAnchor");

    Interstitial();
    service->TryShowIconAd();
    // Gives the show time to reach the record. Without these frames the empty result below would
    // prove little.
    RunFrames(2);
    EXPECT_TRUE(Sink("ShowAd").empty());

    Interstitial();
    service->TryShowIconAd();
    RunFrames(2);
    EXPECT_EQ(Sink("ShowAd").size(), 1u);
    EXPECT_TRUE(service->IsAnyAdPlaying());
    // Showing the ad, not the interstitial, sets the count back from 2 to 0.
    EXPECT_EQ(service->InterstitialCounter(), 0);

    Interstitial();  // while the audio ad plays: not counted
    EXPECT_EQ(service->InterstitialCounter(), 0);
    service->TryShowIconAd();  // playing: nothing
    // Longer than the scripted ad of two seconds, so the ad has closed by itself.
    RunSeconds(2.5f);
    EXPECT_FALSE(service->IsAnyAdPlaying());
    EXPECT_EQ(Sink("ShowAd").size(), 1u);

    // Two fresh interstitials are needed after the ad, as before the first one.
    Interstitial();
    Interstitial();
    service->TryShowIconAd();
    RunFrames(2);
    EXPECT_EQ(Sink("ShowAd").size(), 2u);
}

TEST_F(OdeeoServiceTest, AFailedStartIsTriedAgainEveryTenSecondsAndReportedEachTime) {
    // Two failures, then success: tries at about 0, 10 and 20 seconds. The 25 seconds run below
    // take in the third, and a fourth would be due only at 30.
    Script({{"init_failures", 2}, {"init_error", {{"code", 7}, {"message", "offline"}}}});
    service->Initialize();
    RunSeconds(25.f);
    const auto calls = Sink("Initialize");
    ASSERT_EQ(calls.size(), 3u);
    // The tolerance of 0.1 seconds is six frames at 60 a second.
    EXPECT_NEAR(calls[1]["time"].get<double>() - calls[0]["time"].get<double>(), 10.0, 0.1);
    EXPECT_NEAR(calls[2]["time"].get<double>() - calls[1]["time"].get<double>(), 10.0, 0.1);
    EXPECT_TRUE(service->IsInitialized());

    // Sent once for the whole start, however many tries it takes, while each failed try sends its
    // own error event.
    EXPECT_EQ(Sent("ad_audioads_init").size(), 1u);
    const auto errors = Sent("ad_audioads_init_error");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].dump(), (nlohmann::ordered_json{{"med", "Odeeo"}, {"errcode", 7}, {"errtext", "offline"}}.dump()));
    EXPECT_EQ(Sent("ad_audioads_init_success").size(), 1u);
    EXPECT_EQ(Sent("ad_audioads_init")[0].dump(),
              (nlohmann::ordered_json{{"med", "Odeeo"}, {"version", "v3.2.3+22-2592235-release"}}.dump()));
}

TEST_F(OdeeoServiceTest, BeforeStartUpNothingIsShownHiddenOrForwarded) {
    Interstitial();
    Interstitial();
    service->TryShowIconAd();
    service->DebugForceShowIconAd();
    service->TryHideIconAd();
    service->OnApplicationPause(true);
    EXPECT_TRUE(Sink("ShowAd").empty());
    EXPECT_TRUE(Sink("RemoveAd").empty());
    EXPECT_TRUE(Sink("OnApplicationPause").empty());

    // The calls made too early must also leave the service able to start and show as usual.
    Start();
    service->OnApplicationPause(true);
    EXPECT_EQ(Sink("OnApplicationPause").size(), 1u);
    service->DebugForceShowIconAd();  // no counter needed, no try-show event
    RunFrames(2);
    EXPECT_EQ(Sink("ShowAd").size(), 1u);
    // The forced show goes round both the counter and the try-show report.
    EXPECT_TRUE(Sent("ad_audioads_try_show").empty());
    service->TryHideIconAd();
    RunFrames(2);
    EXPECT_EQ(Sink("RemoveAd").size(), 1u);
    // Hiding the ad clears the playing flag, without waiting for the ad to run out.
    EXPECT_FALSE(service->IsAnyAdPlaying());
}

// A consent manager whose platform status the test sets.
class FixedConsentManager : public Tarvix::IConsentManager {
public:
    using Status = Platform::Consent::ConsentStatus;
    Status status = Status::Unknown;

    // Returned by reference, so a test can raise the very event that the service subscribed to.
    Engine::Event<>& OnConsentStatusUpdate() override { return statusUpdate; }
    Engine::Event<>& OnConsentFormShowed() override { return other; }
    // The form events share one object, which the tests never raise.
    Engine::Event<>& OnConsentFormClosed() override { return other; }
    std::string PluginVersion() const override { return "test"; }
    bool IsUserConsentRequired() const override { return status == Status::Required; }
    bool IsUserConsentMutable() const override { return status == Status::Required || status == Status::Obtained; }
    bool IsConsentFormAvailable() const override { return false; }
    // Only NotRequired counts as given. Obtained does not, which is what the "obtained" case below
    // relies on.
    bool IsConsentGiven() const override { return status == Status::NotRequired; }
    Engine::Routine Initialize() override { co_return; }
    Engine::Routine LoadConsentForm() override { co_return; }
    Engine::Routine ShowInitialConsentForm() override { co_return; }
    void TryShowUpdateConsentForm() override {}
    void ResetConsentStatus() override {}

    Engine::Event<> statusUpdate, other;
};

TEST_F(OdeeoServiceTest, ConsentIsGivenOnlyOnceThePlatformKnowsThatNoneIsNeeded) {
    using Status = FixedConsentManager::Status;
    struct Case {
        const char* name;
        std::optional<Status> status;  // none: no consent manager
        bool consent;
    };
    const Case cases[] = {
        {"no consent manager", std::nullopt, false}, {"status unknown", Status::Unknown, false},
        {"not required", Status::NotRequired, true}, {"required", Status::Required, false},
        {"obtained", Status::Obtained, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh service. The framework has already called SetUp and will call
        // TearDown at the end, so tearing down first keeps the pairs matched.
        TearDown();
        // Removes the calls recorded in the last round, or the count of one below would grow with
        // each case.
        std::filesystem::remove_all(_dir / "sinks");
        SetUp();
        if (c.status) {
            auto manager = std::make_shared<FixedConsentManager>();
            manager->status = *c.status;
            // Bound before Start, because the consent is sent during start-up. In the first case
            // nothing is bound, and consent must then be false.
            Tarvix::Tarvix::ServiceLocator().Bind<Tarvix::IConsentManager>().FromInstance(manager);
        }
        Start();
        ASSERT_EQ(Sink("SetGdprConsent").size(), 1u);
        EXPECT_EQ(Sink("SetGdprConsent").at(0)["value"], c.consent);
        // These two are sent as false whatever the consent status is.
        EXPECT_EQ(Sink("SetDoNotSell").at(0)["value"], false);
        EXPECT_EQ(Sink("SetIsChildDirected").at(0)["value"], false);
    }
    EXPECT_EQ(Sink("SetLogLevel").at(0)["level"], "Info");
}

TEST_F(OdeeoServiceTest, AConsentStatusLearnedLaterSendsThePrivacyDataAgain) {
    auto manager = std::make_shared<FixedConsentManager>();
    Tarvix::Tarvix::ServiceLocator().Bind<Tarvix::IConsentManager>().FromInstance(manager);
    Start();
    // The status is changed before the event is raised, since the event carries no value and the
    // new status has to be read from the manager.
    manager->status = FixedConsentManager::Status::NotRequired;
    manager->statusUpdate.Invoke();
    const auto sent = Sink("SetGdprConsent");
    // Two records, one from start-up and one from the update: the privacy data is sent again in
    // full, not only at the start.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["value"], false) << "unknown at start-up";
    EXPECT_EQ(sent[1]["value"], true);
}

TEST_F(OdeeoServiceTest, WithoutThePlacementNoShowIsFollowedAndTheCounterIsNeverReset) {
    Script({{"placement_exists", false}});
    // Start() is not used here because it asserts that the placement exists.
    service->Initialize();
    RunFrames(10);
    Interstitial();
    Interstitial();
    service->TryShowIconAd();
    RunFrames(3);
    EXPECT_FALSE(service->IsAnyAdPlaying());
    // Both interstitials stay counted, because only a show that really happens resets the counter.
    EXPECT_EQ(service->InterstitialCounter(), 2);
}

TEST_F(OdeeoServiceTest, AdEventsCarryTheAdNumberWhichEachCloseRaises) {
    Script({{"ad_seconds", 1}, {"click", true}, {"ecpm", 2.5}, {"impression", {{"payable_amount", 0.01}, {"country", "DE"}}}});
    Start();
    for (int show = 0; show < 2; ++show) {
        Interstitial();
        Interstitial();
        service->TryShowIconAd();
        // Outlasts the one-second ad, so it has closed before the next round. Interstitials during
        // playback would not be counted.
        RunSeconds(1.5f);
    }
    // The availability event comes once, at loading, while the five events from try_show to close
    // repeat for each show.
    const std::vector<std::string> expected = {
        "ad_audioads_init", "ad_audioads_init_success", "ad_audioads_avail_changed",
        "ad_audioads_try_show", "ad_audioads_show", "ad_audioads_ilrd", "ad_audioads_click", "ad_audioads_close",
        "ad_audioads_try_show", "ad_audioads_show", "ad_audioads_ilrd", "ad_audioads_click", "ad_audioads_close"};
    EXPECT_EQ(veltrics->Names(), expected);
    using J = nlohmann::ordered_json;
    EXPECT_EQ(Sent("ad_audioads_avail_changed")[0].dump(), (J{{"med", "Odeeo"}, {"status", true}, {"eCPM", 2.5}}.dump()));
    EXPECT_EQ(Sent("ad_audioads_try_show")[0].dump(),
              (J{{"med", "Odeeo"}, {"num", 1}, {"placement", ""}, {"ad_type", "AudioIconAd"}}.dump()));
    EXPECT_EQ(Sent("ad_audioads_ilrd")[0].dump(), (J{{"med", "Odeeo"}, {"num", 1}, {"placement", ""}, {"revenue", 0.01},
                                                      {"country", "DE"}, {"ad_type", "AudioIconAd"}}
                                                        .dump()));
    // The close still carries number 1. The number goes up after that, so the second show reports
    // 2.
    EXPECT_EQ(Sent("ad_audioads_close")[0].dump(),
              (J{{"med", "Odeeo"}, {"num", 1}, {"placement", ""}, {"ad_type", "AudioIconAd"}, {"reason", "Completed"}}.dump()));
    // Each impression's revenue also reaches the attribution service's connector and Firebase.
    const auto revenue = Sink("AdRevenue.logAdRevenue", "appsflyer");
    ASSERT_EQ(revenue.size(), 2u);
    EXPECT_EQ(revenue[0]["network"], "Odeeo");
    EXPECT_EQ(revenue[0]["revenue"], 0.01);
    EXPECT_EQ(revenue[0]["currency"], "USD");
    const auto firebase = Sink("Analytics.LogEvent", "firebase");
    // Two Firebase events for each of the two impressions, ad_impression followed by
    // custom_ad_impression.
    ASSERT_EQ(firebase.size(), 4u);
    EXPECT_EQ(firebase[0]["event"], "ad_impression");
    EXPECT_EQ(firebase[1]["event"], "custom_ad_impression");
    EXPECT_EQ(firebase[1]["params"], (nlohmann::json{{"ad_platform", "Odeeo"}, {"ad_source", "Odeeo"},
                                                     {"ad_unit_name", "AudioIconAd"}, {"ad_format", "AudioIconAd"},
                                                     {"currency", "USD"}, {"value", 0.01}}));
    EXPECT_EQ(Sent("ad_audioads_show")[1]["num"], 2);
    // Starts at 1 and goes up with each of the two closes, giving 3.
    EXPECT_EQ(analytics->AdCounter(), 3);
}

TEST_F(OdeeoServiceTest, AFailedShowIsReportedAndClearsThePlayingFlag) {
    Script({{"show", "fail"}, {"show_error", {{"reason", "NoAd"}, {"description", "nothing to play"}}}});
    Start();
    Interstitial();
    Interstitial();
    service->TryShowIconAd();
    RunFrames(2);
    // If the flag stayed set after a failure, the service would take an ad to be playing and
    // ignore later shows.
    EXPECT_FALSE(service->IsAnyAdPlaying());
    ASSERT_EQ(Sent("ad_audioads_show_error").size(), 1u);
    EXPECT_EQ(Sent("ad_audioads_show_error")[0].dump(),
              (nlohmann::ordered_json{{"med", "Odeeo"}, {"num", 1}, {"errcode", "NoAd"}, {"errtext", "nothing to play"},
                                      {"placement", ""}, {"ad_type", "AudioIconAd"}}
                   .dump()));
}

TEST_F(OdeeoServiceTest, TheKeyAndThePlacementNeverReachTheRecordOrTheLog) {
    // Starts capturing before the SDK does, so that lines logged during start-up are searched too.
    LogCapture log;
    Start();
    Interstitial();
    Interstitial();
    service->TryShowIconAd();
    RunFrames(3);
    // Makes sure there is something to search, since an empty record would pass the checks below
    // without proving anything.
    EXPECT_FALSE(Sink("ShowAd").empty());
    const std::string record = SinkText();
    EXPECT_EQ(record.find(TestKey), std::string::npos);
    EXPECT_EQ(record.find(TestPlacement), std::string::npos);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(TestKey), std::string::npos);
        EXPECT_EQ(line.text.find(TestPlacement), std::string::npos);
    }
}

TEST_F(OdeeoServiceTest, AdCallbacksAfterTheAnalyticsComponentWentDoNothing) {
    Script({{"ad_seconds", 1}});
    Start();
    // Removes the analytics component alone. The service on the same object goes on running ads.
    Engine::GameObject::Destroy(analytics);
    // Forgets the start-up events, so that anything found at the end was sent after the component
    // had gone.
    veltrics->sent.clear();
    Interstitial();
    Interstitial();
    service->TryShowIconAd();
    RunSeconds(1.5f);
    // The ad did run to its close, so its callbacks were raised and the empty list below means
    // that nobody turned them into events.
    EXPECT_EQ(Sink("Close").size(), 1u);
    EXPECT_TRUE(veltrics->sent.empty());
}

TEST_F(OdeeoServiceTest, AfterUnloadInterstitialsAndTheSdkStartAreIgnored) {
    service->UnLoad();
    Interstitial();
    EXPECT_EQ(service->InterstitialCounter(), 0);
    // Starting after the unload has no effect, although the settings with the key are still there.
    service->Initialize();
    RunFrames(5);
    EXPECT_FALSE(service->IsInitialized());
}

TEST_F(OdeeoServiceTest, AnObjectDestroyedBeforeItsUnloadLeavesNoSubscriberBehind) {
    Start();
    // Destroys the object with both components on it, without UnLoad. Their subscriptions to the
    // SDK's static events have to end all the same.
    Engine::GameObject::Destroy(service->GetGameObject());
    EXPECT_EQ(Platform::Odeeo::OdeeoSdk::OnInitializationFinished().Count(), 0u);
    EXPECT_EQ(Platform::Odeeo::OdeeoSdk::OnInitializationFailed().Count(), 0u);
    EXPECT_EQ(Platform::Odeeo::AdManager::AdUnitCallbacks(TestPlacement).OnShow.Count(), 0u);  // the analytics' end with it
    // No check follows: a subscription left behind would call into the destroyed service here.
    Interstitial();
}

TEST_F(OdeeoServiceTest, WithoutAKeyTheSdkIsNotStarted) {
    LogCapture log;
    // Default settings hold no key and replace the ones given in SetUp.
    service->SetSettings(OdeeoSettings{});
    service->Initialize();
    RunFrames(5);
    // The missing key is noticed before the SDK is called, so not even a failed start is recorded.
    EXPECT_TRUE(Sink("Initialize").empty());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Odeeo", "no application key"}));
}

}  // namespace
}  // namespace Woolvane
