/*
 * Drives coroutine tasks frame by frame and checks in which frame each step lands, who receives a
 * failure, and when a coroutine's frame is freed. The fixture gathers log entries of level
 * Exception, so a test can tell a failure handed to an awaiter from one that ended up in the log.
 * Small helper coroutines wait a known number of frames, return a value or throw, and the tests
 * chain, drop, hold or bind them. Expected frame numbers rest on a clock of 1/60 s per frame, so a
 * wait of 0.05 s takes three frames and 0.1 s takes six. The second half binds tasks to an owner
 * and destroys that owner at chosen moments, counting freed frames through sentinels whose
 * destructors add to a counter.
 */
#include "engine/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

// Keeps the text of each logged exception for the running test. An empty list at the end of a test
// means that no failure was reported through the log.
class TaskTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        _logSubscription = Log::Subscribe([this](const LogEntry& e) {
            if (e.level == LogLevel::Exception) _exceptions.push_back(e.text);
        });
    }
    // Unsubscribes before the base class tears down, because the callback captures this and writes
    // into _exceptions. Entries logged during the base teardown therefore no longer reach the
    // list.
    void TearDown() override {
        _logSubscription.Reset();
        GameTest::TearDown();
    }
    // Runs whole frames through the real loop, so waits, end-of-frame steps and the freeing of
    // destroyed objects happen in their usual order.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameLoop::RunFrame();
    }

    std::vector<std::string> _exceptions;
    Engine::Subscription _logSubscription;
};

// With frames 0 the loop body is skipped and the task is finished before the call returns. With
// frames 3, called between frames, it finishes in the third frame run afterwards.
Task<int> AsyncDelayedValue(int value, int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    co_return value;
}

// Takes frames + 3 frames in total, since the 0.05 s wait begins in the frame in which the inner
// task delivered its value. AsyncDoubled(4, 1) is therefore done after 4 frames.
Task<int> AsyncDoubled(int value, int frames) {
    int v = co_await AsyncDelayedValue(value, frames);
    co_await WaitForSeconds{0.05f};
    co_return v * 2;
}

// The message is taken by value so that it lives in the coroutine frame across the waits. With
// frames 0 the throw happens inside the call, yet the caller still gets a Task back, already
// failed, and meets the error when it awaits or reads it.
Task<std::string> AsyncThrowAfter(int frames, std::string message) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    throw std::runtime_error(message);
    co_return "";
}

}  // namespace

TEST_F(TaskTest, StartsAtOnceAndReturnsItsValueThroughAChainOfAwaits) {
    Task<int> sync = AsyncDelayedValue(5, 0);
    ASSERT_TRUE(sync.IsDone());  // no wait: done inside the call
    EXPECT_EQ(sync.Result(), 5);

    std::vector<int> got;
    // State goes in as a pointer parameter and not as a capture. Parameters are copied into the
    // coroutine frame, while captures live in the lambda object, a temporary that is gone by the
    // time the routine resumes. The coroutine lambdas below follow the same rule.
    RoutineHandle h = Routines::Start([](std::vector<int>* got) -> Routine {
        int v = co_await AsyncDoubled(21, 2);  // 2 frames, then 3 more
        got->push_back(v);
        got->push_back(Time::FrameCount());
    }(&got));
    // One frame short of the 2 + 3 needed, so the routine must still be waiting. The next frame
    // delivers 42 and records frame number 5.
    Frames(4);
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(Routines::IsRunning(h));
    Frames(1);
    EXPECT_EQ(got, (std::vector<int>{42, 5}));
    EXPECT_FALSE(Routines::IsRunning(h));

    Task<int> held = AsyncDoubled(4, 1);
    EXPECT_FALSE(held.IsDone());
    // Reading the result too early throws at once; Result does not wait for the task.
    EXPECT_THROW(held.Result(), std::logic_error);
    Frames(4);
    ASSERT_TRUE(held.IsDone());
    EXPECT_EQ(held.Result(), 8);
}

