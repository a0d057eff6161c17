#pragma once
// Frame time. The frame loop advances it once per frame from the clock chosen at start.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>

namespace Engine {

class Time {
public:
    // Scaled seconds of the last frame (unscaled delta × time scale).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int FrameCount();
    // Scaled game time since start.
    static double GameTime();
    // Unscaled frame time since start.
    static double UnscaledTime();
    // Real seconds since start; under the headless clock this is the unscaled frame time.
    static double RealtimeSinceStartup();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Called by the frame loop only.
    static void Advance(double unscaledSeconds, double realtimeSinceStartup);
    static void Reset();
};

// The local wall clock for features that count days and lock times; tests and
// developer tools can replace the source.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint Now();
    // Local broken-down time of a point.
    static std::tm ToLocal(TimePoint point);
    static void SetSource(std::function<TimePoint()> source);
    static void ResetSource();

    // Whether a time point holds this instant. It counts nanoseconds since 1970 in 64 bits, so
    // it spans 1677-09-21 to 2262-04-11; a stored or given time outside is refused by its reader
    // (converting it would overflow and come back as some other date).
    static bool HoldsUnixSeconds(int64_t seconds);
    static bool HoldsUnixMilliseconds(int64_t milliseconds);
};

}  // namespace Engine
