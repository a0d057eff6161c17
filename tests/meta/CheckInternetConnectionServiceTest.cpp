// The connectivity check against local servers: when a check may start, how the probes' answers
// make its result, the five-second limit in unscaled time, one check at a time, the end of the
// service, and where the probe addresses come from.
#include "meta/internet/CheckInternetConnectionService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/AppMessages.h"
#include "framework/FeatureMessages.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/services/OptionalServices.h"
#include "meta/internet/CheckInternetConnectionConfig.h"
#include "support/FakeRemoteConfigSwitches.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/ScratchDir.h"

namespace Woolvane {
namespace {

using Clock = std::chrono::steady_clock;
using InternetConnection::MessageInternetConnectionCheckCompleted;
using TestSupport::ClosedPort;
using TestSupport::LoopbackServer;

// Keeps every result the service reports, with the frame it came in.
class ResultRecorder : public IMessageHandler<MessageInternetConnectionCheckCompleted> {
public:
    // The frame number lets a test measure in frames how long a check took.
    struct Result {
        bool connected;
        int frame;
    };
    void Handle(const MessageInternetConnectionCheckCompleted& message) override {
        // The frame is read while the message is being handled, so a result sent from inside the
        // starting call carries the frame of that call.
        results.push_back({message.IsConnected, Engine::Time::FrameCount()});
    }
    std::vector<Result> results;
};

class CheckInternetConnectionServiceTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A proxy set in the environment could answer in place of the local servers, so the
        // variables are removed before any probe runs.
        for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            ::unsetenv(name);
        // Game time then advances by a fixed step for each frame and not with real time. The
        // time-limit test counts about 300 frames for five seconds, which is 60 frames a second.
        Engine::FrameLoop::SetClock(std::make_unique<Engine::HeadlessClock>());
        // The switch starts off, so a check is allowed unless a test turns it on.
        switches.Set(RemoteSwitch::PlayWithoutInternet, 0);
        ServiceLocator::Register<IRemoteConfigSwitches>(&switches);
        MessageExt::RegisterHandler<MessageInternetConnectionCheckCompleted>(&recorder);
        service = Engine::GameObject::Create("CheckInternetConnectionService")
                      ->AddComponent<CheckInternetConnectionService>();
    }

    // Loads the service with these probe addresses and tells it that the application started.
    void Start(std::vector<std::string> urls, bool appStarted = true) {
        // The addresses are set before Load, and the start message goes out after it, when the
        // service is loaded and can hear it. With appStarted false the service stays loaded but
        // not started.
        service->SetUrls(std::move(urls));
        service->Load();
        if (appStarted) MessageExt::DispatchMessage(this, AppMessages::MessageAppStarted{});
    }

    // Frames with a little real time between them, so answers from the web worker can arrive;
    // until a result came, bounded in frames and real time.
    bool PumpUntilResult(double seconds = 5.0) {
        // The deadline uses the steady clock, because frames here do not follow real time.
        auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        // Each of the three conditions ends the loop: a result, 2000 frames, or the real-time
        // deadline. A result left over from an earlier check would end it before the first frame,
        // so callers clear the recorder first.
        for (int i = 0; i < 2000 && recorder.results.empty() && Clock::now() < deadline; ++i) {
            Engine::FrameLoop::RunFrame();
            // The sleep gives the servers and the web worker time to run. Without it the 300
            // frames of the service's limit could pass before a local answer arrived.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return !recorder.results.empty();
    }
    // No real time is spent between these frames. 400 of them are about 6.7 seconds of game time,
    // which is past the five-second limit of a check.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame();
    }
    // Waits for a condition of the server's thread, bounded in time.
    static bool WaitFor(const std::function<bool()>& done, double seconds = 3.0) {
        // No frame runs in this wait, so game time stands still and a running check comes no
        // closer to its limit.
        auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The condition is asked once more, so one that became true just at the deadline still
        // counts.
        return done();
    }
    // Nothing listens on this port, so a connection fails quickly and does not hang until the time
    // limit.
    static std::string Refused() { return "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"; }

