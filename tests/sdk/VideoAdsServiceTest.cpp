// The video-ad service over a fake advertising manager behind the real facade: the interstitial's
// refusals in their order and its 30 s pacing, the rewarded flow (reward, skip, failure, a reward
// within the grace after the close, skip-ads), every terminal result ending a wait, the wait's
// safety limit, overlapping requests, what a close tells AppMetrica, the bus and the audio, and a
// service that goes while its requests wait.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/AppMessages.h"
#include "framework/IMessageHandler.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/services/OptionalServices.h"
#include "framework/services/ILoadingPopup.h"
#include "sdk/VideoAdsService.h"
#include "sdk/advertising/TarvixAdvertising.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace {

using Tarvix::AdAction;
using Tarvix::AdActionResultType;
using Tarvix::AdType;
using Woolvane::InterAdsAns;
using Woolvane::RewardAdsAns;
using Woolvane::VideoAdsService;

// Shows nothing by itself: it records each request, and an ad's outcome comes when the test sends
// it. There are two ways back to the service, the manager's events through Raise and the callback
// of a single show through Answer.
class FakeManager : public Tarvix::IAdvertisingManager {
public:
    std::map<AdType, bool> available{{AdType::RewardedVideo, true}, {AdType::Interstitial, true}};
    // Counted in a const method, hence mutable. It tells whether a refusal came before or after
    // availability was asked.
    mutable int availabilityQueries = 0;
    struct Shown {
        AdType type;
        std::string placement;
        Tarvix::AdResultAction callback;
    };
    std::vector<Shown> shows;
    std::map<AdType, std::string> placements;

    bool IsInitialized() const override { return true; }
    bool IsFullScreenAdShowing() const override { return false; }
    bool IsBannerShowing() const override { return false; }
    Engine::Routine Initialize() override { co_return; }
    bool IsAdTypeAvailable(AdType type, std::string_view) const override {
        ++availabilityQueries;
        // A type that is not in the map counts as unavailable.
        auto found = available.find(type);
        return found != available.end() && found->second;
    }
    std::string GetPlacementForAdType(AdType type) const override {
        auto found = placements.find(type);
        return found != placements.end() ? found->second : std::string();
    }
    void TryShowAdByModule(AdType type, std::string placement, Tarvix::AdResultAction callback) override {
        // Copied into the map before the text is moved into the record below; the other way round
        // the map would get a moved-from string. The placement stays after the ad has closed, so
        // it can still be asked for then.
        placements[type] = placement;
        shows.push_back({type, std::move(placement), std::move(callback)});
    }
    void TryHideAdByModule(AdType, Tarvix::AdResultAction) override {}
    void LockAd(AdType, std::string) override {}
    void UnlockAd(AdType, std::string_view) override {}
    void ValidateIntegration() override {}

    void Raise(Engine::Event<const Tarvix::IAdActionParams&>& event, AdType type, AdActionResultType result) {
        // The action lives for this call alone, so a listener has to copy what it wants to keep.
        AdAction action;
        action.type = type;
        action.result = result;
        event(action);
    }
    // The last show's result callback.
    void Answer(AdActionResultType result) { shows.back().callback(result); }
};

// Records the two completion events and inherits the rest from the class that stands in when there
// is no AppMetrica.
class FakeCustomEvents : public Woolvane::NoAppMetricaCustomEvents {
public:
    std::vector<std::string> sent;
    void AdsCompletedInterstitial(const std::string& place) override { sent.push_back("complete_show_interstitial " + place); }
    void AdsCompletedRewarded(const std::string& place) override { sent.push_back("complete_show_rewarded " + place); }
};

// The count is the number of requests still open: each Show(true) adds one and each Show(false)
// takes one away, so 0 means balanced. The number of shows only grows and tells whether the popup
// came up at all.
class CountingPopup : public Woolvane::ILoadingPopup {
public:
    int count = 0, shows = 0;
    void Show(bool status, SubContentType) override {
        count += status ? 1 : -1;
        if (status) ++shows;
    }
};

