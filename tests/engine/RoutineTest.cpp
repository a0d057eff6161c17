/*
 * Drives the routine scheduler one frame at a time and checks when routines start, wait, resume,
 * end and free their locals. Start runs a routine up to its first wait before returning;
 * FrameLoop::RunFrame then advances the clock by 1/60 s and resumes what is due, so expected
 * values are plain frame numbers. Counters and vectors owned by a test are passed into its
 * coroutines as pointers, and the test reads them between frames. A sentinel local shows when a
 * coroutine frame is destroyed, and the fixture collects log entries for the tests on warnings and
 * exceptions. The last test mixes routines, tasks, stops and failures from a fixed seed.
 */
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

// Counts its own destruction: shows that a routine's locals were destroyed.
struct Sentinel {
    // Owned by the test, or by the component in Blinker; it must still exist when the coroutine
    // frame is destroyed.
    int* destroyed;
    explicit Sentinel(int* counter) : destroyed(counter) {}
    // A copy would add a second count for the same local, so one sentinel stands for exactly one
    // coroutine frame.
    Sentinel(const Sentinel&) = delete;
    ~Sentinel() { ++*destroyed; }
};

class RoutineTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The handler captures this and appends to _log, so the subscription must not outlive the
        // fixture.
        _logSubscription = Log::Subscribe([this](const LogEntry& e) { _log.push_back(e); });
    }
    void TearDown() override {
        // Dropped before the base class tears down, so nothing logged from there on reaches _log.
        _logSubscription.Reset();
        GameTest::TearDown();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameLoop::RunFrame();
    }
    // Counts entries, not occurrences: an entry that contains the part twice still counts once.
    // The level must match exactly.
    int CountLog(LogLevel level, const std::string& part) const {
        int n = 0;
        for (auto& e : _log)
            if (e.level == level && e.text.find(part) != std::string::npos) ++n;
        return n;
    }

    std::vector<LogEntry> _log;
    Engine::Subscription _logSubscription;
};

// Never ends by itself. It counts before it waits, so after Start and n frames the counter holds n
// + 1.
Routine CoCountFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame{};
    }
}

