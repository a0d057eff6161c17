/*
 * Runs the program one frame at a time: pending main-thread work, the clock, then world steps and
 * registered hooks in a fixed order, and last a wait. Hooks, wake sources, the clock and the quit
 * flag live in one shared state. Each frame compares the change counter from its start and end to
 * decide whether it was idle, and the clock then either paces to the target rate or waits longer.
 * Quitting is just a flag here, which whoever calls RunFrame has to check.
 */
#include "engine/FrameLoop.h"
#include "engine/ProcessState.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/Changes.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace Engine {
namespace {

// The steady clock does not jump when the system time is set, so differences between two readings
// are real durations.
double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct LoopState {
    std::unique_ptr<Clock> clock;
    std::array<std::vector<std::pair<int, FrameLoop::Hook>>, static_cast<size_t>(FramePhase::Count)> hooks;
    std::vector<std::pair<int, FrameLoop::WakeSource>> wakeSources;
    // Hooks and wake sources draw from the same counter, so RemoveHook can take either kind of id.
    int nextId = 1;
    bool quit = false;
};

LoopState& L() {
    static LoopState s;
    return s;
}

void RunHooks(FramePhase phase) {
    auto& list = L().hooks[static_cast<size_t>(phase)];
    for (size_t i = 0; i < list.size(); ++i) {
        // An exception ends just the hook that threw it. It is logged and the remaining hooks of
        // the phase still run.
        try {
            list[i].second();
        } catch (...) {
            Log::CurrentException("frame hook");
        }
    }
}

}  // namespace

RealClock::RealClock() : _start(Now()), _last(_start), _frameStart(_start), _nextFrame(_start) {}

RealClock::RealClock(EventWait waitForEvent) : RealClock() { _waitForEvent = std::move(waitForEvent); }

double RealClock::NextDelta() {
    double now = Now();
    double dt = now - _last;
    _last = now;
    _frameStart = now;
    // A long stall (a debugger, a dragged window) must not make one giant step.
    return dt > 0.25 ? 0.25 : dt;
}

double RealClock::RealtimeSinceStartup() const { return Now() - _start; }

void RealClock::EndFrame() {
    int fps = Time::TargetFrameRate();
    double budget = 1.0 / (fps > 0 ? fps : kDefaultFrameRate);
    // On the beat: the next frame is due one frame after this one was; a frame more than a frame late starts
    // the beat anew.
    _nextFrame = std::max(_nextFrame + budget, _frameStart);
    double now = Now();
    // One wait is at most one frame's budget.
    if (_nextFrame - now > budget) _nextFrame = now + budget;
    // At 50 frames a second the budget is 0.02. With the last beat at 1.00 and a frame begun at
    // 1.005, the next is due at 1.02. A frame begun at 1.10 sets the beat to 1.10, which has
    // passed, so there is no sleep.
    if (_nextFrame > now) std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrame - now));
}

void RealClock::EndIdleFrame(double seconds) {
    int fps = Time::TargetFrameRate();
    double budget = 1.0 / (fps > 0 ? fps : kDefaultFrameRate);
    // Counted from the start of the frame, so its own work is part of the wait: asked for 0.25
    // after 0.01 of work, it waits 0.24. An idle frame's deadline is no earlier than one normal
    // budget.
    double wake = _frameStart + std::max(budget, seconds);
    double now = Now();
    if (wake > now) {
        if (_waitForEvent) _waitForEvent(wake - now);
        else std::this_thread::sleep_for(std::chrono::duration<double>(wake - now));
    }
    // The beat starts anew from the frame after the wait.
    _nextFrame = Now();
}

void FrameLoop::SetClock(std::unique_ptr<Clock> clock) { L().clock = std::move(clock); }

Clock& FrameLoop::GetClock() {
    auto& clock = L().clock;
    // Without a clock set, or after a reset, the loop runs on the headless clock.
    if (!clock) clock = std::make_unique<HeadlessClock>();
    return *clock;
}

int FrameLoop::AddHook(FramePhase phase, Hook hook) {
    int id = L().nextId++;
    L().hooks[static_cast<size_t>(phase)].emplace_back(id, std::move(hook));
    return id;
}

int FrameLoop::AddWakeSource(WakeSource source) {
    int id = L().nextId++;
    L().wakeSources.emplace_back(id, std::move(source));
    return id;
}

void FrameLoop::RemoveHook(int id) {
    auto sameId = [id](const auto& p) { return p.first == id; };
    for (auto& list : L().hooks) std::erase_if(list, sameId);
    std::erase_if(L().wakeSources, sameId);
}

void FrameLoop::RunFrame() {
    // This reference is used until the end of the frame, so the clock must not be replaced or
    // reset from inside one.
    Clock& clock = GetClock();
    // Read before the pending work runs, so a change made by that work also keeps the frame from
    // being idle.
    const std::uint64_t changes = Changes::Count();
    MainThread::RunPending();
    double dt = clock.NextDelta();
    Time::Advance(dt, clock.RealtimeSinceStartup());

    RunHooks(FramePhase::Events);
    Input::ApplyQueued();
    World::RunStarts();
    RunHooks(FramePhase::Starts);
    World::RunUpdate();
    RunHooks(FramePhase::Update);
    RunHooks(FramePhase::Routines);
    RunHooks(FramePhase::Tweens);
    World::RunLateUpdate();
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::Draw);
    RunHooks(FramePhase::EndOfFrame);
    World::FreeDestroyed();
    bool idle = Changes::Count() == changes && Tweens::ActiveCount() == 0;
    double wait = idle ? std::min(MaxIdleSeconds, Routines::SecondsUntilNextWake()) : 0.0;
    // Sources are asked in busy frames too, but can only shorten the wait. In an idle frame with a
    // routine due in 0.1 and a source answering 0.04, the wait is 0.04; an answer of 0 leads to
    // EndFrame.
    for (const auto& [id, source] : L().wakeSources) wait = std::min(wait, source());
    if (wait > 0.0) clock.EndIdleFrame(wait);
    else clock.EndFrame();
}

void FrameLoop::RequestQuit() { L().quit = true; }
bool FrameLoop::QuitRequested() { return L().quit; }
void FrameLoop::ClearQuit() { L().quit = false; }

// The id counter is kept, so an id from before the reset cannot remove a hook added after it.
void FrameLoop::Reset() {
    for (auto& list : L().hooks) list.clear();
    L().wakeSources.clear();
    L().clock.reset();
    L().quit = false;
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Engine, "FrameLoop", &::Engine::FrameLoop::Reset};
}  // namespace

}  // namespace Engine