// Each log entry carries the frame in which the flow resumed, so the expected list at the end is a
// timetable: 1 after the nested routine, 1 + 3 = 4 after the 0.05 s wait, still 4 at the end of
// that frame, then 5 and 8.
TEST_F(TaskTest, TasksAwaitTasksRoutinesAndRoutineHandles) {
    std::vector<std::string> log;
    auto asyncFlow = [](std::vector<std::string>* log) -> Task<> {
        co_await []() -> Routine { co_await NextFrame{}; }();  // a nested routine step
        log->push_back("nested " + std::to_string(Time::FrameCount()));
        RoutineHandle other = Routines::Start([]() -> Routine { co_await WaitForSeconds{0.05f}; }());
        co_await other;
        log->push_back("other " + std::to_string(Time::FrameCount()));
        // The task starts here, in frame 4, and waits one frame by itself while the flow awaits
        // something else. Awaiting it later yields its value in frame 5; the wait is not started
        // over.
        Task<int> inner = AsyncDelayedValue(3, 1);  // held, awaited later (an lvalue)
        co_await EndOfFrame{};
        log->push_back("end of frame " + std::to_string(Time::FrameCount()));
        int v = co_await inner;
        log->push_back("inner " + std::to_string(v) + " " + std::to_string(Time::FrameCount()));
        co_await WaitUntil{[] { return Time::FrameCount() >= 8; }};
        log->push_back("until " + std::to_string(Time::FrameCount()));
    };
    Task<> t = asyncFlow(&log);
    Frames(10);
    EXPECT_TRUE(t.IsDone());
    EXPECT_EQ(log, (std::vector<std::string>{"nested 1", "other 4", "end of frame 4", "inner 3 5", "until 8"}));
}

// Two tasks are dropped in the two possible ways, as a discarded return value and as a named
// object leaving its scope. Both go on waiting and both add 1, so done jumps from 0 to 2 in the
// sixth frame (0.1 s).
TEST_F(TaskTest, ADroppedTaskRunsToItsEndAndFreesItself) {
    int done = 0;
    auto asyncWork = [](int* done) -> Task<> {
        auto local = std::make_unique<int>(1);  // ASan reports the frame if it leaks
        co_await WaitForSeconds{0.1f};
        *done += *local;
    };
    asyncWork(&done);  // started without being awaited
    { Task<> dropped = asyncWork(&done); }
    Frames(5);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(_exceptions.empty());
}

// The three messages arrive in the order of the failures and not of the calls: "at once" before
// any frame has run, "deep" in frame 1 and "no ad" in frame 2.
TEST_F(TaskTest, AnAwaitedTaskFailsIntoTheAwaitersTryCatch) {
    std::vector<std::string> caught;
    auto asyncCatcher = [](std::vector<std::string>* caught) -> Task<> {
        try {
            co_await AsyncThrowAfter(2, "no ad");
        } catch (const std::runtime_error& e) {
            caught->push_back(std::string("task: ") + e.what());
        }
    };
    Task<> t = asyncCatcher(&caught);
    Routines::Start([](std::vector<std::string>* caught) -> Routine {
        try {
            std::string s = co_await AsyncThrowAfter(0, "at once");  // fails inside the call
            caught->push_back("unreachable " + s);
        } catch (const std::runtime_error& e) {
            caught->push_back(std::string("routine: ") + e.what());
        }
        // Through two levels: the middle task ends with the error and passes it on.
        try {
            co_await []() -> Task<int> {
                co_await AsyncThrowAfter(1, "deep");
                co_return 1;
            }();
        } catch (const std::runtime_error& e) {
            caught->push_back(std::string("routine: ") + e.what());
        }
    }(&caught));
    Frames(3);
    EXPECT_TRUE(t.IsDone());
    // The catcher handled the error inside its own body, so its task counts as finished normally.
    // Nothing was left unhandled, and the log must stay empty.
    EXPECT_FALSE(t.IsFaulted());
    EXPECT_EQ(caught, (std::vector<std::string>{"routine: at once", "routine: deep", "task: no ad"}));
    EXPECT_TRUE(_exceptions.empty()) << _exceptions.front();
}

