/*
 * Keeps the frame clock and a replaceable wall clock, each in a function-local static. Advance is
 * the one writer of the deltas, totals and frame count; the getters just read what it stored, so
 * values hold still between two calls. The wall clock shares nothing with that state and asks its
 * source at every call.
 */
#include "engine/Time.h"
#include "engine/ProcessState.h"

#include <ctime>

namespace Engine {
namespace {

struct TimeState {
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float timeScale = 1.f;
    int frameCount = 0;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    int targetFrameRate = -1;
};

TimeState& S() {
    static TimeState s;
    return s;
}

std::function<WallClock::TimePoint()>& Source() {
    static std::function<WallClock::TimePoint()> source;
    return source;
}

}  // namespace

float Time::DeltaTime() { return S().deltaTime; }
float Time::UnscaledDeltaTime() { return S().unscaledDeltaTime; }
float Time::TimeScale() { return S().timeScale; }
// A negative scale becomes 0. DeltaTime keeps its value until the next Advance applies the new
// scale.
void Time::SetTimeScale(float scale) { S().timeScale = scale < 0.f ? 0.f : scale; }
int Time::FrameCount() { return S().frameCount; }
double Time::GameTime() { return S().gameTime; }
double Time::UnscaledTime() { return S().unscaledTime; }
double Time::RealtimeSinceStartup() { return S().realtime; }
int Time::TargetFrameRate() { return S().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }

void Time::Advance(double unscaledSeconds, double realtimeSinceStartup) {
    TimeState& s = S();
    s.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    s.deltaTime = static_cast<float>(unscaledSeconds * s.timeScale);
    s.unscaledTime += unscaledSeconds;
    // Adds the double product, not the float deltaTime, so float rounding does not pile up over
    // many frames. At scale 0.5, a 0.02 s frame adds 0.01 here and 0.02 to unscaledTime.
    s.gameTime += unscaledSeconds * s.timeScale;
    s.realtime = realtimeSinceStartup;
    ++s.frameCount;
}

// Also puts the time scale back to 1 and the target frame rate to -1.
void Time::Reset() { S() = TimeState{}; }

WallClock::TimePoint WallClock::Now() {
    auto& source = Source();
    // An empty source means the system clock, which is how ResetSource restores it.
    return source ? source() : std::chrono::system_clock::now();
}

std::tm WallClock::ToLocal(TimePoint point) {
    std::time_t t = std::chrono::system_clock::to_time_t(point);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

bool WallClock::HoldsUnixSeconds(int64_t seconds) {
    // The cast truncates toward zero, so the limit itself still fits: with nanosecond ticks,
    // 9223372036 passes and 9223372037 does not.
    constexpr int64_t limit = std::chrono::duration_cast<std::chrono::seconds>(TimePoint::duration::max()).count();
    return seconds >= -limit && seconds <= limit;
}

bool WallClock::HoldsUnixMilliseconds(int64_t milliseconds) {
    constexpr int64_t limit =
        std::chrono::duration_cast<std::chrono::milliseconds>(TimePoint::duration::max()).count();
    return milliseconds >= -limit && milliseconds <= limit;
}

void WallClock::SetSource(std::function<TimePoint()> source) { Source() = std::move(source); }
void WallClock::ResetSource() { Source() = nullptr; }

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoinTime{::Engine::ResetStage::Engine, "Time", &::Engine::Time::Reset};
// Joined separately because Time::Reset leaves the source alone.
const ::Engine::ProcessState::Join resetJoinWallClock{::Engine::ResetStage::Engine, "WallClock", &::Engine::WallClock::ResetSource};
}  // namespace

}  // namespace Engine
