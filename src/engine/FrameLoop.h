#pragma once
// The frame loop: one fixed order of phases each frame, driven by the real clock or
// by the headless clock's fixed 1/60 s step. A frame in which nothing changed (the scene's change counter did
// not move, no tween runs) is idle: the real clock then waits for the next input event, the next routine deadline,
// the next time a wake source needs a frame (a scripted input) or MaxIdleSeconds, whichever comes first (polling
// Updates and routines run less often meanwhile).
#include <functional>
#include <memory>

namespace Engine {

enum class FramePhase {
    Events,      // platform events: input, focus, pause
    Starts,      // Start of components that have not started
    Update,
    Routines,    // routines waiting for the next frame or for time
    Tweens,
    LateUpdate,
    Draw,
    EndOfFrame,  // routines waiting for the end of the frame
    Count
};

// The source of frame time.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the previous frame (unscaled) and real seconds since start.
    virtual double NextDelta() = 0;
    virtual double RealtimeSinceStartup() const = 0;
    // Called after a frame; the real clock sleeps to honour the target frame rate.
    virtual void EndFrame() {}
    // Called after an idle frame in place of EndFrame: the next frame may wait up to that many seconds (the
    // real clock waits for input meanwhile).
    virtual void EndIdleFrame(double /*seconds*/) { EndFrame(); }
};

class HeadlessClock final : public Clock {
public:
    static constexpr double kStep = 1.0 / 60.0;
    double NextDelta() override {
        _elapsed += kStep;
        return kStep;
    }
    double RealtimeSinceStartup() const override { return _elapsed; }

private:
    double _elapsed = 0.0;
};

// Sleeps out the rest of each frame (rather than spinning) at Time::TargetFrameRate, or at kDefaultFrameRate when
// none is set.
// Frames keep to a steady beat (a late frame does not push the ones after it back).
class RealClock final : public Clock {
public:
    static constexpr int kDefaultFrameRate = 60;
    // Waits up to that many seconds for an input event (returns at once when one is there).
    using EventWait = std::function<void(double seconds)>;
    RealClock();
    explicit RealClock(EventWait waitForEvent);
    double NextDelta() override;
    double RealtimeSinceStartup() const override;
    void EndFrame() override;
    void EndIdleFrame(double seconds) override;

private:
    double _start;
    double _last;
    double _frameStart;
    double _nextFrame;  // when the next frame is due
    EventWait _waitForEvent;
};

class FrameLoop {
public:
    using Hook = std::function<void()>;
    // The longest an idle frame waits before the next (components that count time in Update still get frames).
    static constexpr double MaxIdleSeconds = 0.25;

    static void SetClock(std::unique_ptr<Clock> clock);
    static Clock& GetClock();

    // Systems hook into a phase; hooks of a phase run in the order added. Returns an id.
    static int AddHook(FramePhase phase, Hook hook);
    // Something outside the scene that needs a frame at a known time says how many seconds from now (0: the next
    // frame must not wait). Returns an id for RemoveHook.
    using WakeSource = std::function<double()>;
    static int AddWakeSource(WakeSource source);
    static void RemoveHook(int id);

    // Runs one frame: main-thread work, time, then every phase in order, then frees
    // what was destroyed.
    static void RunFrame();

    // Asks the loop to stop after the current frame.
    static void RequestQuit();
    static bool QuitRequested();
    static void ClearQuit();

    // Forgets hooks and the clock (tests).
    static void Reset();
};

}  // namespace Engine