// A failure is logged when its task is given up without anyone having seen the error. For a task
// dropped earlier, that is the moment it fails; for a held one, it is the moment the Task object
// lets go of it.
TEST_F(TaskTest, AFailureNobodyAwaitsIsLoggedAndDisturbsNoOne) {
    int steps = 0;
    Routines::Start([](int* steps) -> Routine {
        for (;;) {
            ++*steps;
            co_await NextFrame{};
        }
    }(&steps));
    Task<int> healthy = AsyncDelayedValue(9, 3);

    AsyncThrowAfter(1, "dropped while waiting");
    AsyncThrowAfter(0, "dropped after failing at once");
    // Just the second call has failed so far, and its discarded Task logged it at once. The first
    // is still waiting for the next frame, which is why it comes second in the list although it
    // was started first.
    EXPECT_EQ(_exceptions.size(), 1u);
    Task<std::string> held = AsyncThrowAfter(1, "held, never read");
    Task<std::string> read = AsyncThrowAfter(1, "read through Result");
    Frames(4);

    // Two more tasks failed in frame 1, but their Task objects are still held, so neither has been
    // logged yet.
    ASSERT_EQ(_exceptions.size(), 2u);
    EXPECT_NE(_exceptions[0].find("dropped after failing at once"), std::string::npos);
    EXPECT_NE(_exceptions[1].find("dropped while waiting"), std::string::npos);
    EXPECT_EQ(_exceptions[1].rfind("Task: ", 0), 0u) << _exceptions[1];
    EXPECT_TRUE(read.IsFaulted());
    EXPECT_THROW(read.Result(), std::runtime_error);  // seen: not logged when dropped
    read = Task<std::string>();
    held = Task<std::string>();  // never seen: logged now
    ASSERT_EQ(_exceptions.size(), 3u);
    EXPECT_NE(_exceptions[2].find("held, never read"), std::string::npos);

    EXPECT_EQ(healthy.Result(), 9);
    // One step when the routine was started plus one in each of the four frames: the failures
    // around it cost it no turn.
    EXPECT_EQ(steps, 5);
}

// The routine belongs to the owner, the task it awaits does not. Destroying the owner in the
// second of six frames ends the routine, so after stays empty, while the task waits on and counts
// itself finished.
TEST_F(TaskTest, ARoutineEndedWhileAwaitingLeavesTheTaskRunningAlone) {
    GameObject* owner = GameObject::Create("owner");
    int finished = 0;
    auto asyncSlow = [](int* finished) -> Task<int> {
        co_await WaitForSeconds{0.1f};
        ++*finished;
        co_return 1;
    };
    std::vector<int> after;
    Routines::Start(
        [](auto asyncSlow, int* finished, std::vector<int>* after) -> Routine {
            int v = co_await asyncSlow(finished);
            after->push_back(v);
        }(asyncSlow, &finished, &after),
        "", owner);
    Frames(2);
    GameObject::Destroy(owner);
    Frames(10);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(after.empty());
    EXPECT_TRUE(_exceptions.empty());
}

// Destroying its own object does not stop the routine in the middle of its step: 1 is still
// recorded. It is ended at the wait that follows, so the task's completion two frames later finds
// nothing to resume.
TEST_F(TaskTest, ARoutineThatDestroysItsObjectAndThenAwaitsATaskNeverRunsAgain) {
    GameObject* owner = GameObject::Create("owner");
    std::vector<int> steps;
    Routines::Start(
        [](GameObject* self, std::vector<int>* steps) -> Routine {
            GameObject::Destroy(self);
            steps->push_back(1);
            co_await AsyncDelayedValue(0, 2);
            steps->push_back(2);
        }(owner, &steps),
        "", owner);
    Frames(4);
    EXPECT_EQ(steps, std::vector<int>{1});
    EXPECT_EQ(Routines::RunningCount(), 0);
}

// A task has room for one waiting coroutine. The second co_await throws std::logic_error
// immediately, which puts its entry ahead of the value that the first awaiter gets in frame 5, and
// the first awaiter is not disturbed.
TEST_F(TaskTest, OneAwaiterAtATime) {
    Task<int> shared = AsyncDelayedValue(1, 5);
    std::vector<std::string> log;
    auto asyncAwait = [](Task<int>* t, std::vector<std::string>* log) -> Task<> {
        try {
            // Awaiting through the pointer uses the task as an lvalue, so shared stays with the
            // test and can be offered to both coroutines.
            int v = co_await *t;
            log->push_back("value " + std::to_string(v));
        } catch (const std::logic_error&) {
            log->push_back("second awaiter refused");
        }
    };
    Task<> first = asyncAwait(&shared, &log);
    Task<> second = asyncAwait(&shared, &log);
    Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"second awaiter refused", "value 1"}));
}