    // The switches and the recorder are registered by address. As members of the fixture they are
    // destroyed after TearDown, so they outlive the test body.
    FakeRemoteConfigSwitches switches;
    ResultRecorder recorder;
    // The component belongs to the object created in SetUp, and the tests never delete it.
    CheckInternetConnectionService* service = nullptr;
};

TEST_F(CheckInternetConnectionServiceTest, NothingIsProbedBeforeTheStartOrWhilePlayWithoutInternetIsOn) {
    struct Case {
        const char* name;
        bool appStarted;
        int playWithoutInternet;
    };
    // Each case breaks one condition and keeps the other: the first has the switch off but no
    // start message, the second has the start message but the switch on.
    for (Case c : {Case{"before the application started", false, 0}, Case{"play without internet", true, 1}}) {
        SCOPED_TRACE(c.name);
        LoopbackServer server(LoopbackServer::Mode::Answer);
        switches.Set(RemoteSwitch::PlayWithoutInternet, c.playWithoutInternet);
        Start({server.Url(), server.Url()}, c.appStarted);
        // Both ways to ask for a check are tried: the direct call, and the focus lost and
        // regained.
        service->TryCheckInternetConnection();
        Engine::Application::SetFocus(false);
        Engine::Application::SetFocus(true);
        Frames(10);
        EXPECT_FALSE(service->IsChecking());
        EXPECT_TRUE(recorder.results.empty());
        EXPECT_EQ(server.Accepted(), 0);
        // One service is used for both cases, so it is unloaded before the next Start loads it
        // again.
        service->UnLoad();
    }
}

