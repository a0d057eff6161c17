#pragma once
// Asynchronous flows (`Async...` functions). A Task starts at once and runs up to its first
// wait; the routine scheduler resumes it (it can await everything a Routine can, and other
// tasks). It may be awaited by one flow, or simply dropped: a dropped task runs on to its end
// and frees itself. An exception ends that task; it is rethrown to the flow that awaits it,
// or logged when nobody does.
//
// A task whose code relies on an object binds itself to it, as its first step:
//   co_await BindTo(*this);
// The owner is an Engine::Object: a component, a game object, or the Lifetime member of a class
// that is neither. Once the owner is destroyed the task is never resumed again: it ends at once
// with OwnerDestroyedException (or, when the owner goes while the task itself runs, at its next
// wait), the way a routine ends with its object. Its awaiter gets that exception where it awaits
// the task, in the next routine phase (an awaiter whose own owner went too just ends); nobody
// is told when nobody awaits it. The frame goes with the last reference to the task (at once
// when it was dropped), so the destructors of its locals must not rely on the owner.
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {

// What awaiting (or reading) a task sees when the task's owner was destroyed before its end.
class OwnerDestroyedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An owner for the tasks of a class that is not a scene object. Declare it as the class's last
// member, so that its tasks end before the other members go.
class Lifetime final : public Object {};

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskPromise;

// What tasks of every result type share.
struct TaskPromiseCore : PromiseBase {
    int refs = 2;  // the Task object and the running flow
    bool finished = false;
    bool observed = false;  // the error (if any) reached someone
    std::exception_ptr error;
    FlowRef awaiterFlow;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // Releases one reference; true when it was the last.
    bool Release() noexcept { return --refs == 0; }
};

template <class T>
struct TaskValue {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct TaskValue<void> {
    void return_void() noexcept {}
};

template <class T>
struct TaskPromise : TaskPromiseCore, TaskValue<T> {
    using Handle = std::coroutine_handle<TaskPromise>;

    Task<T> get_return_object() noexcept;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            TaskPromise& p = h.promise();
            p.finished = true;
            Sched::CloseTask(p.flow);
            p.flow = {};
            std::coroutine_handle<> next = std::exchange(p.continuation, {});
            FlowRef nextFlow = p.awaiterFlow;
            if (!next && p.error && p.refs == 1) {  // nobody holds the task: nobody will see the error
                p.observed = true;
                Sched::LogTaskFailure(p.error);
            }
            if (p.Release()) {
                h.destroy();
                return std::noop_coroutine();
            }
            // From here the promise may be gone (TransferTo can end the awaiting flow).
            if (next && Sched::TransferTo(nextFlow)) return next;
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    ~TaskPromise() { Sched::CloseTask(flow); }

    // The scheduler drops the task while it waits. Once its owner is destroyed it ends with
    // OwnerDestroyedException, which goes to its awaiter; on a reset it simply never ends.
    static void End(std::coroutine_handle<> raw, bool ownerDestroyed) {
        Handle h = Handle::from_address(raw.address());
        TaskPromise& p = h.promise();
        p.flow = {};
        if (ownerDestroyed) {
            p.finished = true;
            p.observed = true;  // an owner that goes is no failure
            p.error = std::make_exception_ptr(OwnerDestroyedException("the owner of the task was destroyed"));
            if (std::coroutine_handle<> next = std::exchange(p.continuation, {}))
                Sched::ResumeLater(next, p.awaiterFlow);
        }
        if (p.Release()) h.destroy();
    }
};

}  // namespace detail

template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Drop();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Drop(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return _handle && _handle.promise().finished; }
    bool IsFaulted() const { return IsDone() && _handle.promise().error; }

    // The result of a finished task; rethrows its exception. Throws std::logic_error before the end.
    decltype(auto) Result() const {
        CheckDone();
        promise_type& p = _handle.promise();
        if (p.error) {
            p.observed = true;
            std::rethrow_exception(p.error);
        }
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*p.value);
    }

    template <bool Move>
    struct Awaiter {
        Handle task;
        bool registered = false;

        Awaiter(Handle h) : task(h) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() {
            // The awaiting flow ended while it waited: the task runs on alone.
            if (registered && task) {
                task.promise().continuation = {};
                task.promise().awaiterFlow = {};
            }
        }
        bool await_ready() const {
            if (!task) throw std::logic_error("awaiting an empty Task");
            return task.promise().finished;
        }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> h) {
            promise_type& p = task.promise();
            if (p.continuation) throw std::logic_error("a Task can be awaited by one flow at a time");
            p.continuation = h;
            p.awaiterFlow = detail::FlowOf(h);
            registered = true;
            return true;
        }
        T await_resume() {
            registered = false;
            promise_type& p = task.promise();
            if (p.error) {
                p.observed = true;
                std::rethrow_exception(p.error);
            }
            if constexpr (!std::is_void_v<T>) {
                if constexpr (Move) return std::move(*p.value);
                else return *p.value;
            }
        }
    };
    Awaiter<false> operator co_await() & { return Awaiter<false>(_handle); }
    Awaiter<true> operator co_await() && { return Awaiter<true>(_handle); }

private:
    friend struct detail::TaskPromise<T>;
    explicit Task(Handle handle) : _handle(handle) {}

    void CheckDone() const {
        if (!IsDone()) throw std::logic_error("the Task has not finished");
    }
    void Drop() {
        if (!_handle) return;
        Handle h = std::exchange(_handle, {});
        promise_type& p = h.promise();
        if (p.finished && p.error && !p.observed) {
            p.observed = true;
            detail::Sched::LogTaskFailure(p.error);
        }
        if (p.Release()) h.destroy();
    }

    Handle _handle;
};

// Awaited inside a Task: binds the task to the owner (see the file comment). A task has one
// owner; an owner that is already destroyed ends the task here, with a warning.
class BindTo {
public:
    explicit BindTo(const Object& owner) : _owner(*owner.LifeAnchor()) {}
    bool await_ready() const noexcept { return false; }
    template <class T>
    bool await_suspend(std::coroutine_handle<detail::TaskPromise<T>> h) {
        return detail::Sched::BindTask(h, h.promise().flow, _owner);
    }
    void await_resume() const noexcept {}

private:
    detail::Anchor& _owner;
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() noexcept {
    Handle h = Handle::from_promise(*this);
    flow = Sched::OpenTask(h, &TaskPromise::End);
    return Task<T>(h);
}

}  // namespace Engine