// Three sentinels are alive when the reset comes. It frees two of them, the one in the dropped
// task and the one in the task awaited by a dropped task. The third goes when the held Task object
// is replaced.
TEST_F(TaskTest, ResetAbandonsWaitingTasksWithoutLeaks) {
    int destroyed = 0;
    struct Sentinel {
        int* n;
        ~Sentinel() { ++*n; }
    };
    auto asyncForever = [](int* destroyed) -> Task<int> {
        Sentinel s{destroyed};
        co_await WaitUntil{[] { return false; }};
        co_return 0;
    };
    asyncForever(&destroyed);                     // dropped: freed by the reset
    Task<int> held = asyncForever(&destroyed);    // held: freed with the Task object
    [](auto asyncForever, int* destroyed) -> Task<> {  // dropped, awaiting a task
        co_await asyncForever(destroyed);
    }(asyncForever, &destroyed);
    Routines::Reset();
    EXPECT_EQ(destroyed, 2);
    // The reset leaves a held task unfinished; it neither completes it nor marks it as failed.
    EXPECT_FALSE(held.IsDone());
    held = Task<int>();
    EXPECT_EQ(destroyed, 3);
}

// ---- tasks bound to an owner ------------------------------------------------------------------

namespace {

class Probe : public Component {};

// An owner of each kind, destroyed the way the game destroys it.
class Owner {
public:
    // Plain stands for an owner outside the scene, a Lifetime held by ordinary C++ code. The other
    // two are destroyed through GameObject::Destroy.
    enum Kind { SceneObject, SceneComponent, Plain };
    static constexpr Kind Kinds[] = {SceneObject, SceneComponent, Plain};

    // A component needs an object to sit on, so SceneComponent creates both. The member for a kind
    // not in use stays null.
    explicit Owner(Kind kind) : _kind(kind) {
        if (kind == Plain) _plain = std::make_unique<Lifetime>();
        else _object = GameObject::Create("owner");
        if (kind == SceneComponent) _component = _object->AddComponent<Probe>();
    }
    // For Plain the reference is good until Destroy, which deletes the Lifetime. A caller that
    // needs a scene owner after its destruction has to take the reference beforehand.
    const Object& Get() const {
        if (_kind == SceneObject) return *_object;
        if (_kind == SceneComponent) return *_component;
        return *_plain;
    }
    // For SceneComponent just the component is destroyed and its object stays, so a task bound to
    // the component must notice that alone. Resetting _plain does nothing for the two scene kinds,
    // where it is null.
    void Destroy() {
        if (_kind == SceneObject) GameObject::Destroy(_object);
        if (_kind == SceneComponent) GameObject::Destroy(_component);
        _plain.reset();
    }
    static const char* Name(Kind kind) {
        return kind == SceneObject ? "game object" : kind == SceneComponent ? "component" : "lifetime member";
    }

private:
    Kind _kind;
    GameObject* _object = nullptr;
    Probe* _component = nullptr;
    std::unique_ptr<Lifetime> _plain;
};

// The ways a bound task can be suspended when its owner goes: on the frame loop, on the clock, or
// on another task that has no owner. A failing trace prints them as 0, 1 and 2.
enum class Waits { Frames, Seconds, Task };
constexpr Waits AllWaits[] = {Waits::Frames, Waits::Seconds, Waits::Task};

// Lives as a local in a coroutine and adds one when that coroutine's locals are destroyed, whether
// it ran to its end or was abandoned while waiting.
struct Sentinel {
    int* n;
    ~Sentinel() { ++*n; }
};

struct Steps {
    int finished = 0;
    int framesFreed = 0;
};

// Waits about three frames the given way, then counts itself finished.
Task<int> AsyncBoundWait(const Object& owner, Waits wait, Steps* steps) {
    // Binding comes before the sentinel exists. If the owner is already gone the task ends on this
    // line, and neither counter moves.
    co_await BindTo(owner);
    Sentinel sentinel{&steps->framesFreed};
    if (wait == Waits::Frames)
        for (int i = 0; i < 3; ++i) co_await NextFrame{};
    if (wait == Waits::Seconds) co_await WaitForSeconds{0.05f};
    if (wait == Waits::Task) co_await AsyncDelayedValue(0, 3);
    ++steps->finished;
    co_return 7;
}

}  // namespace