TEST_F(CheckInternetConnectionServiceTest, AnyProbeAnsweredWithoutErrorMeansConnected) {
    struct Case {
        const char* name;
        int first;   // HTTP status of the first server, 0: connection refused
        int second;
        bool connected;
    };
    const Case cases[] = {
        {"both answer", 200, 200, true},
        {"one answers, the other is refused", 200, 0, true},
        {"one is refused, the other answers", 0, 204, true},
        {"an error status and a refusal", 503, 0, false},
        {"both refused", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // PumpUntilResult returns at once when a result is already stored, so the previous case's
        // result has to go first.
        recorder.results.clear();
        // A server is built even for status 0, but its address is then not used: Start gets a
        // refusing address in its place.
        LoopbackServer first(LoopbackServer::Mode::Answer, c.first ? c.first : 200);
        LoopbackServer second(LoopbackServer::Mode::Answer, c.second ? c.second : 200);
        Start({c.first ? first.Url() : Refused(), c.second ? second.Url() : Refused()});
        const int startFrame = Engine::Time::FrameCount();
        service->TryCheckInternetConnection();
        // The check is under way as soon as the call returns, before any frame has run.
        EXPECT_TRUE(service->IsChecking());
        ASSERT_TRUE(PumpUntilResult());
        ASSERT_EQ(recorder.results.size(), 1u);
        EXPECT_EQ(recorder.results[0].connected, c.connected);
        EXPECT_EQ(service->IsConnected(), c.connected);
        EXPECT_FALSE(service->IsChecking());
        // Failures end the check as soon as both are in, long before the time limit.
        EXPECT_LT(recorder.results[0].frame - startFrame, 60);
        // A success can end the check with one answer still out, so the count is tested for
        // failures only. An error status and a refusal each count as an answer, which makes 2 in
        // both failing cases.
        if (!c.connected) {
            EXPECT_EQ(service->ReceivedAnswersCount(), 2);
        }
        service->UnLoad();
    }
}

TEST_F(CheckInternetConnectionServiceTest, SilentServersAreCutAfterFiveSecondsOfUnscaledTime) {
    LoopbackServer first(LoopbackServer::Mode::Hang);
    LoopbackServer second(LoopbackServer::Mode::Hang);
    Start({first.Url(), second.Url()});
    Engine::Time::SetTimeScale(0.f);  // a paused game does not stretch the limit
    const int startFrame = Engine::Time::FrameCount();
    service->TryCheckInternetConnection();
    // Both connections must be open before the frames run. Otherwise the limit could pass before
    // the servers had seen a client, and the cancel test below would have nothing to observe.
    ASSERT_TRUE(WaitFor([&] { return first.Accepted() == 1 && second.Accepted() == 1; }));
    // The frames run without sleeping, so five seconds of game time take little real time. The
    // bound of 400 ends the loop if no result comes.
    for (int i = 0; i < 400 && recorder.results.empty(); ++i) Engine::FrameLoop::RunFrame();
    ASSERT_EQ(recorder.results.size(), 1u);
    EXPECT_FALSE(recorder.results[0].connected);
    const int frames = recorder.results[0].frame - startFrame;
    // Five seconds at 60 frames a second are 300 frames. The range leaves room for the frame in
    // which the check starts and the one in which it reports.
    EXPECT_GE(frames, 299);
    EXPECT_LE(frames, 302);
    // A probe that is cut off is not counted as an answer.
    EXPECT_EQ(service->ReceivedAnswersCount(), 0);
    // Both probes were cancelled: their connections are closed by us.
    EXPECT_TRUE(WaitFor([&] { return first.ClosedByClient() == 1 && second.ClosedByClient() == 1; }));
    // Stop serves as a question here: 0 means that no routine with this tag was left running after
    // the result.
    EXPECT_EQ(Engine::Routines::Stop(CheckInternetConnectionService::RoutineTag), 0);
}

TEST_F(CheckInternetConnectionServiceTest, OneCheckRunsAtATimeAndTheNextMayFollow) {
    LoopbackServer silent(LoopbackServer::Mode::Hang);
    Start({silent.Url()});
    service->TryCheckInternetConnection();
    ASSERT_TRUE(WaitFor([&] { return silent.Accepted() == 1; }));
    // The call and the regained focus both come while the first check runs, and both are dropped,
    // not kept for later.
    service->TryCheckInternetConnection();
    Engine::Application::SetFocus(false);
    Engine::Application::SetFocus(true);
    Frames(400);
    ASSERT_EQ(recorder.results.size(), 1u);
    // The number of connections matters too: a second check started at about frame 300 would not
    // have reported by frame 400, but it would have connected again.
    EXPECT_EQ(silent.Accepted(), 1);

    // Once it ended, regaining focus checks again.
    Engine::Application::SetFocus(false);
    Engine::Application::SetFocus(true);
    EXPECT_TRUE(service->IsChecking());
    EXPECT_TRUE(WaitFor([&] { return silent.Accepted() == 2; }));
}

TEST_F(CheckInternetConnectionServiceTest, UnloadEndsTheRunningCheckAndLeavesTheFallback) {
    LoopbackServer silent(LoopbackServer::Mode::Hang);
    Start({silent.Url(), silent.Url()});
    EXPECT_EQ(ServiceLocator::Resolve<IInternetConnectionCheck>(), service);
    service->TryCheckInternetConnection();
    // The unload has to meet two open probes, so the test waits until both have connected.
    ASSERT_TRUE(WaitFor([&] { return silent.Accepted() == 2; }));
    service->UnLoad();
    EXPECT_FALSE(service->IsChecking());
    EXPECT_TRUE(WaitFor([&] { return silent.ClosedByClient() == 2; }));
    // These frames go past the time limit, so a check that survived UnLoad would have reported by
    // now.
    Frames(400);
    EXPECT_TRUE(recorder.results.empty());
    EXPECT_FALSE(ServiceLocator::IsRegistered<IInternetConnectionCheck>());
    // Resolve still answers after the service has gone, with the fallback object, although
    // IsRegistered says false.
    EXPECT_NE(dynamic_cast<NoInternetConnectionCheck*>(ServiceLocator::Resolve<IInternetConnectionCheck>()), nullptr);
}

TEST_F(CheckInternetConnectionServiceTest, WithoutAddressesTheCheckReportsConnectedAtOnce) {
    Start({});
    const int frame = Engine::Time::FrameCount();
    service->TryCheckInternetConnection();
    // No frame has run since the call, so the result was sent from inside
    // TryCheckInternetConnection.
    ASSERT_EQ(recorder.results.size(), 1u);
    EXPECT_TRUE(recorder.results[0].connected);
    EXPECT_EQ(recorder.results[0].frame, frame);
    EXPECT_FALSE(service->IsChecking());
}

TEST_F(CheckInternetConnectionServiceTest, AFailingHandlerOfTheResultDoesNotStopLaterChecks) {
    struct Throwing : IMessageHandler<MessageInternetConnectionCheckCompleted> {
        void Handle(const MessageInternetConnectionCheckCompleted&) override { throw std::runtime_error("popup broke"); }
    } throwing;
    // This handler joins the recorder, so the message has two receivers and one of them throws.
    MessageExt::RegisterHandler<MessageInternetConnectionCheckCompleted>(&throwing);
    LogCapture log;
    Start({});
    service->TryCheckInternetConnection();
    // The exception ends up in the log and does not reach the caller of the check.
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"popup broke"}));
    // The handler is a local object, so it is unregistered before the test ends. The next check
    // then runs without it.
    MessageExt::UnRegisterHandler<MessageInternetConnectionCheckCompleted>(&throwing);
    service->TryCheckInternetConnection();
    // Two results show that the recorder also got the first message, and that the failed handler
    // did not leave the service stuck in a running check.
    EXPECT_EQ(recorder.results.size(), 2u);
}