// Records the frame on which it goes past each wait, with a sentinel local.
Routine CoWaitThenMark(float seconds, int* resumedFrame, int* destroyed) {
    // Destroyed on a normal end as well as on a stop, so the count alone does not tell the two
    // apart; resumedFrame does, as it is written only after the wait.
    Sentinel s(destroyed);
    co_await WaitForSeconds{seconds};
    *resumedFrame = Time::FrameCount();
}

}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStartAndARoutineMayEndThere) {
    int steps = 0;
    RoutineHandle h = Routines::Start(CoCountFrames(&steps));
    EXPECT_EQ(steps, 1);  // before any frame
    EXPECT_TRUE(Routines::IsRunning(h));

    auto coNoWait = [](int* out) -> Routine {
        *out = 7;
        // Without a co_return or co_await in its body the lambda would be an ordinary function and
        // not a coroutine.
        co_return;
    };
    int value = 0;
    RoutineHandle done = Routines::Start(coNoWait(&value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(done.IsValid());
    EXPECT_FALSE(Routines::IsRunning(done));
    EXPECT_FALSE(Routines::Stop(done));  // stopping a finished routine does nothing
    // Counts the frame counter alone; the routine that ended inside Start has already left the
    // count.
    EXPECT_EQ(Routines::RunningCount(), 1);

    Frames(3);
    // One step inside Start plus one in each of three frames.
    EXPECT_EQ(steps, 4);
}

TEST_F(RoutineTest, NextFrameWaitsForTheNextFrameWhereverTheRoutineStarted) {
    // Started from a component's Update and from inside another routine's step: the first
    // NextFrame must not resume in the same frame's routine phase.
    struct Starter : Component {
        std::vector<int>* log;
        void Update() override {
            // Limits the component to a single start, in the Update of frame 2, so exactly one
            // entry is expected.
            if (Time::FrameCount() != 2) return;
            // The pointer goes in as a parameter because parameters are copied into the coroutine
            // frame. A capture would stay in the lambda object, a temporary that is gone by the
            // time the routine resumes.
            Routines::Start([](std::vector<int>* out) -> Routine {
                co_await NextFrame{};
                out->push_back(Time::FrameCount());
            }(log));
        }
    };
    std::vector<int> fromUpdate, fromRoutine;
    GameObject::Create("starter")->AddComponent<Starter>()->log = &fromUpdate;

    Routines::Start([](std::vector<int>* out) -> Routine {
        co_await NextFrame{};  // resumes in frame 1's tick, then starts another routine there
        Routines::Start([](std::vector<int>* out) -> Routine {
            co_await NextFrame{};
            out->push_back(Time::FrameCount());
        }(out));
    }(&fromRoutine));

    Frames(4);
    // Started in frame 2 before that frame's routine phase, yet resumed in frame 3. The nested
    // start below happens during the phase of frame 1 and resumes in frame 2.
    EXPECT_EQ(fromUpdate, std::vector<int>{3});
    EXPECT_EQ(fromRoutine, std::vector<int>{2});
}

TEST_F(RoutineTest, InstallTwiceStillResumesOncePerFrame) {
    Routines::Install();
    int steps = 0;
    Routines::Start(CoCountFrames(&steps));
    Frames(5);
    // One step in Start and five frames; a second set of hooks must not add further steps.
    EXPECT_EQ(steps, 6);
}

TEST_F(RoutineTest, StopByTagStopsOnlyThatTagAndByHandleOnlyThatRoutine) {
    int a1 = 0, a2 = 0, b = 0, untagged = 0;
    Routines::Start(CoCountFrames(&a1), "a");
    Routines::Start(CoCountFrames(&a2), "a");
    RoutineHandle hb = Routines::Start(CoCountFrames(&b), "b");
    RoutineHandle hu = Routines::Start(CoCountFrames(&untagged));
    Frames(1);

    EXPECT_EQ(Routines::Stop(""), 0);
    EXPECT_EQ(Routines::Stop("a"), 2);
    EXPECT_EQ(Routines::Stop("a"), 0);
    EXPECT_EQ(Routines::Stop("missing"), 0);
    Frames(2);
    // Both took one step in Start and one in the first frame. The two frames after the stop add
    // nothing here, while b and the untagged routine go from 2 to 4.
    EXPECT_EQ(a1, 2);
    EXPECT_EQ(a2, 2);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(untagged, 4);

    EXPECT_TRUE(Routines::Stop(hu));
    EXPECT_FALSE(Routines::Stop(hu));
    // A default-constructed handle refers to no routine, and stopping it is a harmless false.
    EXPECT_FALSE(Routines::Stop(RoutineHandle{}));
    Frames(2);
    EXPECT_EQ(untagged, 4);
    EXPECT_EQ(b, 6);
    EXPECT_TRUE(Routines::IsRunning(hb));
    EXPECT_EQ(Routines::RunningCount(), 1);
}

TEST_F(RoutineTest, StoppingDestroysTheFrameAtOnceAndRunsNoMoreCode) {
    int destroyed = 0, resumed = -1;
    RoutineHandle h = Routines::Start(CoWaitThenMark(0.5f, &resumed, &destroyed), "t");
    Frames(3);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(Routines::Stop("t"), 1);
    EXPECT_EQ(destroyed, 1);  // at once, not at the next frame
    EXPECT_FALSE(Routines::IsRunning(h));
    // The wait of 0.5 s would have ended on frame 30. Running to frame 63 gives a wrongly
    // surviving routine time to write its frame number.
    Frames(60);
    EXPECT_EQ(resumed, -1);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsOnToItsNextWaitOnly) {
    int destroyed = 0;
    std::vector<std::string> steps;
    Routines::Start(
        [](int* destroyed, std::vector<std::string>* steps) -> Routine {
            Sentinel s(destroyed);
            co_await NextFrame{};
            // The stop is accepted and counted here, but the coroutine is executing at this
            // moment, so its frame can only be destroyed once it suspends.
            EXPECT_EQ(Routines::Stop("self"), 1);
            steps->push_back("after stop");  // the current step goes on
            // The stop takes effect at this wait: the sentinel is destroyed within the same frame,
            // and the line below is not reached.
            co_await NextFrame{};
            steps->push_back("never");
        }(&destroyed, &steps),
        "self");
    Frames(1);
    EXPECT_EQ(steps, std::vector<std::string>{"after stop"});
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Routines::RunningCount(), 0);
    Frames(3);
    EXPECT_EQ(steps.size(), 1u);
}

// ---- binding to an object ------------------------------------------------------------------------

struct BindingCase {
    // Also used as the test name suffix, so each must be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; what they act on comes
    // in as arguments.
    void (*act)(GameObject* parent, GameObject* owner);
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const BindingCase& c, std::ostream* os) { *os << c.name; }

class RoutineBindingTest : public RoutineTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(RoutineBindingTest, EndsTheRoutineAtOnceAndForGood) {
    GameObject* parent = GameObject::Create("parent");
    // The owner is a child, so the cases that act on the parent reach the routine only through the
    // hierarchy.
    GameObject* owner = GameObject::Create("owner", parent);
    int destroyed = 0, resumed = -1, other = 0;
    // Due on frame 15 while the action comes after frame 5, so the routine is certain to be in its
    // wait when its owner goes.
    RoutineHandle h = Routines::Start(CoWaitThenMark(0.25f, &resumed, &destroyed), "", owner);
    // Bound to an unrelated object, to show that the action ends only the owner's routine.
    Routines::Start(CoCountFrames(&other), "", GameObject::Create("bystander"));
    Frames(5);
    ASSERT_TRUE(Routines::IsRunning(h));

    GetParam().act(parent, owner);
    EXPECT_EQ(destroyed, 1) << "locals are destroyed when the owner goes";
    EXPECT_FALSE(Routines::IsRunning(h));

    // Switches the pair back on where neither was destroyed, since a routine ended by switching
    // off must not come back with its object.
    if (!owner->IsDestroyed() && !parent->IsDestroyed()) parent->SetActive(true), owner->SetActive(true);
    Frames(30);
    EXPECT_EQ(resumed, -1) << "never resumed afterwards";
    // One step in Start, five frames before the action and thirty after it.
    EXPECT_EQ(other, 36);
}

INSTANTIATE_TEST_SUITE_P(
    Owner, RoutineBindingTest,
    ::testing::Values(BindingCase{"DestroyOwner", [](GameObject*, GameObject* o) { GameObject::Destroy(o); }},
                      BindingCase{"DestroyParent", [](GameObject* p, GameObject*) { GameObject::Destroy(p); }},
                      BindingCase{"SwitchOwnerOff", [](GameObject*, GameObject* o) { o->SetActive(false); }},
                      BindingCase{"SwitchParentOff", [](GameObject* p, GameObject*) { p->SetActive(false); }},
                      BindingCase{"OffAndOnInOneFrame",
                                  [](GameObject*, GameObject* o) {
                                      // No frame runs between the two calls, so the object looks
                                      // unchanged to anything that checks once a frame. The
                                      // routine must therefore be ended by the switch itself.
                                      o->SetActive(false);
                                      o->SetActive(true);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StartingOnAnObjectThatIsOffOrDestroyedRunsNothing) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* gone = GameObject::Create("gone");
    GameObject::Destroy(gone);

    for (GameObject* owner : {off, gone}) {
        int steps = 0;
        RoutineHandle h = Routines::Start(CoCountFrames(&steps), "x", owner);
        // Not even the first step runs, unlike a normal Start, and the returned handle is invalid.
        EXPECT_EQ(steps, 0);
        EXPECT_FALSE(h.IsValid());
        EXPECT_FALSE(Routines::IsRunning(h));
    }
    // Each refusal logs one warning that names the object and the reason.
    EXPECT_EQ(CountLog(LogLevel::Warning, "'off' is inactive"), 1);
    EXPECT_EQ(CountLog(LogLevel::Warning, "'gone' is destroyed"), 1);
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnObjectEndsAtItsNextWait) {
    GameObject* owner = GameObject::Create("owner");
    int destroyed = 0;
    std::vector<int> steps;
    Routines::Start(
        [](GameObject* self, int* destroyed, std::vector<int>* steps) -> Routine {
            Sentinel s(destroyed);
            co_await NextFrame{};
            // Ends the routine bound to this object, but the running step still finishes: 1 is
            // recorded and the next wait is where the frame goes.
            GameObject::Destroy(self);
            steps->push_back(1);
            co_await NextFrame{};
            steps->push_back(2);
        }(owner, &destroyed, &steps),
        "", owner);
    Frames(4);
    EXPECT_EQ(steps, std::vector<int>{1});
    EXPECT_EQ(destroyed, 1);
}

namespace {

// The counters live in the component and the sentinel points at one of them, so the routines must
// be ended while the component can still be written to.
struct Blinker : Component {
    int steps = 0;
    int destroyed = 0;
    // A member coroutine keeps the this pointer but does not keep the component alive. Resuming it
    // after the component is gone would use a dangling pointer, which is why it is started through
    // StartRoutine.
    Routine CoBlink() {
        Sentinel s(&destroyed);
        for (;;) {
            ++steps;  // a member routine touches its component
            co_await WaitForSeconds{0.05f};
        }
    }
};

}  // namespace

TEST_F(RoutineTest, ComponentRoutinesEndWithTheComponentAndStopOnlyTheirOwn) {
    GameObject* o = GameObject::Create("o");
    auto* a = o->AddComponent<Blinker>();
    auto* b = o->AddComponent<Blinker>();
    RoutineHandle ha = a->StartRoutine(a->CoBlink());
    RoutineHandle hb = b->StartRoutine(b->CoBlink());
    a->StartRoutine(a->CoBlink());
    Frames(6);
    EXPECT_EQ(a->steps, 6);  // two routines of a: at the start, on frames 3 and 6

    a->StopRoutine(hb);  // not a's routine
    EXPECT_TRUE(Routines::IsRunning(hb));
    a->StopRoutine(ha);
    EXPECT_EQ(a->destroyed, 1);
    // One of a's two routines is left at this point; b's routine sits on the same object and must
    // not be caught by this.
    a->StopAllRoutines();
    EXPECT_EQ(a->destroyed, 2);
    EXPECT_TRUE(Routines::IsRunning(hb));

    GameObject::Destroy(b);  // the object stays; b's routine must not touch b again
    // Read straight after Destroy, before another frame runs.
    EXPECT_EQ(b->destroyed, 1);
    EXPECT_FALSE(Routines::IsRunning(hb));
    Frames(10);
    EXPECT_TRUE(o->ActiveInHierarchy());
    EXPECT_EQ(Routines::RunningCount(), 0);
}

// ---- timing ------------------------------------------------------------------------------------------

struct DurationCase {
    float seconds;
    int frames;  // frames after the start on which the routine goes on (1/60 s clock)
};

void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.seconds << " s -> frame " << c.frames; }

class WaitForSecondsFrames : public RoutineTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(WaitForSecondsFrames, ResumesOnTheFirstFrameThatReachesTheDuration) {
    // The second pass begins with the clock already at frame 7, to show that the wait depends on
    // the time since Start and not on the clock's value.
    for (int startFrame : {0, 7}) {
        // Each pass needs frame numbers that count from zero, so the state is cleared first.
        // Install comes after the resets and before the first frame, or nothing would resume the
        // routines.
        Routines::Reset();
        Time::Reset();
        FrameLoop::Reset();
        Routines::Install();
        Frames(startFrame);
        int resumed = -1, destroyed = 0;
        Routines::Start(CoWaitThenMark(GetParam().seconds, &resumed, &destroyed));
        // Three frames more than expected, so a late resume shows up as a wrong number and not
        // merely as -1.
        Frames(GetParam().frames + 3);
        EXPECT_EQ(resumed - startFrame, GetParam().frames) << "seconds " << GetParam().seconds << " from frame "
                                                           << startFrame;
    }
}

// A duration ends on the first frame at or past it: 0.02 s is 1.2 frames and takes 2, while 0.1 s
// must take exactly 6 despite float rounding. Negative, zero and NaN durations still wait one
// frame. Tests are named by index because a minus sign or a dot is not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(HeadlessClock, WaitForSecondsFrames,
                         ::testing::Values(DurationCase{-1.f, 1}, DurationCase{0.f, 1}, DurationCase{0.01f, 1},
                                           DurationCase{1.f / 60.f, 1}, DurationCase{0.02f, 2},
                                           DurationCase{0.1f, 6}, DurationCase{0.25f, 15}, DurationCase{0.3f, 18},
                                           DurationCase{0.5f, 30}, DurationCase{1.f, 60}, DurationCase{2.5f, 150},
                                           DurationCase{std::nanf(""), 1}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(RoutineTest, TimeScaleStretchesGameTimeWaitsButNotRealtimeWaits) {
    int scaledAt = -1, realAt = -1, doubledAt = -1, destroyed = 0;
    // At scale 0 game time stands still while frames go on, so only the realtime wait can finish.
    Time::SetTimeScale(0.f);
    Routines::Start(CoWaitThenMark(0.25f, &scaledAt, &destroyed));
    Routines::Start([](int* out) -> Routine {
        co_await WaitForSecondsRealtime{0.25f};
        *out = Time::FrameCount();
    }(&realAt));
    Frames(120);
    EXPECT_EQ(realAt, 15);
    EXPECT_EQ(scaledAt, -1);

    Time::SetTimeScale(2.f);  // the paused wait now runs at double speed: 0.25 s in 8 frames
    // At 2/60 s of game time per frame 0.5 s takes 15 frames, counted from frame 120, hence 135.
    // The paused wait needs 7.5 frames, rounded up to 8, hence 128.
    Routines::Start(CoWaitThenMark(0.5f, &doubledAt, &destroyed));
    Frames(20);
    EXPECT_EQ(scaledAt, 128);
    EXPECT_EQ(doubledAt, 135);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheFrameWasDrawn) {
    std::vector<std::string> order;
    FrameLoop::AddHook(FramePhase::Draw, [&] { order.push_back("draw" + std::to_string(Time::FrameCount())); });
    Routines::Install();  // after the draw hook, as at start-up; the phases decide the order anyway
    Routines::Start([](std::vector<std::string>* order) -> Routine {
        co_await NextFrame{};
        order->push_back("step");
        co_await EndOfFrame{};
        order->push_back("end" + std::to_string(Time::FrameCount()));
        co_await EndOfFrame{};  // from the end of a frame: the end of the next one
        order->push_back("end" + std::to_string(Time::FrameCount()));
    }(&order));
    Frames(2);
    // In frame 1 the step comes before the draw and the end after it. The second wait starts at
    // the end of frame 1 and so skips to the end of frame 2.
    EXPECT_EQ(order, (std::vector<std::string>{"step", "draw1", "end1", "draw2", "end2"}));
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileTestOnceAFrame) {
    bool flag = true;
    int checks = 0;
    std::vector<int> resumed;
    Routines::Start([](bool* flag, int* checks, std::vector<int>* resumed) -> Routine {
        co_await WaitUntil{[&] { return *flag; }};  // already true: no wait
        resumed->push_back(Time::FrameCount());
        // The predicate refers to the coroutine's own parameters, which stay valid in its frame
        // during the wait. The first test happens at once inside Start, so checks is 1 before any
        // frame.
        co_await WaitWhile{[&] {
            ++*checks;
            return *flag;
        }};
        resumed->push_back(Time::FrameCount());
    }(&flag, &checks, &resumed));
    EXPECT_EQ(resumed, std::vector<int>{0});
    EXPECT_EQ(checks, 1);
    Frames(3);
    EXPECT_EQ(checks, 4);
    flag = false;
    Frames(2);
    EXPECT_EQ(resumed, (std::vector<int>{0, 4}));
    // Three frames brought the count to 4. The test in frame 4 sees the cleared flag and ends the
    // wait, so frame 5 tests nothing.
    EXPECT_EQ(checks, 5);
}

TEST_F(RoutineTest, AThrowingPredicateFailsIntoTheWaitingRoutine) {
    std::string caught;
    int frame = 0;
    Routines::Start([](std::string* caught, int* frame) -> Routine {
        try {
            co_await WaitUntil{[] {
                // Thrown while the frame loop is testing the condition, yet it must surface at the
                // co_await, where the routine's own try block can catch it.
                if (Time::FrameCount() == 2) throw std::runtime_error("sensor gone");
                return false;
            }};
        } catch (const std::runtime_error& e) {
            *caught = e.what();
            *frame = Time::FrameCount();
        }
    }(&caught, &frame));
    Frames(3);
    EXPECT_EQ(caught, "sensor gone");
    EXPECT_EQ(frame, 2);
    // The exception was handled, so the routine reached its end normally.
    EXPECT_EQ(Routines::RunningCount(), 0);
}

// ---- waiting for other routines ------------------------------------------------------------------------

TEST_F(RoutineTest, WaitsForAnotherRoutineToFinishOrBeStopped) {
    auto coWaitFor = [](RoutineHandle other, std::vector<int>* out) -> Routine {
        co_await other;
        out->push_back(Time::FrameCount());
    };
    int a = -1, destroyed = 0;
    RoutineHandle finishing = Routines::Start(CoWaitThenMark(0.05f, &a, &destroyed));  // ends on frame 3
    int steps = 0;
    RoutineHandle endless = Routines::Start(CoCountFrames(&steps), "endless");

    std::vector<int> afterFinish, afterStop, afterEnded;
    Routines::Start(coWaitFor(finishing, &afterFinish));
    Routines::Start(coWaitFor(endless, &afterStop));
    Frames(5);
    EXPECT_EQ(afterFinish, std::vector<int>{3});  // the frame the other one ended
    EXPECT_TRUE(afterStop.empty());

    // Called between frames: the waiter becomes due but is not resumed from inside Stop.
    Routines::Stop(endless);
    EXPECT_TRUE(afterStop.empty());  // goes on in the routine phase
    Frames(1);
    EXPECT_EQ(afterStop, std::vector<int>{6});

    Routines::Start(coWaitFor(finishing, &afterEnded));  // already over: goes on inside Start
    // The frame count is still 6, as no frame has run since the last check.
    EXPECT_EQ(afterEnded, std::vector<int>{6});
}

TEST_F(RoutineTest, NestedRoutineRunsAsAStepOfTheSameFlow) {
    std::vector<std::string> log;
    int innerDestroyed = 0;
    auto coInner = [](std::vector<std::string>* log, int* destroyed) -> Routine {
        Sentinel s(destroyed);
        log->push_back("inner start " + std::to_string(Time::FrameCount()));
        co_await WaitForSeconds{0.05f};
        log->push_back("inner end " + std::to_string(Time::FrameCount()));
    };
    RoutineHandle h = Routines::Start(
        [](auto coInner, std::vector<std::string>* log, int* destroyed) -> Routine {
            // Awaiting a Routine directly, and not a handle, runs it as part of this one: its
            // first step starts at once, and this routine goes on in the frame in which it ends.
            co_await coInner(log, destroyed);
            log->push_back("outer " + std::to_string(Time::FrameCount()));
            co_await coInner(log, destroyed);
            log->push_back("never");
        }(coInner, &log, &innerDestroyed),
        "outer");
    EXPECT_EQ(log, std::vector<std::string>{"inner start 0"});
    Frames(4);
    // The wait of 0.05 s is over on frame 3. The end of the first inner routine, the outer line
    // and the start of the second all happen there without another wait between them.
    EXPECT_EQ(log, (std::vector<std::string>{"inner start 0", "inner end 3", "outer 3", "inner start 3"}));
    EXPECT_EQ(innerDestroyed, 1);
    EXPECT_EQ(Routines::RunningCount(), 1);  // one flow

    Routines::Stop(h);  // stops the nested step with it
    EXPECT_EQ(innerDestroyed, 2);
    Frames(5);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(RoutineTest, NestedFailureReachesTheAwaitingRoutine) {
    std::string caught;
    Routines::Start([](std::string* caught) -> Routine {
        try {
            co_await []() -> Routine {
                co_await NextFrame{};
                throw std::invalid_argument("bad level");
            }();
        } catch (const std::invalid_argument& e) {
            *caught = e.what();
        }
    }(&caught));
    Frames(1);
    EXPECT_EQ(caught, "bad level");
    // An exception caught by the awaiting routine is not a failure of the flow, so nothing is
    // logged.
    EXPECT_EQ(CountLog(LogLevel::Exception, "bad level"), 0);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLoggedWithItsTag) {
    int steps = 0, destroyed = 0;
    Routines::Start(CoCountFrames(&steps), "survivor");
    RoutineHandle failing = Routines::Start(
        [](int* destroyed) -> Routine {
            Sentinel s(destroyed);
            co_await WaitForSeconds{0.05f};
            throw std::runtime_error("missing service");
        }(&destroyed),
        "tutorial");
    std::vector<int> waiter;
    Routines::Start([](RoutineHandle h, std::vector<int>* out) -> Routine {
        // Waiting by handle only waits for the end: the failure counts as one and is not rethrown
        // here, so the waiter records frame 3.
        co_await h;
        out->push_back(Time::FrameCount());
    }(failing, &waiter));

    Frames(5);
    EXPECT_EQ(CountLog(LogLevel::Exception, "Routine 'tutorial': "), 1);
    EXPECT_EQ(CountLog(LogLevel::Exception, "missing service"), 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(Routines::IsRunning(failing));
    EXPECT_EQ(waiter, std::vector<int>{3});
    EXPECT_EQ(steps, 6);

    // A failure in the first step (inside Start) is handled the same way.
    Routines::Start([]() -> Routine {
        throw std::runtime_error("at once");
        // Never reached, but its presence makes the lambda a coroutine. Without it the exception
        // would leave the call itself, before Start is given a routine.
        co_return;
    }());
    // Fatal on failure, because the next line reads the last log entry and needs one to exist.
    ASSERT_EQ(CountLog(LogLevel::Exception, "at once"), 1);
    // Calling rfind with position 0 tests for a prefix. The message of a routine without a tag
    // goes straight from the word to the colon.
    EXPECT_EQ(_log.back().text.rfind("Routine: ", 0), 0u) << _log.back().text;
    EXPECT_EQ(Routines::RunningCount(), 1);
}

TEST_F(RoutineTest, ResetEndsEverything) {
    int destroyed = 0, resumed = -1;
    for (int i = 0; i < 3; ++i) Routines::Start(CoWaitThenMark(1.f, &resumed, &destroyed), "x");
    Routines::Start(CoWaitThenMark(1.f, &resumed, &destroyed), "", GameObject::Create("o"));
    Routines::Reset();
    // Three routines without an owner and one bound to an object, all ended inside Reset.
    EXPECT_EQ(destroyed, 4);
    EXPECT_EQ(Routines::RunningCount(), 0);
    Routines::Install();
    // The waits of 1 s would have ended on frame 60, so 90 frames would expose a routine that
    // survived.
    Frames(90);
    EXPECT_EQ(resumed, -1);
}

// Lifetimes under a deterministic mix of everything at once (run it under ASan): routines and
// tasks nested in each other, stopped by tag, by handle, by their objects going away, failing.
TEST_F(RoutineTest, MixedStartsStopsAndFailuresKeepFramesSound) {
    struct Ctx {
        // Fixed, so each run makes the same sequence of choices and a failure can be repeated.
        unsigned seed = 12345;
        int live = 0;  // sentinels alive
        // Unsigned arithmetic wraps, so the overflow is well defined. The shift and mask give a
        // value from 0 to 32767; the first call returns 21468.
        unsigned Next() { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; }
    } ctx;
    // One of these in each coroutine below makes live the number of coroutine bodies that have
    // begun and not yet been destroyed.
    struct Alive {
        int* n;
        explicit Alive(int* n) : n(n) { ++*n; }
        ~Alive() { --*n; }
    };
    std::vector<GameObject*> owners;
    // Names are built with append: g++ 12 at -O3 reports a false overlap (-Wrestrict) for
    // "o" + std::to_string(...) in this test.
    for (int i = 0; i < 6; ++i) owners.push_back(GameObject::Create(std::string("o").append(std::to_string(i))));
    std::vector<RoutineHandle> handles;

    struct Co {
        static Task<int> AsyncStep(Ctx* c, int depth) {
            Alive a(&c->live);
            // Waits between 0 and 4 sixtieths of a second.
            co_await WaitForSeconds{static_cast<float>(c->Next() % 5) / 60.f};
            if (c->Next() % 13 == 0) throw std::runtime_error("task failure");
            // Adds one per level, so depth 2 returns 3. A failure further down passes through
            // every level above it.
            if (depth > 0) co_return co_await AsyncStep(c, depth - 1) + 1;
            co_return 1;
        }
        static Routine CoStep(Ctx* c, int depth) {
            Alive a(&c->live);
            co_await NextFrame{};
            if (depth > 0) co_await CoStep(c, depth - 1);
            if (c->Next() % 11 == 0) throw std::runtime_error("routine failure");
            // Draws a new number at each test, so the length of this wait varies. The pointer is
            // captured by value.
            co_await WaitUntil{[c] { return c->Next() % 3 == 0; }};
        }
        static Routine CoMain(Ctx* c, RoutineHandle other) {
            Alive a(&c->live);
            for (int i = 0; i < 4; ++i) {
                switch (c->Next() % 4) {
                    // A failure in CoStep is not caught here and ends the whole routine, unlike
                    // the task failures in the next case.
                    case 0: co_await CoStep(c, static_cast<int>(c->Next() % 3)); break;
                    case 1:
                        try {
                            co_await AsyncStep(c, static_cast<int>(c->Next() % 3));
                        } catch (const std::runtime_error&) {
                        }
                        break;
                    // Picked before this routine was started, so it is an older one; it may be
                    // running, finished, stopped or a default handle.
                    case 2: co_await other; break;
                    default: AsyncStep(c, 1); co_await EndOfFrame{}; break;  // dropped task
                }
            }
        }
    };

    for (int frame = 0; frame < 300; ++frame) {
        for (int k = 0; k < 3; ++k) {
            // One number decides the rest. The first, 21468, is divisible by 3 and by 6, so the
            // owner is owners[0]; it is even, which selects the tag "odd"; with no handles yet,
            // other is a default one.
            unsigned pick = ctx.Next();
            RoutineHandle other = handles.empty() ? RoutineHandle{} : handles[pick % handles.size()];
            GameObject* owner = pick % 3 == 0 ? owners[pick % owners.size()] : nullptr;
            // Case 2 below may have switched this owner off, and Start refuses an inactive object.
            if (owner && !owner->ActiveInHierarchy()) owner->SetActive(true);
            handles.push_back(Routines::Start(Co::CoMain(&ctx, other), pick % 2 ? "even" : "odd", owner));
        }
        // Four of the eight values do nothing, so some frames pass undisturbed.
        switch (ctx.Next() % 8) {
            case 0: Routines::Stop(ctx.Next() % 2 ? "even" : "odd"); break;
            // The list is never empty here, as three handles were added above. Old ones stay in
            // it, so this also stops routines that have already ended.
            case 1: Routines::Stop(handles[ctx.Next() % handles.size()]); break;
            case 2: owners[ctx.Next() % owners.size()]->SetActive(false); break;
            case 3: {
                size_t i = ctx.Next() % owners.size();
                GameObject::Destroy(owners[i]);
                // Fills the slot at once, so later frames never pick up a pointer to a destroyed
                // object.
                owners[i] = GameObject::Create(std::string("o").append(std::to_string(frame)));
                break;
            }
            default: break;
        }
        FrameLoop::RunFrame();
    }
    // Makes sure that the Reset below still has suspended routines to destroy; otherwise the check
    // on live would prove little.
    EXPECT_GT(Routines::RunningCount(), 0);
    // Must run while ctx exists, since the coroutine frames point into it and lower its count as
    // they go.
    Routines::Reset();
    EXPECT_EQ(ctx.live, 0);  // every frame's locals were destroyed
    // Shows that the failing paths were really taken during the run.
    EXPECT_GT(CountLog(LogLevel::Exception, "failure"), 0);
}
