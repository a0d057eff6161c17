/*
 * Runs coroutines of two kinds, routines and tasks, as flows in a table of slots. A flow that
 * waits is parked in a queue of the shared State; Tick and TickEndOfFrame, hooked into the frame
 * loop by Install, take due entries out and resume them. Each resume goes through Enter and Leave,
 * so a flow that finishes or is stopped while it runs is released only after control has come
 * back. Flows are named by slot and serial, which lets queues keep entries of ended flows and drop
 * them on sight. Nothing here locks, so calls must not overlap between threads.
 */
#include "engine/Routine.h"
#include "engine/ProcessState.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Engine {

using detail::FlowRef;
using detail::Sched;

namespace {

// Float durations (0.1f is a hair above 0.1) against a double clock stepped by 1/60: a wait
// counts as over when the clock is within this much of its end.
constexpr double kTimeTolerance = 1e-5;

enum class Kind : uint8_t { Free, Routine, Task };
// Only Timed is read back, by Free; the others record what the flow waits for.
enum class Wait : uint8_t { None, Frame, Timed, Predicate, Other };

// A suspended coroutine and the flow it belongs to, with the frame in which it started waiting.
struct Entry {
    std::coroutine_handle<> handle;
    FlowRef flow;
    int frame;
};

struct TimedEntry {
    // The tolerance is already taken off, so it compares directly with the clock.
    double due;
    uint64_t seq;
    Entry entry;
};

struct PredicateEntry {
    // Not owned, and used only after Find has shown that the waiting flow still exists.
    detail::PredicateWait* wait;
    Entry entry;
};

struct Flow {
    // Zero stands for no flow and is not handed out by Allocate.
    uint32_t serial = 0;
    Kind kind = Kind::Free;
    Wait wait = Wait::None;
    // True from Enter to Leave. A frame that is executing must not be destroyed, so a stop in that
    // time only sets stopRequested and Leave carries it out.
    bool running = false;
    bool done = false;
    bool stopRequested = false;
    std::coroutine_handle<> root;                                // owned by the flow (routines)
    void (*end)(std::coroutine_handle<>, bool) = nullptr;       // tasks
    detail::Anchor* taskOwner = nullptr;                         // tasks bound to an owner
    std::string tag;
    GameObject* owner = nullptr;
    // Shared, so the alive flag can still be read after the object itself is gone and owner
    // dangles.
    std::shared_ptr<detail::Anchor> ownerAnchor;
    Component* starter = nullptr;
    std::shared_ptr<detail::Anchor> starterAnchor;
    std::vector<Entry> waiters;  // flows waiting for this one to end
};

// Reversed on purpose: the standard heap functions put the greatest element in front, and here
// that has to be the earliest. Equal times go by seq, so of two waits due at 1.0 the one that
// began first resumes first.
struct Later {
    bool operator()(const TimedEntry& a, const TimedEntry& b) const {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
};

struct State {
    std::vector<Flow> flows;  // by slot; never hold a Flow& across anything that may start a flow
    uint32_t flowCount = 0;  // flows.size(), kept at hand for the hot lookups
    std::vector<uint32_t> freeSlots;
    uint32_t nextSerial = 1;
    uint64_t nextSeq = 0;

    // Each queue has a batch to swap with. What a resumed flow queues lands in the live queue and
    // not in the batch being walked.
    std::vector<Entry> nextFrame, nextFrameBatch;
    std::vector<Entry> endOfFrame, endOfFrameBatch;
    std::vector<TimedEntry> scaled, realtime, stash;  // min-heaps by due time
    // Flows that ended during a timed wait since the last sweep. Popping a leftover entry does not
    // lower it, so it only hints at when a sweep pays.
    size_t staleTimed = 0;
    std::vector<PredicateEntry> predicates, predicatesBatch;
    std::vector<Entry> ready, readyBatch;  // waiters of routines that ended

    // Flows running right now, innermost last (a finished task hands over to its awaiter).
    std::vector<FlowRef> entered;
    // Above zero while the scheduler is inside a resume or a predicate, when someone up the stack
    // will settle the entered flows.
    int resumeDepth = 0;

    // Routines by owner object and by starting component; tasks by their owner's anchor.
    std::unordered_map<const void*, std::vector<FlowRef>> bound;

