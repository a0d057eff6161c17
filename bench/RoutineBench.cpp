#include <benchmark/benchmark.h>

#include "engine/FrameLoop.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace Engine;

namespace {

Routine CoPulse(float period, int* steps) {
    for (;;) {
        ++*steps;
        co_await WaitForSeconds{period};
    }
}

Routine CoEveryFrame(int* steps) {
    for (;;) {
        ++*steps;
        co_await NextFrame{};
    }
}

void Prepare() {
    World::Reset();
    FrameLoop::Reset();
    Time::Reset();
    Routines::Reset();
}

}  // namespace

// One routine phase with 500 routines waiting seconds (periods 1 to 3 s, so a handful resume
// each frame, as in a busy level).
static void BM_RoutinesTick_500WaitForSeconds(benchmark::State& state) {
    Prepare();
    int steps = 0;
    for (int i = 0; i < 500; ++i) Routines::Start(CoPulse(1.f + 0.004f * static_cast<float>(i), &steps));
    double t = 0.0;
    for (auto _ : state) {
        t += 1.0 / 60.0;
        Time::Advance(1.0 / 60.0, t);
        Routines::Tick();
    }
    benchmark::DoNotOptimize(steps);
    state.counters["resumes/tick"] = static_cast<double>(steps - 500) / static_cast<double>(state.iterations());
    Routines::Reset();
}
BENCHMARK(BM_RoutinesTick_500WaitForSeconds);

// The worst common case: 500 routines that all resume every frame.
static void BM_RoutinesTick_500NextFrame(benchmark::State& state) {
    Prepare();
    int steps = 0;
    for (int i = 0; i < 500; ++i) Routines::Start(CoEveryFrame(&steps));
    double t = 0.0;
    for (auto _ : state) {
        t += 1.0 / 60.0;
        Time::Advance(1.0 / 60.0, t);
        Routines::Tick();
    }
    benchmark::DoNotOptimize(steps);
    Routines::Reset();
}
BENCHMARK(BM_RoutinesTick_500NextFrame);