// Runs the nine pairs of owner kind and wait, with one held and one dropped task each. Both wait
// about three frames, so five are enough for either to end.
TEST_F(TaskTest, AnOwnerThatStaysLetsItsTasksRunToTheEnd) {
    for (Owner::Kind kind : Owner::Kinds) {
        for (Waits wait : AllWaits) {
            SCOPED_TRACE(std::string(Owner::Name(kind)) + ", wait " + std::to_string(static_cast<int>(wait)));
            Owner owner(kind);
            Steps steps;
            Task<int> held = AsyncBoundWait(owner.Get(), wait, &steps);
            AsyncBoundWait(owner.Get(), wait, &steps);  // dropped
            Frames(5);
            ASSERT_TRUE(held.IsDone());
            EXPECT_EQ(held.Result(), 7);
            EXPECT_EQ(steps.finished, 2);
            // Both sentinels are gone although held still keeps its task: locals are destroyed
            // when a coroutine returns, before its frame is freed.
            EXPECT_EQ(steps.framesFreed, 2);
            // Owner has no destructor that removes a scene object, so each round destroys its own.
            owner.Destroy();
        }
    }
    EXPECT_TRUE(_exceptions.empty());
}

TEST_F(TaskTest, AnOwnerThatGoesEndsItsWaitingTasksAtOnce) {
    for (Owner::Kind kind : Owner::Kinds) {
        for (Waits wait : AllWaits) {
            SCOPED_TRACE(std::string(Owner::Name(kind)) + ", wait " + std::to_string(static_cast<int>(wait)));
            Owner owner(kind);
            Steps steps;
            Task<int> held = AsyncBoundWait(owner.Get(), wait, &steps);
            AsyncBoundWait(owner.Get(), wait, &steps);  // dropped
            Frames(1);
            owner.Destroy();
            EXPECT_EQ(steps.framesFreed, 1);  // the dropped task's frame went with the owner
            // The held task is already over as well, with no further frame run, but its locals
            // stay alive until the Task object releases the frame below. That is why the count
            // above is 1 and not 2.
            ASSERT_TRUE(held.IsDone());
            EXPECT_TRUE(held.IsFaulted());
            EXPECT_THROW(held.Result(), OwnerDestroyedException);
            // Runs past the three frames the waits would have taken, to show that no leftover
            // wake-up resumes an ended task.
            Frames(6);
            EXPECT_EQ(steps.finished, 0);
            held = Task<int>();
            EXPECT_EQ(steps.framesFreed, 2);
        }
    }
    EXPECT_TRUE(_exceptions.empty()) << _exceptions.front();
}

// One owner goes while three coroutines await tasks bound to it. They differ in how they meet the
// end: the first catches the exception, the second lets it through, and the third shares the owner
// and is ended itself.
TEST_F(TaskTest, TheAwaiterOfATaskWhoseOwnerWentGetsOwnerDestroyedInTheNextRoutinePhase) {
    Owner owner(Owner::SceneComponent);
    Owner other(Owner::Plain);
    Steps steps;
    std::vector<std::string> log;
    // An awaiter of its own, catching.
    Routines::Start([](const Object* owner, Steps* steps, std::vector<std::string>* log) -> Routine {
        try {
            co_await AsyncBoundWait(*owner, Waits::Frames, steps);
            log->push_back("unreachable");
        } catch (const OwnerDestroyedException&) {
            log->push_back("caught in frame " + std::to_string(Time::FrameCount()));
        }
    }(&owner.Get(), &steps, &log));
    // An awaiter bound elsewhere that lets it through: it fails like any task, and is logged.
    [](const Object* other, const Object* owner, Steps* steps) -> Task<> {
        co_await BindTo(*other);
        co_await AsyncBoundWait(*owner, Waits::Seconds, steps);
    }(&other.Get(), &owner.Get(), &steps);
    // An awaiter bound to the same owner just ends.
    [](const Object* owner, Steps* steps, std::vector<std::string>* log) -> Task<> {
        co_await BindTo(*owner);
        // Even a catch-all does not keep this coroutine going. It is ended at its wait and not
        // resumed with an exception, so the line after the block is not reached.
        try {
            co_await AsyncBoundWait(*owner, Waits::Task, steps);
        } catch (...) {
        }
        log->push_back("unreachable: its owner went");
    }(&owner.Get(), &steps, &log);
    Frames(1);

    owner.Destroy();  // between two frames
    // The tasks ended inside Destroy, but their awaiters are not resumed from within that call.
    // They get their turn in frame 2.
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"caught in frame 2"});
    ASSERT_EQ(_exceptions.size(), 1u);
    EXPECT_NE(_exceptions[0].find("the owner of the task was destroyed"), std::string::npos) << _exceptions[0];
    Frames(5);
    EXPECT_EQ(steps.finished, 0);
    // One sentinel for each of the three bound waits; the awaiters have none of their own.
    EXPECT_EQ(steps.framesFreed, 3);
    EXPECT_EQ(log.size(), 1u);
}

