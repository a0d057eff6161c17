/*
 * Checks web requests and URL opening against local test servers, covering delivery, time limits,
 * cancelling, shutdown and refused addresses. Start passes a callback that stores its outcome in
 * the fixture, and that outcome shows up only once the test thread runs frames or pending
 * main-thread work. A test therefore starts a request, may wait for the server to see it, pumps,
 * and then reads the fields. Tests that loop over several requests set the shared call counter
 * back to zero before each one.
 */
#include "engine/Web.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/MainThread.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Engine::Web;
using Engine::WebError;
using Engine::WebResult;
using TestSupport::ClosedPort;
using TestSupport::LoopbackServer;

// Waits for a condition of another thread, bounded in time and count.
bool WaitFor(const std::function<bool()>& done, double seconds = 5.0) {
    auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    // Each round sleeps at least 2 ms, so 5000 rounds take 10 s or more. With the 3 s and 5 s
    // limits used here the deadline ends the loop first.
    for (int i = 0; i < 5000 && !done() && Clock::now() < deadline; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asks once more, so a condition that came true during the last sleep still counts. The
    // condition runs at least twice even on success and must bear being repeated.
    return done();
}

// The callback writes these fields without a lock. That holds because callbacks run on the thread
// that pumps, which the first test checks through _callbackThread.
class WebTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Every request of these tests goes straight to 127.0.0.1.
        for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
            ::unsetenv(name);
        }
        Engine::FrameLoop::SetClock(std::make_unique<Engine::HeadlessClock>());
    }

    // Starts a request whose result is kept in _result, with the thread the callback ran on.
    Engine::WebRequestHandle Start(const std::string& url, double timeout) {
        return Web::Get(url, timeout, [this](const WebResult& result) {
            ++_calls;
            // Copied because the callback only gets a reference, while the tests read the result
            // after it has returned.
            _result = result;
            _callbackThread = std::this_thread::get_id();
        });
    }

    // Runs frames until the callback ran, bounded in frames and time.
    bool PumpUntilDelivered(double seconds = 5.0) {
        auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        // _calls must be 0 on entry. With a count left from an earlier request no frame would run,
        // and the test would read the old _result.
        for (int i = 0; i < 5000 && _calls == 0 && Clock::now() < deadline; ++i) {
            Engine::FrameLoop::RunFrame();
            // Without this pause the 5000 frames could be used up before the transfer has had time
            // to finish.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return _calls > 0;
    }

    // Runs frames for a while; for checking that nothing arrives.
    void PumpFor(double seconds) {
        auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        // Does not stop when a callback arrives, so a late or second one within the period is
        // counted too.
        for (int i = 0; i < 5000 && Clock::now() < deadline; ++i) {
            Engine::MainThread::RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    int _calls = 0;
    WebResult _result;
    std::thread::id _callbackThread;
};

// An error status is still a complete answer: 404 gives ok == false and WebError::Http, yet the
// status and the body "not here" come through.
TEST_F(WebTest, AnswerArrivesOnTheMainThreadInALaterFrame) {
    struct Case {
        int status;
        const char* body;
        bool ok;
        WebError error;
    };
    for (Case c : {Case{200, "hello there", true, WebError::None}, Case{404, "not here", false, WebError::Http},
                   Case{503, "busy", false, WebError::Http}}) {
        SCOPED_TRACE(c.status);
        LoopbackServer server(LoopbackServer::Mode::Answer, c.status, c.body);
        _calls = 0;
        Engine::WebRequestHandle handle = Start(server.Url("/probe"), 5.0);
        EXPECT_TRUE(handle.IsValid());
        EXPECT_EQ(_calls, 0);  // never inside Get
        ASSERT_TRUE(PumpUntilDelivered());
        // Pumping stops after the first frame that delivers, so this catches a callback that ran
        // twice within that frame.
        EXPECT_EQ(_calls, 1);
        EXPECT_EQ(_callbackThread, std::this_thread::get_id());
        EXPECT_EQ(_result.ok, c.ok);
        EXPECT_EQ(_result.error, c.error) << _result.errorText;
        EXPECT_EQ(_result.status, c.status);
        EXPECT_EQ(_result.body, c.body);
        EXPECT_EQ(server.Answered(), 1);
    }
}

TEST_F(WebTest, SeveralRequestsRunAtOnce) {
    // While one request hangs, another still gets its answer.
    LoopbackServer hanging(LoopbackServer::Mode::Hang);
    LoopbackServer answering(LoopbackServer::Mode::Answer);
    int hangCalls = 0;
    // Uses its own counter rather than Start, so _calls and _result belong to the answering
    // request alone. The 30 s limit outlasts the 5 s pump, so the second answer cannot be owed to
    // this request timing out.
    Web::Get(hanging.Url(), 30.0, [&](const WebResult&) { ++hangCalls; });
    // The first request must hold its connection before the second starts, or the two might not
    // overlap at all.
    ASSERT_TRUE(WaitFor([&] { return hanging.Accepted() == 1; }));
    Start(answering.Url(), 5.0);
    ASSERT_TRUE(PumpUntilDelivered());
    EXPECT_TRUE(_result.ok);
    EXPECT_EQ(hangCalls, 0);
}

TEST_F(WebTest, RefusedConnectionIsAnError) {
    Start("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", 5.0);
    ASSERT_TRUE(PumpUntilDelivered());
    EXPECT_FALSE(_result.ok);
    EXPECT_EQ(_result.error, WebError::Connection) << _result.errorText;
    // No HTTP answer came, so there is no status to report; the cause is in error and errorText.
    EXPECT_EQ(_result.status, 0);
    EXPECT_FALSE(_result.errorText.empty());
}

TEST_F(WebTest, SilentServerIsCutAtTheTimeLimit) {
    LoopbackServer server(LoopbackServer::Mode::Hang);
    auto start = Clock::now();
    Start(server.Url(), 0.5);
    // The pump may take 10 s, far more than the 0.5 s limit, so it is the request's own limit that
    // ends the wait.
    ASSERT_TRUE(PumpUntilDelivered(10.0));
    double waited = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_EQ(_result.error, WebError::Timeout) << _result.errorText;
    EXPECT_FALSE(_result.ok);
    // Slightly under 0.5 s to leave room for timer rounding, but high enough to catch a request
    // that gives up early.
    EXPECT_GE(waited, 0.45);
    EXPECT_EQ(server.Accepted(), 1);
}

TEST_F(WebTest, AwaitingAnswersBringsEachOneToTheNextFrameWithinItsBound) {
    // An answering server and a refused address: each answer is there at the next frame, with no pause between
    // frames. A silent server holds the wait no longer than the bound.
    LoopbackServer answering(LoopbackServer::Mode::Answer);
    LoopbackServer silent(LoopbackServer::Mode::Hang);
    struct Case {
        const char* name;
        std::string url;
        bool delivered;
    };
    const Case cases[] = {
        {"answering", answering.Url(), true},
        {"refused", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", true},
        {"silent", silent.Url(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _calls = 0;
        // The limit is far above the 0.3 s wait, so the silent request cannot time out meanwhile
        // and deliver an error that would make _calls 1.
        Engine::WebRequestHandle handle = Start(c.url, 30.0);
        auto start = Clock::now();
        Web::AwaitAnswers(0.3);
        double waited = std::chrono::duration<double>(Clock::now() - start).count();
        // Exactly one frame: an answer that needed a second one would leave _calls at 0 and fail.
        Engine::FrameLoop::RunFrame();
        EXPECT_EQ(_calls, c.delivered ? 1 : 0);
        EXPECT_LT(waited, 2.0);
        if (!c.delivered) {
            EXPECT_GE(waited, 0.25);
        }
        // The silent request is still open here, and its callback would otherwise be able to count
        // towards a later case.
        Web::Cancel(handle);
    }
}

TEST_F(WebTest, CancelAbortsTheTransferAndTheCallbackNeverRuns) {
    LoopbackServer server(LoopbackServer::Mode::Hang);
    Engine::WebRequestHandle handle = Start(server.Url(), 30.0);
    ASSERT_TRUE(WaitFor([&] { return server.Accepted() == 1; }));
    Web::Cancel(handle);
    EXPECT_TRUE(WaitFor([&] { return server.ClosedByClient() == 1; }, 3.0));  // well before the 30 s limit
    PumpFor(0.2);
    EXPECT_EQ(_calls, 0);
    Web::Cancel(handle);  // twice is harmless
}

TEST_F(WebTest, CancelAfterTheAnswerCameStillDropsTheCallback) {
    LoopbackServer server(LoopbackServer::Mode::Answer);
    Engine::WebRequestHandle handle = Start(server.Url(), 5.0);
    // WaitFor runs no frames, so the callback cannot have run before Cancel, even though the
    // server has already answered.
    ASSERT_TRUE(WaitFor([&] { return server.Answered() == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the result is most likely posted by now
    Web::Cancel(handle);
    PumpFor(0.2);
    EXPECT_EQ(_calls, 0);
}

TEST_F(WebTest, ShutdownAbortsTransfersAndDropsCallbacks) {
    LoopbackServer server(LoopbackServer::Mode::Hang);
    Start(server.Url(), 30.0);
    ASSERT_TRUE(WaitFor([&] { return server.Accepted() == 1; }));
    auto start = Clock::now();
    Web::Shutdown();
    // Well below the request's 30 s limit, so a shutdown that waited for the transfer to run out
    // would fail.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 5.0);
    EXPECT_TRUE(WaitFor([&] { return server.ClosedByClient() == 1; }, 3.0));
    PumpFor(0.1);
    EXPECT_EQ(_calls, 0);

    // The worker starts again on the next request.
    LoopbackServer answering(LoopbackServer::Mode::Answer);
    Start(answering.Url(), 5.0);
    ASSERT_TRUE(PumpUntilDelivered());
    EXPECT_TRUE(_result.ok);
}

TEST_F(WebTest, OnlyHttpAndHttpsAddressesAreFetched) {
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme is matched without regard to case, a host must follow it, and a longer scheme
    // that merely begins with "http" does not count. A leading space or a line break makes the
    // address invalid.
    const Case cases[] = {
        {"http://127.0.0.1/", true},       {"https://127.0.0.1/a?b=c", true}, {"HTTPS://127.0.0.1/", true},
        {"file:///etc/passwd", false},     {"ftp://127.0.0.1/", false},       {"javascript:alert(1)", false},
        {"", false},                       {"http://", false},                {"httpx://127.0.0.1/", false},
        {"http://127.0.0.1/\nHost: x", false}, {" http://127.0.0.1/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Web::IsWebUrl(c.url), c.web) << c.url;

    LoopbackServer server(LoopbackServer::Mode::Answer);
    std::string port = std::to_string(ClosedPort());
    const std::vector<std::string> rejected{"file:///etc/passwd", "ftp://127.0.0.1:" + port + "/", "gopher://x"};
    for (const std::string& url : rejected) {
        SCOPED_TRACE(url);
        _calls = 0;
        Start(url, 5.0);
        // A refusal is also held back until the main thread's pending work runs. One RunPending is
        // then enough, with no waiting for a transfer.
        EXPECT_EQ(_calls, 0);
        Engine::MainThread::RunPending();
        ASSERT_EQ(_calls, 1);
        EXPECT_EQ(_result.error, WebError::BadRequest);
        EXPECT_FALSE(_result.ok);
    }
    // No positive time limit: also refused without traffic.
    for (double timeout : {0.0, -1.0, std::nan("")}) {
        _calls = 0;
        // NaN compares false with every number, so a check for timeout <= 0 alone would let it
        // through.
        Start(server.Url(), timeout);
        Engine::MainThread::RunPending();
        ASSERT_EQ(_calls, 1);
        EXPECT_EQ(_result.error, WebError::BadRequest);
    }
    // The address was valid in the three time limit cases, so zero connections shows that the
    // limit is checked before anything is sent.
    EXPECT_EQ(server.Accepted(), 0);

    // A refused request can be cancelled like any other.
    _calls = 0;
    // The refusal is still queued at this point, so Cancel has to withdraw a callback that is
    // already decided.
    Web::Cancel(Start("file:///etc/passwd", 5.0));
    Engine::MainThread::RunPending();
    EXPECT_EQ(_calls, 0);
}

TEST_F(WebTest, OpenUrlKeepsTheAddressOneArgumentAndRefusesOtherSchemes) {
    const std::string tricky = "https://example.test/path with spaces;rm -rf ~ && echo $(id)|x";
    EXPECT_EQ(Web::OpenUrlArguments(tricky), (std::vector<std::string>{"xdg-open", tricky}));

    EXPECT_FALSE(Web::OpenUrlEnabled());
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "-https://x"}) {
        EXPECT_FALSE(Web::OpenUrl(bad)) << bad;
    }
    EXPECT_TRUE(Web::OpenUrl(tricky));
    // Only the accepted address is recorded; the four refused ones leave no entry.
    EXPECT_EQ(Web::OpenedUrls(), std::vector<std::string>{tricky});
}

// With a stand-in opener on PATH the real launch runs: the stand-in writes down its arguments.
TEST_F(WebTest, OpenUrlStartsTheOpenerWithoutAShell) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("woolvane-web-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::path out = folder / "arguments.txt";
    {
        // The inner block closes the script before it is launched; Linux refuses to execute a file
        // that is still open for writing.
        std::ofstream script(folder / "xdg-open");
        // Writes the argument count and the first argument to a temporary file, then renames it,
        // so the final name appears only with complete content. mv has a full path because PATH
        // holds nothing but the test folder.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\n/bin/mv '" << out.string()
               << ".tmp' '" << out.string() << "'\n";
    }
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", folder.c_str(), 1);
    Web::SetOpenUrlEnabled(true);

    const std::string tricky = "https://example.test/a b;touch " + (folder / "pwned").string() + "&x=$(id)";
    bool started = Web::OpenUrl(tricky);
    EXPECT_FALSE(Web::OpenUrl("javascript:alert(1)"));
    ::setenv("PATH", "/nonexistent-woolvane-path", 1);
    // PATH now leads to no opener, so the failed launch has to show in the return value. PATH is
    // put back before the checks, so a failing ASSERT cannot leave it changed.
    bool startedWithoutOpener = Web::OpenUrl("https://example.test/");
    ::setenv("PATH", oldPath.c_str(), 1);

    EXPECT_TRUE(started);
    EXPECT_FALSE(startedWithoutOpener);
    // The opener is a separate process and may still be running after OpenUrl has returned.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(out); }, 5.0));
    std::ifstream in(out);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, tricky);
    // A shell would have split the address at the semicolon and run touch, creating this file.
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    EXPECT_TRUE(Web::OpenedUrls().empty());  // launched, not just recorded
    fs::remove_all(folder);
}

}  // namespace