class ShownCounter : public Woolvane::IMessageHandler<Woolvane::AppMessages::MessageVideoAdsShownInterstitialSuccessfully> {
public:
    int count = 0;
    void Handle(const Woolvane::AppMessages::MessageVideoAdsShownInterstitialSuccessfully&) override { ++count; }
};

class VideoAdsServiceTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Wall time is the test's own and moves by Advance alone, so running frames does not use
        // up the pacing interval.
        Engine::WallClock::SetSource([this] { return now; });
        manager = std::make_shared<FakeManager>();
        // Built from the inside out: the fake manager is bound before the facade is created, and
        // the popup, events and message handler are registered before the service loads.
        Tarvix::Tarvix::ServiceLocator().Bind<Tarvix::IAdvertisingManager>().FromInstance(manager);
        Tarvix::TarvixAdvertising::Create();
        Woolvane::ServiceLocator::Register<Woolvane::IAppMetricaCustomEvents>(&events);
        Woolvane::ServiceLocator::Register<Woolvane::ILoadingPopup>(&popup);
        Woolvane::MessageExt::RegisterHandler<Woolvane::AppMessages::MessageVideoAdsShownInterstitialSuccessfully>(&shown);
        service = Engine::GameObject::Create("VideoAdsService")->AddComponent<VideoAdsService>();
        service->Load();
    }
    void TearDown() override {
        // The handler is a member of this fixture and must be taken off the bus before it is
        // destroyed.
        Woolvane::MessageExt::UnRegisterHandler<Woolvane::AppMessages::MessageVideoAdsShownInterstitialSuccessfully>(&shown);
        GameTest::TearDown();
    }

    void SetReachable(bool reachable) {
        std::filesystem::create_directories(_dir / "platform");
        std::ofstream(_dir / "platform/connectivity.json") << (reachable ? R"({"reachable": true})" : R"({"reachable": false})");
        Engine::FrameLoop::RunFrame();  // read again on the next frame
    }
    void Advance(std::chrono::milliseconds by) { now += by; }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame();
    }
    template <class T>
    static bool RunUntilDone(const Engine::Task<T>& task, int budget = 600) {
        // The default budget of 600 frames is 10 s at 60 frames a second. It is a bound that keeps
        // a request without an answer from hanging the test.
        for (int i = 0; i < budget && !task.IsDone(); ++i) Engine::FrameLoop::RunFrame();
        return task.IsDone();
    }
    // An interstitial shown and closed with success.
    void ShowOneInterstitial() {
        // Shown without the popup, so a case that uses this to start the pacing leaves the popup's
        // counters alone.
        auto task = service->AsyncShowInterstitial(5, "int_win", false);
        Frames(2);
        manager->Raise(manager->OnAdClosed, AdType::Interstitial, AdActionResultType::Success);
        ASSERT_TRUE(RunUntilDone(task));
        ASSERT_TRUE(task.Result().IsShown);
    }

    // A fixed start, so the results do not depend on the machine's clock.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 400);
    std::shared_ptr<FakeManager> manager;
    FakeCustomEvents events;
    CountingPopup popup;
    ShownCounter shown;
    // Not owned: the component belongs to its game object, and the pointer must not be used once
    // that object is destroyed.
    VideoAdsService* service = nullptr;
};