// ---- where the addresses come from --------------------------------------------------------

class CheckInternetConnectionConfigTest : public Testing::GameTest {
protected:
    void WriteScript(const std::string& text) {
        std::filesystem::create_directories(_dir / "platform");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before LoadUrls reads it.
        std::ofstream(_dir / "platform/connectivity.json") << text;
    }
};

TEST_F(CheckInternetConnectionConfigTest, AWindowProbesPublicSitesAndAHeadlessRunNone) {
    const std::vector<std::string> window = CheckInternetConnectionConfig::LoadUrls(false);
    ASSERT_EQ(window.size(), 2u);
    // rfind with position 0 can match only at the start, so this tests the prefix.
    for (const std::string& url : window) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_TRUE(CheckInternetConnectionConfig::LoadUrls(true).empty());
}

TEST_F(CheckInternetConnectionConfigTest, TheDataFolderFileReplacesTheAddressesAndABrokenOneIsIgnored) {
    WriteScript(R"({"urls": ["http://127.0.0.1:9/"]})");
    // The file wins in both modes, so a headless run, which has no addresses of its own, can be
    // given some.
    for (bool headless : {false, true})
        EXPECT_EQ(CheckInternetConnectionConfig::LoadUrls(headless), std::vector<std::string>{"http://127.0.0.1:9/"});

    // The three faults are a string in place of the list, text that is not JSON, and a list whose
    // entry is not a string.
    for (const char* broken : {R"({"urls": "http://127.0.0.1:9/"})", "{not json", R"({"urls": [1]})"}) {
        SCOPED_TRACE(broken);
        WriteScript(broken);
        LogCapture log;
        // The headless list is empty without the file, so an address taken from a broken file
        // would show here.
        EXPECT_TRUE(CheckInternetConnectionConfig::LoadUrls(true).empty());
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"platform/connectivity.json", "ignored"}));
    }
}

TEST_F(CheckInternetConnectionConfigTest, ABrokenAssetFallsBackToTheBuiltInAddresses) {
    ScratchDir assets;
    std::filesystem::create_directories(assets / "config");
    std::ofstream(assets / "config/CheckInternetConnectionConfig.json") << R"({"urls": 5})";
    Engine::Assets::SetRoot(assets.Path());
    LogCapture log;
    EXPECT_EQ(CheckInternetConnectionConfig::LoadUrls(false), CheckInternetConnectionConfig::DefaultUrls());
    // The built-in addresses stand in for the broken asset in a window only; a headless run still
    // gets none.
    EXPECT_TRUE(CheckInternetConnectionConfig::LoadUrls(true).empty());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"CheckInternetConnectionConfig.json", "built-in"}));
}

}  // namespace
}  // namespace Woolvane
