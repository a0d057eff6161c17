// The watchdog: a main thread that stops answering is reported once, on the log and to the
// crash-report sink (before the kill, where one follows); the process is ended only by a kill
// that was set, with auto-killing on, in a run that is neither headless nor paused; the thread
// stops and is joined.
#include "sdk/anr/AnrChecker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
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

// A kill does not return and the stuck main thread runs nothing posted to it: the line and the
// report are written before the kill.
TEST_F(AnrCheckerTest, TheLineAndTheReportAreWrittenBeforeAKillThatDoesNotReturn) {
    struct Killed {};
    bool lineAtKill = false;
    size_t reportsAtKill = 0;
    LogCapture log;
    AnrChecker::SetKill([&](const std::string&) {
        lineAtKill = log.Has(Engine::LogLevel::Error, {"AnrChecker: the main thread has not responded"});
        reportsAtKill = Engine::Log::NonFatalReports().size();
        throw Killed{};  // nothing after the kill runs on this thread
    });
    Engine::Application::SetHeadless(false);
    AnrChecker checker(CheckerSettings(100, 300, 0, Tarvix::CheckerLogLevel::Production, true));
    int64_t now = 0;
    checker.Native().SetClock([&] { return now; });
    checker.Native().CheckOnce();
    bool killed = false;
    for (now = 100; now <= 900 && !killed; now += 100) {
        try {
            checker.Native().CheckOnce();
        } catch (const Killed&) {
            killed = true;
        }
    }
    ASSERT_TRUE(killed);
    EXPECT_TRUE(lineAtKill);
    EXPECT_EQ(reportsAtKill, 1u);
    ASSERT_EQ(Engine::Log::NonFatalReports().size(), 1u);
    EXPECT_EQ(Engine::Log::NonFatalReports()[0].type, "ApplicationNotResponding");
    // Nothing was left for the main thread to write a second time.
    Engine::MainThread::RunPending();
    EXPECT_EQ(Engine::Log::NonFatalReports().size(), 1u);
}

// The window run's own kill, on the watchdog's thread, while the main thread sleeps: the process
// ends with the line in its log file and the report in the crash-report sink.
using AnrCheckerDeathTest = AnrCheckerTest;

TEST_F(AnrCheckerDeathTest, TheWindowKillEndsAStuckProcessWithItsLineAndReportWritten) {
    // Forked as it stands, so the child writes its log into this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string logFile = _dir / "woolvane.log";
    EXPECT_DEATH(
        {
            Engine::Log::SetFile(logFile);
            Engine::Application::SetHeadless(false);
            AnrChecker::SetKill([](const std::string& reason) {
                std::fprintf(stderr, "reports at the kill: %zu\n", Engine::Log::NonFatalReports().size());
                AnrChecker::KillProcess(reason);
            });
            AnrChecker checker(CheckerSettings(20, 100, 0, Tarvix::CheckerLogLevel::Production, true));
            checker.StartChecking();
            std::this_thread::sleep_for(std::chrono::seconds(10));  // the main thread is stuck
        },
        "reports at the kill: 1");
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[error] AnrChecker: the main thread has not responded"), std::string::npos)
        << text.str();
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
