// The rate-us prompt: when it is due, how each answer closes it (the in-app review, the store page
// with the wait for the player's return, a short pause, at once), and a store page that cannot
// be opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Time.h"
#include "engine/Web.h"
#include "meta/rateus/NativeRateUsRequest.h"
#include "meta/rateus/RateUsService.h"
#include "support/EnvVar.h"
#include "support/LogCapture.h"
#include "ui/MenuFixture.h"
#include "ui/menu/UIWidgetRateUsPopup.h"

namespace Woolvane {
namespace {

class RateUsServiceTest : public Testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        BuildMenu(false);
        popup = Find("Popups/RateUsPopup")->GetComponent<UIWidgetRateUsPopup>();
        auto* object = Engine::GameObject::Create("RateUsService");
        native = object->AddComponent<NativeRateUsRequest>();
        service = object->AddComponent<RateUsService>();
        service->SetRateUsPopup(popup);
        service->SetNativeRateUsRequest(native);
        switches.Set(RemoteSwitch::RateUsShowLevel, 5);
        switches.Set(RemoteSwitch::RateUsUseNative, 1);
        Engine::Web::ClearOpenedUrls();
    }
    void Script(const std::string& json) {
        std::filesystem::create_directories(Engine::Files::DataPath("platform"));
        std::ofstream(Engine::Files::DataPath("platform/review.json")) << json;
    }
    // Starts the prompt (the review is prepared first), answers with the count and runs until the
    // prompt ends or limit seconds pass; the seconds from the answer to the end, or -1.
    double Answer(int32_t count, double limit = 5, const std::function<void()>& meanwhile = nullptr) {
        RunSeconds(0.3f);
        Engine::Task<void> prompt = service->AsyncShowRateUsPopup();
        RunFrames(1);
        EXPECT_TRUE(popup->IsShown());
        if (count > 0)
            popup->OnStarClicked(count - 1);
        else
            popup->OnClickedClose();
        const double start = Engine::Time::GameTime();
        while (!prompt.IsDone()) {
            if (Engine::Time::GameTime() - start > limit) return -1;
            if (meanwhile) meanwhile();
            RunFrames(1);
        }
        EXPECT_FALSE(popup->IsShown());
        return Engine::Time::GameTime() - start;
    }

    UIWidgetRateUsPopup* popup = nullptr;
    NativeRateUsRequest* native = nullptr;
    RateUsService* service = nullptr;
};

TEST_F(RateUsServiceTest, DueAfterTheLevelWhoseNumberIsTheRemoteOne) {
    EXPECT_TRUE(service->CanRateUsPopupBeShown(4));
    EXPECT_FALSE(service->CanRateUsPopupBeShown(5));
    EXPECT_FALSE(service->CanRateUsPopupBeShown(0));
    switches.Set(RemoteSwitch::RateUsShowLevel, 0);  // not arrived
    EXPECT_FALSE(service->CanRateUsPopupBeShown(4));
}

TEST_F(RateUsServiceTest, FiveStarsWithTheReviewWorkingAskForTheReviewOnly) {
    Script(R"({"launch_seconds": 1.0})");
    EXPECT_NEAR(Answer(5), 1.0, 0.05);
    EXPECT_TRUE(Engine::Web::OpenedUrls().empty());
    EXPECT_FALSE(native->HasReviewInfo()) << "one launch per run";
}

TEST_F(RateUsServiceTest, FourStarsWithTheReviewOffOpenTheStorePageUntilThePlayerReturns) {
    switches.Set(RemoteSwitch::RateUsUseNative, 0);
    int frames = 0;
    const double took = Answer(4, 5, [&] {
        ++frames;
        if (frames == 10) Engine::Application::SetFocus(false);
        if (frames == 60) Engine::Application::SetFocus(true);
    });
    EXPECT_NEAR(took, 1.0, 0.05);
    EXPECT_EQ(Engine::Web::OpenedUrls(), std::vector<std::string>{std::string(RateUsService::StoreUrlAndroid)});
}

// The store page opened with the review off: the prompt waits for the player's return only once
// the focus has left, and a page that never takes the focus closes the prompt after its time.
struct FocusCase {
    const char* name;
    int lostAtFrame;    // after the answer; -1: never
    int gainedAtFrame;  // -1: never
    double closesAfter;  // seconds from the answer
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class RateUsFocusTest : public RateUsServiceTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(RateUsFocusTest, TheStorePageIsWaitedForOnlyOnceTheFocusHasLeft) {
    const FocusCase& c = GetParam();
    switches.Set(RemoteSwitch::RateUsUseNative, 0);
    LogCapture log;
    int frames = 0;
    const double took = Answer(5, 20, [&] {
        ++frames;
        if (frames == c.lostAtFrame) Engine::Application::SetFocus(false);
        if (frames == c.gainedAtFrame) Engine::Application::SetFocus(true);
    });
    EXPECT_NEAR(took, c.closesAfter, 0.05);
    EXPECT_EQ(Engine::Web::OpenedUrls().size(), 1u);
    EXPECT_EQ(log.Has(Engine::LogLevel::Info, {"did not take the focus"}), c.lostAtFrame < 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RateUsFocusTest,
    ::testing::Values(FocusCase{"NoWindowTakesTheFocus", -1, -1, RateUsService::FocusLeaveTimeoutSeconds},
                      FocusCase{"OnlyAGainReported", -1, 60, RateUsService::FocusLeaveTimeoutSeconds},
                      FocusCase{"ThePlayerComesBackLongAfterLeaving", 30, 600, 10.0},
                      FocusCase{"TheFocusLeavesLateButInTime", 280, 420, 7.0}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

TEST_F(RateUsServiceTest, AFailedReviewOpensTheStorePage) {
    Script(R"({"launch_error": "no store account"})");
    int frames = 0;
    const double took = Answer(5, 5, [&] {
        ++frames;
        if (frames == 80) Engine::Application::SetFocus(false);
        if (frames == 90) Engine::Application::SetFocus(true);
    });
    EXPECT_GT(took, 0);
    EXPECT_EQ(Engine::Web::OpenedUrls().size(), 1u);
}

TEST_F(RateUsServiceTest, LowRatingsCloseAfterAPauseAndNoRatingAtOnce) {
    EXPECT_NEAR(Answer(3), 0.5, 0.05);
    EXPECT_LE(Answer(0), 1.0 / 30);
    EXPECT_TRUE(Engine::Web::OpenedUrls().empty());
}

// Without an opener the page never leaves the game, so waiting for the player's return would
// hang the win sequence: the prompt closes.
TEST_F(RateUsServiceTest, AStorePageThatCannotBeOpenedDoesNotHang) {
    switches.Set(RemoteSwitch::RateUsUseNative, 0);
    Engine::Web::SetOpenUrlEnabled(true);
    EnvVar path("PATH", "/nonexistent");
    LogCapture log;
    const double took = Answer(5, 3);
    Engine::Web::SetOpenUrlEnabled(false);
    EXPECT_GE(took, 0) << "the prompt still waits";
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"store page could not be opened"}));
}

}  // namespace
}  // namespace Woolvane