// Destroying the owner from inside the task takes effect at the task's next wait. With a wait
// after it, the steps stop at {1} and Result throws; without one, the body reaches its end with
// {1, 2} and counts as a success.
TEST_F(TaskTest, ATaskThatDestroysItsOwnerRunsOnToItsNextWaitOnly) {
    struct Case {
        int framesFirst;  // 0: in the part it runs on being called
        bool waitsAfter;
    };
    for (Case c : {Case{0, true}, Case{2, true}, Case{0, false}, Case{2, false}}) {
        SCOPED_TRACE(std::to_string(c.framesFirst) + (c.waitsAfter ? ", waits after" : ", ends after"));
        GameObject* owner = GameObject::Create("owner");
        std::vector<int> steps;
        Task<> t = [](GameObject* owner, Case c, std::vector<int>* steps) -> Task<> {
            co_await BindTo(*owner);
            for (int i = 0; i < c.framesFirst; ++i) co_await NextFrame{};
            GameObject::Destroy(owner);
            steps->push_back(1);
            if (c.waitsAfter) co_await NextFrame{};
            steps->push_back(2);
        }(owner, c, &steps);
        // Three frames beyond the last one needed, so a task that wrongly went on would have had
        // time to record its 2.
        Frames(c.framesFirst + 3);
        ASSERT_TRUE(t.IsDone());
        if (c.waitsAfter) {
            EXPECT_EQ(steps, std::vector<int>{1});
            EXPECT_THROW(t.Result(), OwnerDestroyedException);
        } else {
            EXPECT_EQ(steps, (std::vector<int>{1, 2}));
            EXPECT_NO_THROW(t.Result());
        }
    }
    EXPECT_TRUE(_exceptions.empty());
}

TEST_F(TaskTest, ATaskBindsToOneLiveOwner) {
    std::vector<std::string> warnings;
    auto logged = Log::Subscribe([&](const LogEntry& e) {
        if (e.level == LogLevel::Warning) warnings.push_back(e.text);
    });
    Steps steps;
    Owner gone(Owner::SceneObject);
    const Object& goneOwner = gone.Get();
    gone.Destroy();  // destroyed, not yet freed
    // Binding to a destroyed owner ends the task inside the call, before its first wait, and
    // leaves one warning in the log.
    Task<int> late = AsyncBoundWait(goneOwner, Waits::Frames, &steps);
    ASSERT_TRUE(late.IsDone());
    EXPECT_THROW(late.Result(), OwnerDestroyedException);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Task ended: its owner is already destroyed");

    Lifetime first, second;
    // The second bind throws std::logic_error inside the task, which fails without having waited
    // for a frame.
    Task<> twice = [](const Object* first, const Object* second) -> Task<> {
        co_await BindTo(*first);
        co_await BindTo(*second);
    }(&first, &second);
    ASSERT_TRUE(twice.IsDone());
    EXPECT_THROW(twice.Result(), std::logic_error);
    Frames(4);
    EXPECT_EQ(steps.finished, 0);
    logged.Reset();
}