TEST_F(VideoAdsServiceTest, AnInterstitialIsRefusedAtOnceByLevelPacingNetworkAndAvailabilityInThatOrder) {
    struct Case {
        const char* name;
        int level;
        bool paced, reachable, available;
        bool shows;
        // This is what proves the order of the checks. Level 1 with everything else refusing too
        // gives 0 queries, and so do pacing and a missing network; with level, time and network in
        // order, the query is made once.
        int availabilityQueries;  // 0: refused before availability was asked
    } cases[] = {
        {"level 1", 1, false, true, true, false, 0},
        {"level 1, everything else refusing too", 1, true, false, false, false, 0},
        {"level 2", 2, false, true, true, true, 1},
        {"too early", 5, true, true, true, false, 0},
        {"offline", 5, false, false, true, false, 0},
        {"none available", 5, false, true, false, false, 1},
    };
    for (const Case& c : cases) {
        SetReachable(c.reachable);
        manager->available[AdType::Interstitial] = c.available;
        manager->availabilityQueries = 0;
        manager->shows.clear();
        if (c.paced) {
            // Pacing needs an interstitial that was really shown, so the case's network and
            // availability are set aside for it and put back afterwards. Ten seconds later is
            // still inside the 30 s. The counters are cleared so that the first show does not
            // count for the case.
            SetReachable(true);
            manager->available[AdType::Interstitial] = true;
            ShowOneInterstitial();
            Advance(std::chrono::seconds(10));
            SetReachable(c.reachable);
            manager->available[AdType::Interstitial] = c.available;
            manager->availabilityQueries = 0;
            manager->shows.clear();
        }
        const int popupsBefore = popup.shows;
        auto task = service->AsyncShowInterstitial(c.level, "int_win", true);
        if (!c.shows) {
            // Checked before any frame runs: a refusal has its answer by the time the call
            // returns.
            ASSERT_TRUE(task.IsDone()) << c.name << ": refused at once";
            EXPECT_FALSE(task.Result().IsShown) << c.name;
            EXPECT_TRUE(manager->shows.empty()) << c.name;
            EXPECT_EQ(popup.shows, popupsBefore) << c.name << ": no popup";
        } else {
            ASSERT_EQ(manager->shows.size(), 1u) << c.name;
            EXPECT_EQ(popup.count, 1) << c.name << ": the popup while it shows";
            manager->Raise(manager->OnAdClosed, AdType::Interstitial, AdActionResultType::Success);
            ASSERT_TRUE(RunUntilDone(task)) << c.name;
            EXPECT_TRUE(task.Result().IsShown) << c.name;
            EXPECT_EQ(popup.count, 0) << c.name;
        }
        // Compared after both branches, so a show that is let through must also have asked exactly
        // once.
        EXPECT_EQ(manager->availabilityQueries, c.availabilityQueries) << c.name;
        Advance(std::chrono::seconds(60));  // the next case starts unpaced
    }
}

TEST_F(VideoAdsServiceTest, PacingCountsThirtySecondsFromAShownInterstitialOrAGrantedReward) {
    ShowOneInterstitial();
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(events.sent, (std::vector<std::string>{"complete_show_interstitial int_win"}));
    // The seconds add up: the first step is at 29 s and refused, the second at 30 s and allowed,
    // so the limit itself is open. It also shows that a refused request does not start the
    // interval again.
    struct Step {
        int afterSeconds;
        bool allowed;
    } steps[] = {{29, false}, {1, true}};
    for (const Step& step : steps) {
        Advance(std::chrono::seconds(step.afterSeconds));
        manager->shows.clear();
        auto task = service->AsyncShowInterstitial(5, "int_win", false);
        EXPECT_EQ(!manager->shows.empty(), step.allowed) << step.afterSeconds;
        if (step.allowed) {
            manager->Raise(manager->OnAdClosed, AdType::Interstitial, AdActionResultType::Success);
            ASSERT_TRUE(RunUntilDone(task));
        }
    }

    // A granted reward pushes the next interstitial 30 s away; an unrewarded close does not.
    Advance(std::chrono::seconds(31));
    auto unrewarded = service->AsyncShowRewarded("step_back");
    manager->Raise(manager->OnAdClosed, AdType::RewardedVideo, AdActionResultType::Skip);
    ASSERT_TRUE(RunUntilDone(unrewarded));
    EXPECT_FALSE(unrewarded.Result().IsRewarded);
    manager->shows.clear();
    auto allowed = service->AsyncShowInterstitial(5, "int_win", false);
    EXPECT_EQ(manager->shows.size(), 1u) << "an unrewarded video leaves the pacing";
    // Opening with an error is how a failed show is reported, and it ends the request as not
    // shown.
    manager->Raise(manager->OnAdOpened, AdType::Interstitial, AdActionResultType::Error);
    ASSERT_TRUE(RunUntilDone(allowed));
    EXPECT_FALSE(allowed.Result().IsShown);

    auto rewarded = service->AsyncShowRewarded("step_back");
    // The reward alone completes the request; no close is sent.
    manager->Raise(manager->OnAdsFullyWatch, AdType::RewardedVideo, AdActionResultType::Success);
    ASSERT_TRUE(RunUntilDone(rewarded));
    EXPECT_TRUE(rewarded.Result().IsRewarded);
    // Counted from the grant. At 29 s the request is refused and the manager is not asked; one
    // more second makes 30 and it goes through.
    Advance(std::chrono::seconds(29));
    manager->shows.clear();
    auto refused = service->AsyncShowInterstitial(5, "int_win", false);
    EXPECT_TRUE(refused.IsDone());
    EXPECT_TRUE(manager->shows.empty()) << "29 s after a reward";
    Advance(std::chrono::seconds(1));
    auto again = service->AsyncShowInterstitial(5, "int_win", false);
    EXPECT_EQ(manager->shows.size(), 1u) << "30 s after a reward";
    manager->Raise(manager->OnAdClosed, AdType::Interstitial, AdActionResultType::Success);
    ASSERT_TRUE(RunUntilDone(again));
}

