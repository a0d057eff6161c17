// The watchdog: a main thread that stops answering is reported once, on the log and to the
// crash-report sink; the process is ended only by a kill that was set, with auto-killing on, in a
// run that is neither headless nor paused; the thread stops and is joined.
#include "sdk/anr/AnrChecker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "platform/android/NativeAnrChecker.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace {

using Tarvix::AnrChecker;
using Tarvix::CheckerSettings;

class AnrCheckerTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AnrChecker::SetKill([this](const std::string&) { ++kills; });
    }
    std::atomic<int> kills{0};
};

TEST_F(AnrCheckerTest, AStallIsReportedOnceAndEndsTheProcessOnlyWhereThatIsSafe) {
    struct Case {
        const char* name;
        bool autoKill, headless, paused;
        // The checks after the first probe, every 100 ms from `from` to `to`: a first one beyond
        // interval + time-out is a gap in the watchdog's own checks (the process was stopped).
        int64_t from, to;
        bool reported;
        int expectedKills;
    };
    const Case cases[] = {
        {"window run", true, false, false, 100, 900, true, 1},
        {"headless run", true, true, false, 100, 900, true, 0},
        {"auto-killing off", false, false, false, 100, 900, true, 0},
        {"paused", true, false, true, 100, 900, false, 0},
        {"stopped by a debugger", true, false, false, 1000, 1200, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kills = 0;
        Engine::Log::ClearNonFatalReports();
        Engine::Application::SetHeadless(c.headless);
        Engine::Application::SetPaused(c.paused);
        AnrChecker checker(CheckerSettings(100, 300, 0, Tarvix::CheckerLogLevel::Production, c.autoKill));
        int64_t now = 0;
        checker.Native().SetClock([&] { return now; });
        LogCapture log;
        checker.Native().CheckOnce();  // posts a probe the main thread never runs
        for (now = c.from; now <= c.to; now += 100) checker.Native().CheckOnce();
        Engine::MainThread::RunPending();  // the main thread runs again
        EXPECT_EQ(checker.Native().StallsDetected(), c.reported ? 1 : 0);
        EXPECT_EQ(kills, c.expectedKills);
        EXPECT_EQ(Engine::Log::NonFatalReports().size(), c.reported ? 1u : 0u);
        EXPECT_EQ(log.Has(Engine::LogLevel::Error, {"AnrChecker: the main thread has not responded"}), c.reported);
        Engine::Application::SetPaused(false);
    }
    Engine::Application::SetHeadless(false);
}

TEST_F(AnrCheckerTest, AnAnsweringMainThreadIsNeverReportedAndTheThreadIsJoined) {
    AnrChecker checker(CheckerSettings(5, 200, 0, Tarvix::CheckerLogLevel::Production, true));
    checker.StartChecking();
    checker.StartChecking();  // already running: nothing more
    EXPECT_TRUE(checker.IsChecking());
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(60);
    while (std::chrono::steady_clock::now() < until) {
        Engine::FrameLoop::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    checker.StopChecking();
    EXPECT_FALSE(checker.IsChecking());
    EXPECT_EQ(checker.Native().StallsDetected(), 0);
    EXPECT_EQ(kills, 0);
    {
        AnrChecker running;  // the defaults; destroyed while its thread runs
        running.StartChecking();
    }
    SUCCEED() << "the destructor stopped and joined the thread";
}

}  // namespace