    int routinesHook = 0;
    int endOfFrameHook = 0;
};

// Never destroyed: coroutine frames may still be alive when statics are destroyed.
State& g_state = *new State;

inline State& S() { return g_state; }

// The serial tells a slot's present flow from earlier ones: after slot 3 passes from serial 17 to
// 18, a reference {3, 17} gives null. The pointer leads into a vector and dies when that grows.
inline Flow* Find(FlowRef ref) {
    State& s = S();
    if (ref.serial == 0 || ref.index >= s.flowCount) return nullptr;
    Flow& f = s.flows[ref.index];
    return f.serial == ref.serial && f.kind != Kind::Free ? &f : nullptr;
}

FlowRef Allocate(Kind kind) {
    State& s = S();
    uint32_t index;
    if (!s.freeSlots.empty()) {
        index = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        index = s.flowCount++;
        s.flows.emplace_back();
    }
    // The counter may wrap round; zero is skipped because Find takes it for no flow.
    if (s.nextSerial == 0) s.nextSerial = 1;
    Flow& f = s.flows[index];
    f.serial = s.nextSerial++;
    f.kind = kind;
    f.wait = Wait::None;
    f.running = f.done = f.stopRequested = false;
    return FlowRef{index, f.serial};
}

// Owner and starting component still there and the owner on.
bool OwnerAlive(const Flow& f) {
    // The order matters: the owner pointer is followed only once its anchor says it is alive. A
    // flow without anchors, such as a task, passes.
    if (f.ownerAnchor && (!f.ownerAnchor->alive || !f.owner->ActiveInHierarchy())) return false;
    if (f.starterAnchor && !f.starterAnchor->alive) return false;
    return true;
}

bool IsLive(const Flow& f) { return f.kind == Kind::Routine && !f.done && !f.stopRequested && OwnerAlive(f); }

void Bind(const void* key, FlowRef ref) {
    if (!key) return;
    // The object model tells the scheduler what ends bound routines once any is bound.
    static const bool joined = [] {
        GameObject::SetLifecycleHooks({&Routines::OnObjectDeactivated, &Routines::OnComponentDestroyed});
        return true;
    }();
    (void)joined;
    S().bound[key].push_back(ref);
}

void Unbind(const void* key, FlowRef ref) {
    if (!key) return;
    auto& bound = S().bound;
    auto it = bound.find(key);
    if (it == bound.end()) return;
    std::erase(it->second, ref);
    // Dropping empty lists lets the lifecycle callbacks return early when nothing is bound.
    if (it->second.empty()) bound.erase(it);
}

// Empties the slot; returns what the caller still has to release outside of it.
struct Released {
    std::coroutine_handle<> root;
    void (*end)(std::coroutine_handle<>, bool) = nullptr;
    std::vector<Entry> waiters;
};

// Clears the slot before anything of the flow is destroyed, so code run by the frame's destructors
// no longer finds the flow and cannot end it twice. The caller must then deal with root, end and
// waiters.
Released Free(FlowRef ref, Flow& f) {
    State& s = S();
    Released out{f.root, f.end, std::move(f.waiters)};
    // Its heap entry stays behind until it comes due or a sweep removes it; digging it out of the
    // heap now would cost a search.
    if (f.wait == Wait::Timed) ++s.staleTimed;
    Unbind(f.owner, ref);
    Unbind(f.starter, ref);
    Unbind(f.taskOwner, ref);
    f = Flow{};
    s.freeSlots.push_back(ref.index);
    return out;
}

// Ends a routine that is not running: wakes its waiters and destroys its frame.
void EndFlow(FlowRef ref) {
    Flow* f = Find(ref);
    if (!f || f->kind != Kind::Routine) return;
    Released r = Free(ref, *f);
    auto& ready = S().ready;
    // Waiters are queued for RunReady, not resumed here, so ending a routine does not run other
    // flows' code in the middle of the caller.
    ready.insert(ready.end(), r.waiters.begin(), r.waiters.end());
    // Last: the frame's destructors may start or stop routines.
    if (r.root) r.root.destroy();
}

// Ends a task whose owner went: at once, or at its next wait when it runs now.
void EndTask(FlowRef ref) {
    Flow* f = Find(ref);
    if (!f || f->kind != Kind::Task) return;
    if (f->running) {
        f->stopRequested = true;
        return;
    }
    Released r = Free(ref, *f);
    // The slot is already free; the callback takes over the handle. Reset passes false instead of
    // true.
    r.end(r.root, true);
}

// True only for the call that brings about the stop: asking again, or for a finished routine,
// gives false.
bool RequestStop(FlowRef ref) {
    Flow* f = Find(ref);
    if (!f || f->kind != Kind::Routine || f->done || f->stopRequested) return false;
    if (f->running) {
        f->stopRequested = true;  // ends at its next wait
        return true;
    }
    EndFlow(ref);
    return true;
}

void Enter(FlowRef ref) {
    if (Flow* f = Find(ref)) {
        f->running = true;
        f->wait = Wait::None;
    }
    // Pushed even if the flow is gone, so that the stack stays in step; Leave ignores such an
    // entry.
    S().entered.push_back(ref);
}

void Leave(FlowRef ref) {
    Flow* f = Find(ref);
    if (!f) return;
    f->running = false;
    // A flow that merely waits again matches neither case and stays in its queue.
    if (f->kind == Kind::Routine && (f->done || f->stopRequested)) EndFlow(ref);
    else if (f->kind == Kind::Task && f->stopRequested) EndTask(ref);
}

// Resumes a coroutine of a flow, then settles every flow that ran (finished or stopped ones end).
void ResumeIn(FlowRef ref, std::coroutine_handle<> h) {
    State& s = S();
    // TransferTo may add flows during the resume. If a task at mark 0 hands over to a routine, the
    // stack holds both, and the loop leaves the routine first, then the task. A routine started
    // from inside another has mark 1, so the outer one is left alone.
    size_t mark = s.entered.size();
    ++s.resumeDepth;
    Enter(ref);
    h.resume();
    --s.resumeDepth;
    while (s.entered.size() > mark) {
        FlowRef r = s.entered.back();
        s.entered.pop_back();
        Leave(r);
    }
}

void ResumeEntry(const Entry& e) {
    // Looked up before the handle is touched: once the flow has ended, its frame may be destroyed.
    Flow* f = Find(e.flow);
    if (!f) return;  // ended while it waited
    if (!OwnerAlive(*f)) {
        EndFlow(e.flow);
        return;
    }
    ResumeIn(e.flow, e.handle);
}

void MarkWaiting(FlowRef ref, Wait wait) {
    if (Flow* f = Find(ref)) f->wait = wait;
}

void RunReady() {
    State& s = S();
    // Repeats until nothing is ready, so a chain unwinds in one call: when C ends, B resumes in
    // the first round and, if it ends too, its waiter A in the second.
    while (!s.ready.empty()) {
        s.readyBatch.swap(s.ready);
        for (size_t i = 0; i < s.readyBatch.size(); ++i) ResumeEntry(s.readyBatch[i]);
        s.readyBatch.clear();
    }
}

void DropStaleTimed(std::vector<TimedEntry>& heap) {
    std::erase_if(heap, [](const TimedEntry& t) { return Find(t.entry.flow) == nullptr; });
    // Erasing from the middle breaks the heap order, so it is built anew.
    std::make_heap(heap.begin(), heap.end(), Later{});
}

void RunTimed(std::vector<TimedEntry>& heap, double now, int frame) {
    State& s = S();
    s.stash.clear();
    // The front is read afresh each time, since a resumed flow may push to this heap or sweep it.
    while (!heap.empty() && heap.front().due <= now) {
        std::pop_heap(heap.begin(), heap.end(), Later{});
        TimedEntry t = heap.back();
        heap.pop_back();
        // A wait of 0 seconds is due at once. Without this test a flow looping on such waits would
        // be resumed forever within one tick; returning the entry to the heap right here would
        // spin the same way, hence the stash.
        if (t.entry.frame >= frame) {
            s.stash.push_back(t);  // began waiting this frame: not before the next one
            continue;
        }
        ResumeEntry(t.entry);
    }
    for (const TimedEntry& t : s.stash) {
        heap.push_back(t);
        std::push_heap(heap.begin(), heap.end(), Later{});
    }
    s.stash.clear();
}

void RunPredicates(int frame) {
    State& s = S();
    // Entries that still have to wait are pushed to the live list and so are looked at once per
    // tick.
    s.predicatesBatch.swap(s.predicates);
    for (size_t i = 0; i < s.predicatesBatch.size(); ++i) {
        PredicateEntry pe = s.predicatesBatch[i];
        const Entry& e = pe.entry;
        Flow* f = Find(e.flow);
        if (!f) continue;
        if (e.frame >= frame) {
            s.predicates.push_back(pe);
            continue;
        }
        if (!OwnerAlive(*f)) {
            EndFlow(e.flow);
            continue;
        }
        // The predicate is the flow's own code: it runs as that flow.
        size_t mark = s.entered.size();
        ++s.resumeDepth;
        Enter(e.flow);
        bool satisfied;
        try {
            satisfied = pe.wait->Satisfied();
        } catch (...) {
            // The exception goes to the wait object and the flow is resumed, so one failing
            // predicate does not cut off the rest of the batch.
            pe.wait->Fail(std::current_exception());
            satisfied = true;
        }
        // The predicate may have stopped its own flow or started others, which can move the table,
        // so the earlier pointer is not reused. A stopped flow is neither resumed nor queued;
        // Leave ends it below.
        f = Find(e.flow);
        if (f && !f->stopRequested) {
            if (satisfied) {
                e.handle.resume();
            } else {
                // Enter had cleared it.
                f->wait = Wait::Predicate;
                s.predicates.push_back(pe);
            }
        }
        --s.resumeDepth;
        while (s.entered.size() > mark) {
            FlowRef r = s.entered.back();
            s.entered.pop_back();
            Leave(r);
        }
    }
    s.predicatesBatch.clear();
}

std::string FailureContext(const Flow* f) {
    if (!f || f->kind == Kind::Task) return "Task";
    if (f->tag.empty()) return "Routine";
    return "Routine '" + f->tag + "'";
}

}  // namespace

// ---- the awaitables' side -----------------------------------------------------------------------

void Sched::WaitNextFrame(std::coroutine_handle<> h, FlowRef flow) {
    S().nextFrame.push_back(Entry{h, flow, Time::FrameCount()});
    MarkWaiting(flow, Wait::Frame);
}

void Sched::WaitEndOfFrame(std::coroutine_handle<> h, FlowRef flow) {
    // TickEndOfFrame does not compare frames, so a wait begun earlier in a frame ends in that same
    // frame; one begun during the end-of-frame batch goes to the next.
    S().endOfFrame.push_back(Entry{h, flow, Time::FrameCount()});
    MarkWaiting(flow, Wait::Frame);
}

void Sched::WaitSeconds(std::coroutine_handle<> h, FlowRef flow, float seconds, bool realtime) {
    State& s = S();
    double start = realtime ? Time::RealtimeSinceStartup() : Time::GameTime();
    double length = seconds > 0.f ? static_cast<double>(seconds) : 0.0;  // NaN and negatives: 0
    auto& heap = realtime ? s.realtime : s.scaled;
    // Sweeping costs a pass over both heaps, so it waits until the count passes 64 and half of all
    // entries: 65 with 100 entries sweeps, 65 with 200 does not.
    if (s.staleTimed > 64 && s.staleTimed * 2 > s.scaled.size() + s.realtime.size()) {
        DropStaleTimed(s.scaled);
        DropStaleTimed(s.realtime);
        s.staleTimed = 0;
    }
    // A 0.1 s wait begun at 2.0 is due at about 2.09999, so a clock that lands a hair short of 2.1
    // still ends it in that frame.
    heap.push_back(TimedEntry{start + length - kTimeTolerance, s.nextSeq++, Entry{h, flow, Time::FrameCount()}});
    std::push_heap(heap.begin(), heap.end(), Later{});
    MarkWaiting(flow, Wait::Timed);
}

void Sched::WaitPredicate(std::coroutine_handle<> h, FlowRef flow, detail::PredicateWait* wait) {
    S().predicates.push_back(PredicateEntry{wait, Entry{h, flow, Time::FrameCount()}});
    MarkWaiting(flow, Wait::Predicate);
}

// Running here means not yet ended, so a suspended routine counts; Flow::running is narrower and
// covers only executing code.
bool Sched::IsRoutineRunning(FlowRef target) {
    Flow* f = Find(target);
    return f && IsLive(*f);
}

// False means nothing was queued and nobody will resume h, so the caller has to go on by itself.
// On true the entry rests with the target until EndFlow moves it to ready.
bool Sched::WaitRoutine(std::coroutine_handle<> h, FlowRef flow, FlowRef target) {
    Flow* t = Find(target);
    if (!t || !IsLive(*t)) return false;
    t->waiters.push_back(Entry{h, flow, Time::FrameCount()});
    MarkWaiting(flow, Wait::Other);
    return true;
}

void Sched::RoutineFinished(FlowRef flow) {
    // Only a mark: the coroutine is still on the stack here, and Leave destroys the frame once the
    // resume has returned.
    if (Flow* f = Find(flow)) f->done = true;
}

void Sched::LogFailure(FlowRef flow) noexcept {
    // An exception from the logger is swallowed, since leaving a noexcept function with it would
    // terminate the program.
    try {
        Log::CurrentException(FailureContext(Find(flow)));
    } catch (...) {
    }
}

void Sched::LogTaskFailure(const std::exception_ptr& error) noexcept {
    try {
        // Thrown again so that it is the current exception while the logger runs.
        std::rethrow_exception(error);
    } catch (...) {
        try {
            Log::CurrentException("Task");
        } catch (...) {
        }
    }
}

// Registers the task without running it. The end callback is how the scheduler later gives up the
// handle.
FlowRef Sched::OpenTask(std::coroutine_handle<> h, void (*end)(std::coroutine_handle<>, bool)) {
    FlowRef ref = Allocate(Kind::Task);
    Flow& f = S().flows[ref.index];
    f.root = h;
    f.end = end;
    return ref;
}

void Sched::CloseTask(FlowRef flow) noexcept {
    Flow* f = Find(flow);
    if (!f || f->kind != Kind::Task) return;
    // Only the slot is freed: end is not called and the handle is left alone. No waiters are lost,
    // as WaitRoutine accepts routines alone.
    Free(flow, *f);
}

// True means the handle was resumed or ended here, and its frame may be gone, so the caller must
// not touch it. False means the task simply continues. A task takes one owner, once.
bool Sched::BindTask(std::coroutine_handle<> h, FlowRef flow, detail::Anchor& owner) {
    Flow* f = Find(flow);
    if (!f || f->kind != Kind::Task) throw std::logic_error("BindTo: not inside a running Task");
    if (f->taskOwner) throw std::logic_error("BindTo: a Task has one owner");
    // Read now, because ending the task below clears its slot.
    const bool running = f->running;
    f->taskOwner = &owner;
    owner.hasTasks = true;
    Bind(&owner, flow);
    if (!owner.alive) {
        Log::Warning("Task ended: its owner is already destroyed");
        EndTask(flow);
        return !running;
    }
    if (running) return false;
    // Called from the task's first part: from here it runs under the scheduler, so that an
    // owner destroyed meanwhile ends it at its next wait.
    ResumeIn(flow, h);
    return true;
}

void Sched::ResumeLater(std::coroutine_handle<> h, FlowRef flow) {
    // Resumed by the next RunReady, with no wait for a new frame.
    S().ready.push_back(Entry{h, flow, Time::FrameCount()});
}

// Makes the flow current without resuming it, which is left to the caller. False means the flow is
// gone, perhaps ended just now because its owner went, and its handle must not be resumed.
bool Sched::TransferTo(FlowRef flow) noexcept {
    Flow* f = Find(flow);
    if (!f) return false;
    if (!OwnerAlive(*f)) {
        EndFlow(flow);
        return false;
    }
    // The loop that pops entered flows belongs to an enclosing resume; at depth 0 there is none to
    // settle this one.
    if (S().resumeDepth == 0) Log::Error("Routines: a task finished outside the scheduler's resume");
    Enter(flow);
    return true;
}

// ---- Routines ------------------------------------------------------------------------------------

RoutineHandle Routines::Start(Routine routine, std::string tag, GameObject* owner) {
    return StartBound(std::move(routine), std::move(tag), owner, nullptr);
}

// Runs the routine up to its first wait before returning, so the handle may already name an ended
// routine. An empty routine or an owner that is destroyed or inactive gives an empty handle.
RoutineHandle Routines::StartBound(Routine routine, std::string tag, GameObject* owner, Component* starter) {
    if (!routine) return {};
    if (owner && (owner->IsDestroyed() || !owner->ActiveInHierarchy())) {
        Log::Warning("Routine" + (tag.empty() ? std::string() : " '" + tag + "'") + " not started: object '" +
                     owner->Name() + "' is " + (owner->IsDestroyed() ? "destroyed" : "inactive"));
        return {};
    }
    // From here the flow owns the frame. It is taken only after the checks, so a refused routine
    // stays with its Routine object.
    Routine::Handle h = routine.Release();
    FlowRef ref = Allocate(Kind::Routine);
    Flow& f = S().flows[ref.index];
    f.root = h;
    f.tag = std::move(tag);
    if (owner) {
        f.owner = owner;
        f.ownerAnchor = owner->LifeAnchor();
        Bind(owner, ref);
    }
    if (starter) {
        f.starter = starter;
        f.starterAnchor = starter->LifeAnchor();
        Bind(starter, ref);
    }
    // Set before the first resume, as the routine's waits need to name their flow. The bindings
    // stand by now too, so an owner switched off during the first part stops it.
    h.promise().flow = ref;
    ResumeIn(ref, h);
    return RoutineHandle(ref);
}

bool Routines::Stop(RoutineHandle handle) { return RequestStop(handle._ref); }

int Routines::Stop(std::string_view tag) {
    // Untagged routines carry an empty tag, and an empty argument must not stop them all.
    if (tag.empty()) return 0;
    State& s = S();
    // Collected first: ending a routine runs destructors that may start or stop others and change
    // the table. The serials keep a reused slot from being hit, and a match that ended meanwhile
    // is not counted.
    std::vector<FlowRef> matches;
    for (uint32_t i = 0; i < s.flows.size(); ++i) {
        const Flow& f = s.flows[i];
        if (f.kind == Kind::Routine && !f.done && !f.stopRequested && f.tag == tag) matches.push_back({i, f.serial});
    }
    int stopped = 0;
    for (FlowRef ref : matches)
        if (RequestStop(ref)) ++stopped;
    return stopped;
}

bool Routines::IsRunning(RoutineHandle handle) { return Sched::IsRoutineRunning(handle._ref); }

// Counts suspended routines too, but not tasks or routines whose owner is off.
int Routines::RunningCount() {
    int n = 0;
    for (const Flow& f : S().flows)
        if (IsLive(f)) ++n;
    return n;
}

void Routines::Install() {
    State& s = S();
    // Calling this again replaces the hooks; otherwise every flow queue would be ticked twice a
    // frame.
    if (s.routinesHook) FrameLoop::RemoveHook(s.routinesHook);
    if (s.endOfFrameHook) FrameLoop::RemoveHook(s.endOfFrameHook);
    s.routinesHook = FrameLoop::AddHook(FramePhase::Routines, [] { Tick(); });
    s.endOfFrameHook = FrameLoop::AddHook(FramePhase::EndOfFrame, [] { TickEndOfFrame(); });
}

void Routines::Tick() {
    State& s = S();
    const int frame = Time::FrameCount();
    // Waiters left from the last frame go first. The second call at the end lets those whose
    // routine ended during this tick go on in the same frame.
    RunReady();

    s.nextFrameBatch.swap(s.nextFrame);
    for (size_t i = 0; i < s.nextFrameBatch.size(); ++i) {
        Entry e = s.nextFrameBatch[i];
        // A flow that starts waiting in frame 12 before the tick is kept until the tick of frame
        // 13.
        if (e.frame >= frame) s.nextFrame.push_back(e);  // began waiting this frame
        else ResumeEntry(e);
    }
    s.nextFrameBatch.clear();

    RunTimed(s.scaled, Time::GameTime(), frame);
    RunTimed(s.realtime, Time::RealtimeSinceStartup(), frame);
    RunPredicates(frame);
    RunReady();
}

double Routines::SecondsUntilNextWake() {
    State& s = S();
    if (!s.endOfFrame.empty() || !s.ready.empty()) return 0.0;
    // Stays infinite when no timed wait can come due.
    double wait = std::numeric_limits<double>::infinity();
    if (!s.realtime.empty()) wait = std::min(wait, s.realtime.front().due - Time::RealtimeSinceStartup());
    // Game seconds become real ones: 2 left at scale 0.5 take 4. At scale 0 the game clock stands
    // still, so these waits are passed over.
    if (!s.scaled.empty() && Time::TimeScale() > 0.f)
        wait = std::min(wait, (s.scaled.front().due - Time::GameTime()) / static_cast<double>(Time::TimeScale()));
    return std::max(0.0, wait);
}

void Routines::TickEndOfFrame() {
    State& s = S();
    s.endOfFrameBatch.swap(s.endOfFrame);
    // Waiters of routines that end here are resumed by the next Tick.
    for (size_t i = 0; i < s.endOfFrameBatch.size(); ++i) ResumeEntry(s.endOfFrameBatch[i]);
    s.endOfFrameBatch.clear();
}

void Routines::Reset() {
    State& s = S();
    // Destructors of ended frames may start more; a few passes settle it.
    for (int pass = 0; pass < 8; ++pass) {
        // The queues go first, so that none keeps a handle to a frame destroyed below.
        s.nextFrame.clear();
        s.endOfFrame.clear();
        s.scaled.clear();
        s.realtime.clear();
        s.predicates.clear();
        s.ready.clear();
        s.staleTimed = 0;
        std::vector<FlowRef> live;
        for (uint32_t i = 0; i < s.flows.size(); ++i)
            if (s.flows[i].kind != Kind::Free) live.push_back({i, s.flows[i].serial});
        if (live.empty()) break;
        for (FlowRef ref : live) {
            Flow* f = Find(ref);
            // An earlier release in this loop may have ended this one already.
            if (!f) continue;
            // The waiters are dropped, not woken: they are being torn down as well.
            Released r = Free(ref, *f);
            if (r.end) r.end(r.root, false);
            else if (r.root) r.root.destroy();
        }
    }
    s.bound.clear();
    s.entered.clear();
    s.resumeDepth = 0;
}

void Routines::OnObjectDeactivated(GameObject* object) {
    auto& bound = S().bound;
    if (bound.empty()) return;
    auto it = bound.find(object);
    if (it == bound.end()) return;
    // A copy, because stopping a routine unbinds it and so edits or erases the list in the map. A
    // routine that switches off its own owner is only marked and ends at its next wait.
    std::vector<FlowRef> refs = it->second;
    for (FlowRef ref : refs) RequestStop(ref);
}

void Routines::OnComponentDestroyed(Component* component) {
    auto& bound = S().bound;
    if (bound.empty()) return;
    auto it = bound.find(component);
    if (it == bound.end()) return;
    std::vector<FlowRef> refs = it->second;
    for (FlowRef ref : refs) RequestStop(ref);
}

void detail::EndBoundTasks(detail::Anchor& anchor) noexcept {
    auto& bound = S().bound;
    auto it = bound.find(&anchor);
    if (it == bound.end()) return;
    // Taken out of the map whole before any task ends, so the unbinding done by Free finds nothing
    // to edit and the anchor's address is not left as a key.
    std::vector<FlowRef> refs = std::move(it->second);
    bound.erase(it);
    for (FlowRef ref : refs) EndTask(ref);
}

// ---- Component ---------------------------------------------------------------------------------------

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!GetGameObject()) {
        Log::Warning("Routine not started: component " + TypeName() + " is not on an object");
        return {};
    }
    if (IsDestroyed()) {
        Log::Warning("Routine not started: component " + TypeName() + " is destroyed");
        return {};
    }
    // The tag is empty, so such a routine can be stopped by handle or through its component or
    // object, but not by tag.
    return Routines::StartBound(std::move(routine), {}, GetGameObject(), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    Flow* f = Find(handle._ref);
    // A handle to a routine that another component started is ignored.
    if (f && f->starter == this) RequestStop(handle._ref);
}

// Takes the same path as destruction. Called from one of the component's own routines, it lets
// that one run to its next wait.
void Component::StopAllRoutines() { Routines::OnComponentDestroyed(this); }

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Flows, "Routines", &::Engine::Routines::Reset};
}  // namespace

}  // namespace Engine
