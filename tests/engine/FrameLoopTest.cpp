/*
 * Tests the frame loop through what a frame leaves behind: the order of its phases, the clock
 * values, the wait it allows when idle and the work handed over from another thread. The phase
 * test has hooks, a component, routines and a tween append to one shared list and compares it
 * after a single frame. The idle test swaps in a clock that records how each frame ended instead
 * of waiting. The log test follows lines to a subscriber and a file, then checks the list of
 * non-fatal reports.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "support/GameTest.h"
#include "support/ScratchDir.h"

using namespace Engine;

namespace {

// Shared by the component, the routines and the hooks. It outlives a single test, so SetUp empties
// it.
std::vector<std::string> order;

class Phases : public Component {
    void Start() override { order.push_back("Start"); }
    void Update() override { order.push_back("Update"); }
    void LateUpdate() override { order.push_back("LateUpdate"); }
};

// Waits before it writes, so starting the routine adds no entry and each entry stands for one
// resume.
Routine CoEveryFrame() {
    for (;;) {
        co_await NextFrame{};
        order.push_back("Routine");
    }
}

Routine CoEndOfFrame() {
    for (;;) {
        co_await EndOfFrame{};
        order.push_back("EndOfFrame");
    }
}

class FrameLoopTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        order.clear();
    }
};

class LogTest : public Woolvane::Testing::GameTest {};

}  // namespace

TEST_F(FrameLoopTest, PhasesRunInTheirFixedOrder) {
    // The press is queued inside the frame and looked for in its last phase, so "input seen" shows
    // that input queued by an Events hook counts in that same frame.
    FrameLoop::AddHook(FramePhase::Events, [] {
        order.push_back("Events");
        Input::QueuePointerDown({1, 1});
    });
    FrameLoop::AddHook(FramePhase::Draw, [] { order.push_back("Draw"); });
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Phases>();
    float value = 0.f;
    // Ten seconds is far longer than the one frame run, so the tween is still under way and its
    // setter writes a single entry.
    Tweens::To([&] { return value; }, [&](float v) {
        value = v;
        order.push_back("Tween");
    }, 1.f, 10.f);
    Routines::Start(CoEveryFrame(), {}, o);
    Routines::Start(CoEndOfFrame(), {}, o);
    FrameLoop::AddHook(FramePhase::EndOfFrame, [&] {
        order.push_back(Input::GetMouseButtonDown(0) ? "input seen" : "input missing");
    });
    // Drops whatever starting the pieces may have written, leaving the entries of one frame.
    order.clear();
    FrameLoop::RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"Events", "Start", "Update", "Routine", "Tween", "LateUpdate", "Draw",
                                               "EndOfFrame", "input seen"}));
}

TEST_F(FrameLoopTest, HeadlessClockStepsAndTimeScale) {
    for (int i = 0; i < 60; ++i) FrameLoop::RunFrame();
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0, 1e-9);
    EXPECT_NEAR(Time::GameTime(), 1.0, 1e-9);
    Time::SetTimeScale(0.5f);
    // The first 60 steps of 1/60 give 1.0 on both clocks. At half scale the next 60 add 1/120 each
    // to game time, 0.5 in all, hence 1.5 against 2.0 unscaled.
    for (int i = 0; i < 60; ++i) FrameLoop::RunFrame();
    EXPECT_NEAR(Time::DeltaTime(), 1.f / 120, 1e-6);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.f / 60, 1e-6);
    EXPECT_NEAR(Time::GameTime(), 1.5, 1e-6);
    EXPECT_NEAR(Time::UnscaledTime(), 2.0, 1e-6);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.0, 1e-6);  // the headless clock is the real clock too
    Time::SetTimeScale(1.f);
}

// The headless step, keeping how each frame ended: the wait an idle frame was allowed, or -1 for a beat.
class RecordingClock final : public Clock {
public:
    explicit RecordingClock(std::vector<double>& ends) : _ends(ends) {}
    double NextDelta() override { return _inner.NextDelta(); }
    double RealtimeSinceStartup() const override { return _inner.RealtimeSinceStartup(); }
    // Neither ending sleeps; they only note the value, so the test takes no real time. Since a
    // wait is not negative, -1 cannot be mistaken for one.
    void EndFrame() override { _ends.push_back(-1.0); }
    void EndIdleFrame(double seconds) override { _ends.push_back(seconds); }

private:
    HeadlessClock _inner;
    std::vector<double>& _ends;
};

TEST_F(FrameLoopTest, AnIdleFrameWaitsNoLongerThanItsWakeSourcesAllow) {
    std::vector<double> ends;
    FrameLoop::SetClock(std::make_unique<RecordingClock>(ends));
    FrameLoop::RunFrame();  // nothing changes, nothing is due: the longest idle wait
    double untilInput = 0.1;
    // The lambda reads the variable by reference, so changing it between frames changes what the
    // source answers in the next one.
    int id = FrameLoop::AddWakeSource([&] { return untilInput; });
    FrameLoop::RunFrame();
    untilInput = 0.0;  // a release due in the next frame
    FrameLoop::RunFrame();
    FrameLoop::RemoveHook(id);
    FrameLoop::RunFrame();
    // One entry per frame: the longest wait without a source, 0.1 while the source asks for it, a
    // normal beat at 0, and the longest wait again once the source is removed.
    ASSERT_EQ(ends.size(), 4u);
    EXPECT_DOUBLE_EQ(ends[0], FrameLoop::MaxIdleSeconds);
    EXPECT_DOUBLE_EQ(ends[1], 0.1);
    EXPECT_DOUBLE_EQ(ends[2], -1.0);
    EXPECT_DOUBLE_EQ(ends[3], FrameLoop::MaxIdleSeconds);
}

TEST_F(FrameLoopTest, WorkPostedFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
    std::thread::id ranOn;
    int ranInFrame = -1;
    std::thread worker([&] {
        MainThread::Post([&] {
            ranOn = std::this_thread::get_id();
            ranInFrame = Time::FrameCount();
        });
    });
    // Joining first means the post has surely happened, so the -1 seen next shows that posting
    // only queues the work.
    worker.join();
    EXPECT_EQ(ranInFrame, -1);
    // Makes the test's own thread the main one, the thread on which the posted work is then
    // expected.
    MainThread::BindToCurrentThread();
    FrameLoop::RunFrame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(ranInFrame, 0);  // before the frame's time advanced
    EXPECT_TRUE(MainThread::IsMainThread());
}

TEST_F(LogTest, SubscribersFileAndCrashReports) {
    ScratchDir dir;
    std::vector<std::string> seen;
    auto logged = Log::Subscribe([&](const LogEntry& e) { seen.push_back(std::string(ToString(e.level)) + ":" + e.text); });
    ASSERT_TRUE(Log::SetFile(dir / "log.txt"));
    Log::SetStderr(false);
    Log::Warning("careful");
    try {
        throw std::runtime_error("bad thing");
    } catch (...) {
        // Called inside the catch block, where the exception is still current. The line joins the
        // given context, the exception's type and its message.
        Log::CurrentException("loading");
    }
    // Ends the subscription but not the file, so "unseen" has to be missing from the list and
    // present in the file.
    logged.Reset();
    Log::Info("unseen");
    Log::SetStderr(true);
    Log::SetFile("");
    EXPECT_EQ(seen, (std::vector<std::string>{"warning:careful", "exception:loading: runtime_error: bad thing"}));
    std::ifstream file((dir / "log.txt"));
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("[warning] careful"), std::string::npos);
    EXPECT_NE(text.str().find("[info] unseen"), std::string::npos);

    // The reports are kept in one shared list, so it is emptied first for the count of 1 to hold.
    Log::ClearNonFatalReports();
    Log::RecordNonFatal(std::runtime_error("Video Ads: no fill"));
    ASSERT_EQ(Log::NonFatalReports().size(), 1u);
    EXPECT_EQ(Log::NonFatalReports()[0].message, "Video Ads: no fill");
}