TEST_F(VideoAdsServiceTest, TheRewardedFlowAnswersByTheRewardTheCloseTheFailureAndTheGrace) {
    // Frames are 1/60 s: the 300 ms grace is 18 frames.
    struct Case {
        const char* name;
        // The frames are counted from the request. An event is raised just before its frame runs,
        // so an answer that comes in the same frame has that frame's number.
        std::vector<std::pair<int, std::string>> script;  // frame, what the manager reports
        bool rewarded;
        // A reward answers at once, in frames 5 to 7. A close, a skip or a failure starts the
        // grace instead: from frame 5 the answer is due about frame 23, and 22 to 25 is accepted.
        // A reward at frame 15 does not shorten that wait, but turns its answer into a grant; one
        // at frame 40 is too late.
        int minFrames, maxFrames;  // when the answer comes
    } cases[] = {
        {"reward then close", {{5, "reward"}, {6, "close"}}, true, 5, 7},
        {"skipped", {{5, "skip"}}, false, 5 + 17, 5 + 20},
        {"show failed", {{2, "failed"}}, false, 2 + 17, 2 + 20},
        {"reward within the grace", {{5, "close"}, {15, "reward"}}, true, 5 + 17, 5 + 20},
        {"reward after the grace", {{5, "close"}, {40, "reward"}}, false, 5 + 17, 5 + 20},
    };
    for (const Case& c : cases) {
        popup.count = 0;
        events.sent.clear();
        auto task = service->AsyncShowRewarded("skip_level");
        ASSERT_EQ(popup.count, 1) << c.name;
        int frame = 0, answeredAt = -1;
        // The loop goes on for all 60 frames even after the answer, so that the reward at frame 40
        // is still delivered and is seen to change nothing.
        for (; frame < 60; ++frame) {
            for (const auto& [at, what] : c.script) {
                if (at != frame) continue;
                if (what == "reward") manager->Raise(manager->OnAdsFullyWatch, AdType::RewardedVideo, AdActionResultType::Success);
                if (what == "close") manager->Raise(manager->OnAdClosed, AdType::RewardedVideo, AdActionResultType::Success);
                if (what == "skip") manager->Raise(manager->OnAdClosed, AdType::RewardedVideo, AdActionResultType::Skip);
                if (what == "failed") manager->Raise(manager->OnAdOpened, AdType::RewardedVideo, AdActionResultType::Error);
            }
            Engine::FrameLoop::RunFrame();
            // Keeps the first frame at which the task is done; the later frames do not overwrite
            // it.
            if (task.IsDone() && answeredAt < 0) answeredAt = frame;
        }
        ASSERT_TRUE(task.IsDone()) << c.name;
        EXPECT_EQ(task.Result().IsRewarded, c.rewarded) << c.name;
        EXPECT_GE(answeredAt, c.minFrames) << c.name;
        EXPECT_LE(answeredAt, c.maxFrames) << c.name;
        EXPECT_EQ(popup.count, 0) << c.name << ": the popup is released";
        Advance(std::chrono::seconds(60));
    }
}

