#pragma once
// Timed routines: coroutines that the frame loop resumes. A routine is started on the
// scheduler `Routines`, optionally under a text tag (to stop it by tag) and optionally bound
// to a scene object (it ends when that object is destroyed or switched off). Inside a routine
// (or a Task, see Task.h) these can be awaited:
//   co_await NextFrame{};                    the next frame's routine phase
//   co_await EndOfFrame{};                   the end of this frame (after drawing)
//   co_await WaitForSeconds{s};              s seconds of scaled game time
//   co_await WaitForSecondsRealtime{s};      s seconds of real time (time scale ignored)
//   co_await WaitUntil{pred} / WaitWhile{pred};  tested at once, then once a frame
//   co_await handle;                         another routine (a RoutineHandle) to end
//   co_await CoOther();                      another Routine as a nested step of this flow
//   co_await AsyncSomething();               a Task (Task.h)
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

class Component;
class GameObject;
class Routine;
class RoutineHandle;

namespace detail {

struct Anchor;

// A flow is one running routine or task: its slot in the scheduler and that slot's serial.
struct FlowRef {
    uint32_t index = 0;
    uint32_t serial = 0;  // 0: no flow
    bool operator==(const FlowRef&) const = default;
};

// What every promise of ours carries: the flow it belongs to, and for a nested step the
// coroutine that awaits it.
struct PromiseBase {
    FlowRef flow;
    std::coroutine_handle<> continuation;
};

template <class P>
FlowRef FlowOf(std::coroutine_handle<P> h) {
    static_assert(std::is_base_of_v<PromiseBase, P>, "these waits work inside Engine::Routine and Engine::Task only");
    return h.promise().flow;
}

class PredicateWait;

// The scheduler's side of the waits; called by the awaitables and promises below.
struct Sched {
    static void WaitNextFrame(std::coroutine_handle<> h, FlowRef flow);
    static void WaitEndOfFrame(std::coroutine_handle<> h, FlowRef flow);
    static void WaitSeconds(std::coroutine_handle<> h, FlowRef flow, float seconds, bool realtime);
    static void WaitPredicate(std::coroutine_handle<> h, FlowRef flow, PredicateWait* wait);
    // False when the target already ended (the caller then goes on at once).
    static bool WaitRoutine(std::coroutine_handle<> h, FlowRef flow, FlowRef target);
    static bool IsRoutineRunning(FlowRef target);

    // Root routine reached its end.
    static void RoutineFinished(FlowRef flow);
    // Logs the exception being handled as the failure of that flow (call in a catch block).
    static void LogFailure(FlowRef flow) noexcept;
    static void LogTaskFailure(const std::exception_ptr& error) noexcept;

    // Tasks: each running task is a flow of its own. `end` is called when the scheduler drops a
    // task that waits and will never be resumed: on a reset, or once its owner is destroyed.
    static FlowRef OpenTask(std::coroutine_handle<> h, void (*end)(std::coroutine_handle<>, bool ownerDestroyed));
    static void CloseTask(FlowRef flow) noexcept;
    // Binds the task of this flow to the owner of the anchor (see BindTo in Task.h). In the part
    // a task runs on being called, the rest of that part runs here, under the scheduler; true
    // when the task is suspended again (or ended), false when it goes on at once.
    static bool BindTask(std::coroutine_handle<> h, FlowRef flow, Anchor& owner);
    // Resumes h of that flow in the routine phase (the awaiter of a task whose owner went).
    static void ResumeLater(std::coroutine_handle<> h, FlowRef flow);
    // A finished task hands control to the flow that awaited it. True when that flow may go on
    // now; otherwise (its owner is gone) that flow was ended and must not be resumed.
    static bool TransferTo(FlowRef flow) noexcept;
};

// Common part of WaitUntil and WaitWhile.
class PredicateWait {
public:
    bool await_ready() { return Satisfied(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Sched::WaitPredicate(h, FlowOf(h), this);
    }
    void await_resume() {
        if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
    }

    // Called by the scheduler once a frame.
    bool Satisfied() { return !_predicate || _predicate() == _until; }
    void Fail(std::exception_ptr error) { _error = std::move(error); }

protected:
    PredicateWait(std::function<bool()> predicate, bool until) : _predicate(std::move(predicate)), _until(until) {}

private:
    std::function<bool()> _predicate;
    bool _until;
    std::exception_ptr _error;
};

}  // namespace detail

// A weak id of a started routine. Stopping or awaiting one that ended does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsValid() const { return _ref.serial != 0; }
    bool operator==(const RoutineHandle&) const = default;