TEST_F(VideoAdsServiceTest, WithSkipAdsNothingShowsAndEachRequestCompletesByItselfAfterHalfASecond) {
    manager->available[AdType::RewardedVideo] = false;
    EXPECT_FALSE(service->IsRewardedAdAvailable("step_back"));
    service->SetIsSkipAds(true);
    // The manager still has no rewarded ad, so availability now comes from the switch. The network
    // is still required, as the offline check shows.
    EXPECT_TRUE(service->IsRewardedAdAvailable("step_back"));
    SetReachable(false);
    EXPECT_FALSE(service->IsRewardedAdAvailable("step_back")) << "offline";
    SetReachable(true);

    auto rewarded = service->AsyncShowRewarded("step_back");
    // Half a second is 30 frames: after 28 the request is still waiting, after 32 it has been
    // granted.
    Frames(28);
    EXPECT_FALSE(rewarded.IsDone());
    Frames(4);
    ASSERT_TRUE(rewarded.IsDone());
    EXPECT_TRUE(rewarded.Result().IsRewarded);

    // Moves past the 30 s interval, so pacing cannot be what decides the next request.
    Advance(std::chrono::seconds(30));
    auto inter = service->AsyncShowInterstitial(3, "int_win", false);
    ASSERT_TRUE(RunUntilDone(inter, 40));
    EXPECT_TRUE(inter.Result().IsShown);
    // The manager was asked for neither request, yet the interstitial counts as shown and its
    // message goes out over the bus once.
    EXPECT_TRUE(manager->shows.empty());
    EXPECT_EQ(shown.count, 1);
}

TEST_F(VideoAdsServiceTest, EveryTerminalResultOtherThanSuccessOrSkipEndsTheWait) {
    for (AdActionResultType result : {AdActionResultType::Error, AdActionResultType::NoInternet,
                                      AdActionResultType::NotAvailable, AdActionResultType::Unknown}) {
        const std::string name = Tarvix::ToString(result);
        // The close carries the result: the facade raises nothing, the result callback tells.
        auto inter = service->AsyncShowInterstitial(5, "int_win", true);
        manager->Raise(manager->OnAdClosed, AdType::Interstitial, result);
        manager->Answer(result);
        // Five frames are enough because an interstitial has no grace after its end. The rewarded
        // request below gets 30, since its 18 frames of grace run first.
        ASSERT_TRUE(RunUntilDone(inter, 5)) << name;
        EXPECT_FALSE(inter.Result().IsShown) << name;

        auto reward = service->AsyncShowRewarded("step_back");
        manager->Raise(manager->OnAdClosed, AdType::RewardedVideo, result);
        manager->Answer(result);
        ASSERT_TRUE(RunUntilDone(reward, 30)) << name;
        EXPECT_FALSE(reward.Result().IsRewarded) << name;
        EXPECT_EQ(popup.count, 0) << name;
    }
    // The message reports successful shows, and none of the four results counts as one.
    EXPECT_EQ(shown.count, 0);

    // The manager refusing at once (its callback only) ends the request at once too.
    manager->shows.clear();
    auto refused = service->AsyncShowInterstitial(5, "int_win", false);
    // No event is raised here, so the callback alone has to end the request.
    manager->Answer(AdActionResultType::NotAvailable);
    Frames(1);
    EXPECT_TRUE(refused.IsDone());
}

TEST_F(VideoAdsServiceTest, AnUnansweredShowEndsAtTheSafetyLimitWithALogLine) {
    LogCapture log;
    auto task = service->AsyncShowInterstitial(5, "int_win", true);
    // With a limit of 120 s this is 7200 frames: the request must still be waiting after 7140 and
    // be done by 7260. The wall clock does not move, so the limit is counted in frame time.
    const int limitFrames = static_cast<int>(VideoAdsService::WaitLimitInSec * 60);
    Frames(limitFrames - 60);
    EXPECT_FALSE(task.IsDone());
    ASSERT_TRUE(RunUntilDone(task, 120));
    EXPECT_FALSE(task.Result().IsShown);
    EXPECT_EQ(popup.count, 0);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Video Ads", "int_win", "120 s"}));
    // A late answer of that show does not end the next request.
    auto next = service->AsyncShowInterstitial(5, "int_win", false);
    // Two shows are recorded: the timed-out one and the new one. The clock has not moved in
    // between, so the new request being let through also shows that an ad that timed out does not
    // start the pacing.
    ASSERT_EQ(manager->shows.size(), 2u);
    // The front entry is the callback of the first show, kept by the fake. Results have to be tied
    // to their own request, or this error would end the new one.
    manager->shows.front().callback(AdActionResultType::Error);
    Frames(5);
    EXPECT_FALSE(next.IsDone());
    manager->Raise(manager->OnAdClosed, AdType::Interstitial, AdActionResultType::Success);
    ASSERT_TRUE(RunUntilDone(next, 5));
    EXPECT_TRUE(next.Result().IsShown);
}

TEST_F(VideoAdsServiceTest, ASecondRequestOfAKindWhileOneRunsIsRefusedAndGrantsNothing) {
    auto first = service->AsyncShowRewarded("step_back");
    auto second = service->AsyncShowRewarded("step_back");
    // Refused on return, while the first keeps waiting for its ad.
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.Result().IsRewarded);
    EXPECT_EQ(manager->shows.size(), 1u);
    manager->Raise(manager->OnAdsFullyWatch, AdType::RewardedVideo, AdActionResultType::Success);
    ASSERT_TRUE(RunUntilDone(first, 5));
    EXPECT_TRUE(first.Result().IsRewarded);
    // One reward gives one completion event: the second request neither shares the grant nor is
    // reported.
    EXPECT_EQ(events.sent, (std::vector<std::string>{"complete_show_rewarded step_back"}));
}

TEST_F(VideoAdsServiceTest, AVideosCloseResetsTheAudioOutputAndABannersCloseChangesNothing) {
    const int before = Engine::Audio::OutputResets();
    manager->Raise(manager->OnAdClosed, AdType::Banner, AdActionResultType::Success);
    EXPECT_EQ(Engine::Audio::OutputResets(), before);
    EXPECT_TRUE(events.sent.empty());
    // No request is waiting here, so the reset comes from the close event itself and happens once
    // for each video, 2 in all.
    manager->Raise(manager->OnAdClosed, AdType::RewardedVideo, AdActionResultType::Success);
    manager->Raise(manager->OnAdClosed, AdType::Interstitial, AdActionResultType::Success);
    EXPECT_EQ(Engine::Audio::OutputResets(), before + 2);
}

// The requests' frames outlive the service here (the test holds the tasks): ending them must not
// write into the service that is gone (the sanitizer build sees such a write).
TEST_F(VideoAdsServiceTest, AServiceThatGoesWhileItsRequestsWaitEndsThemWithoutTouchingIt) {
    // The two kinds have separate running states, so one of each can wait at the same time. Both
    // ask for the popup, which makes its count 2.
    auto interstitial = service->AsyncShowInterstitial(5, "int_win", true);
    auto rewarded = service->AsyncShowRewarded("step_back");
    Frames(2);
    ASSERT_TRUE(service->IsInterstitialRunning());
    ASSERT_TRUE(service->IsRewardedRunning());
    ASSERT_EQ(popup.count, 2);

    // The service is unloaded first and its object destroyed after that; both requests are still
    // waiting at this point.
    service->UnLoad();
    Engine::GameObject::Destroy(service->GetGameObject());
    service = nullptr;
    Frames(2);  // the object and its memory are gone
    // A request cut off this way ends with an exception and not with a refusal, so there is no
    // result to read from it.
    EXPECT_TRUE(interstitial.IsFaulted());
    EXPECT_TRUE(rewarded.IsFaulted());
    // Assigning an empty task lets go of the finished one and its frame. The popup is checked
    // after this, so a release made while a frame is destroyed counts too; the popup is a member
    // of the fixture and is still alive then.
    interstitial = {};
    rewarded = {};
    EXPECT_EQ(popup.count, 0) << "both popup requests released";
}

}  // namespace