    // Awaiting a handle waits until that routine ends (by finishing, being stopped or failing).
    struct Awaiter {
        detail::FlowRef target;
        bool await_ready() const { return !detail::Sched::IsRoutineRunning(target); }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> h) {
            return detail::Sched::WaitRoutine(h, detail::FlowOf(h), target);
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{_ref}; }

private:
    friend class Routines;
    friend class Component;
    explicit RoutineHandle(detail::FlowRef ref) : _ref(ref) {}
    detail::FlowRef _ref;
};

// The coroutine type of timed routines (`Co...` functions). Nothing runs until the routine is
// started on the scheduler or awaited by another routine or task.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseBase {
        std::exception_ptr error;  // of a nested step, rethrown to the awaiting coroutine

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (p.continuation) return p.continuation;
                detail::Sched::RoutineFinished(p.flow);
                return std::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept {
            if (continuation) error = std::current_exception();
            else detail::Sched::LogFailure(flow);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    explicit operator bool() const { return static_cast<bool>(_handle); }

    // Awaiting a routine runs it as a step of the awaiting flow: at once, up to its end.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            child.promise().flow = detail::FlowOf(h);
            child.promise().continuation = h;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() && noexcept { return Awaiter{_handle}; }

private:
    friend class Routines;
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle Release() { return std::exchange(_handle, {}); }
    void Destroy() {
        if (_handle) std::exchange(_handle, {}).destroy();
    }
    Handle _handle;
};

// ---- awaitables -----------------------------------------------------------------------------

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::Sched::WaitNextFrame(h, detail::FlowOf(h));
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::Sched::WaitEndOfFrame(h, detail::FlowOf(h));
    }
    void await_resume() const noexcept {}
};

// Resumes in the first frame whose game time is at least `seconds` after the wait began
// (a wait of 0 or less still lasts until the next frame).
struct WaitForSeconds {
    float seconds = 0.f;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::Sched::WaitSeconds(h, detail::FlowOf(h), seconds, false);
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds = 0.f;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::Sched::WaitSeconds(h, detail::FlowOf(h), seconds, true);
    }
    void await_resume() const noexcept {}
};

// Goes on at once when the predicate already holds; otherwise tests it once a frame in the
// routine phase. An exception thrown by the predicate is rethrown into the waiting coroutine.
class WaitUntil : public detail::PredicateWait {
public:
    explicit WaitUntil(std::function<bool()> predicate) : PredicateWait(std::move(predicate), true) {}
};

class WaitWhile : public detail::PredicateWait {
public:
    explicit WaitWhile(std::function<bool()> predicate) : PredicateWait(std::move(predicate), false) {}
};

// ---- the scheduler ----------------------------------------------------------------------------

class Routines {
public:
    // Runs the routine at once up to its first wait (it may end inside Start). With an owner,
    // the routine ends when that object is destroyed or switched off in the hierarchy; an
    // owner that is already off or destroyed makes Start log a warning and run nothing.
    static RoutineHandle Start(Routine routine, std::string tag = {}, GameObject* owner = nullptr);

    // Ends the routine: its frame and locals are destroyed now, or, when the routine stops
    // itself while running, at its next wait. Routines waiting for it go on. False when it
    // had already ended.
    static bool Stop(RoutineHandle handle);
    // Stops every routine started under this tag; returns how many. An empty tag stops none.
    static int Stop(std::string_view tag);
    static bool IsRunning(RoutineHandle handle);
    static int RunningCount();
    // Seconds until the next routine deadline, the earliest timed wait's end (real seconds; scaled waits at the
    // time scale), 0 while one waits for the end of the frame or for an ended one, infinity with none. Waits
    // for the next frame or a condition poll each frame, as Update does, and do not count.
    static double SecondsUntilNextWake();

    // Hooks the scheduler into the frame loop (FramePhase::Routines and EndOfFrame). Calling it
    // again replaces the hooks, so it is safe after FrameLoop::Reset.
    static void Install();
    // Ends every routine and abandons every waiting task (tests).
    static void Reset();

    // The two phases, as the hooks run them.
    static void Tick();
    static void TickEndOfFrame();

    // Called by the object model.
    static void OnObjectDeactivated(GameObject* object);
    static void OnComponentDestroyed(Component* component);

private:
    friend class Component;
    static RoutineHandle StartBound(Routine routine, std::string tag, GameObject* owner, Component* starter);
};

}  // namespace Engine
