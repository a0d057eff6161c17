#include <benchmark/benchmark.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/World.h"

using namespace Engine;

namespace {

// One frame of the tween system with 500 running tweens: a mix of transform tweens (scale,
// move, rotate), float tweens through a setter, and yoyo loops, none of which end during the run.
void BM_TweensTick500(benchmark::State& state) {
    World::Reset();
    Time::Reset();
    Tweens::Reset();
    constexpr int kObjects = 100;
    std::vector<GameObject*> objects;
    for (int i = 0; i < kObjects; ++i) objects.push_back(GameObject::Create("o"));
    std::vector<float> values(200, 0.f);
    for (int i = 0; i < kObjects; ++i) {
        Transform& tr = objects[static_cast<size_t>(i)]->GetTransform();
        Tweens::LocalScale(tr, 1.1f, 0.2f).SetEase(Ease::OutCubic).SetLoops(-1, LoopType::Yoyo);
        Tweens::LocalMove(tr, {1, 2, 0}, 0.5f).SetEase(Ease::OutSine).SetLoops(-1, LoopType::Yoyo);
        Tweens::LocalRotateAround(tr, Vector3::Up(), 360.f, 1.f).SetEase(Ease::Linear).SetLoops(-1);
    }
    for (float& v : values)
        Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 0.75f)
            .SetEase(Ease::InOutBack)
            .SetLoops(-1, LoopType::Yoyo);
    if (Tweens::ActiveCount() != 500) state.SkipWithError("expected 500 tweens");
    for (auto _ : state) {
        Time::Advance(1.0 / 60, Time::RealtimeSinceStartup() + 1.0 / 60);
        Tweens::Tick();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * 500);
    Tweens::Reset();
    World::Reset();
    Time::Reset();
}
BENCHMARK(BM_TweensTick500);

// The same with the simplest kind only: 500 linear float tweens through setters.
void BM_TweensTick500Floats(benchmark::State& state) {
    Tweens::Reset();
    Time::Reset();
    std::vector<float> values(500, 0.f);
    for (float& v : values)
        Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 0.75f)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    for (auto _ : state) {
        Time::Advance(1.0 / 60, Time::RealtimeSinceStartup() + 1.0 / 60);
        Tweens::Tick();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * 500);
    Tweens::Reset();
    Time::Reset();
}
BENCHMARK(BM_TweensTick500Floats);

// Creating and finishing short tweens: the cost of the pool (no allocation once warm).
void BM_TweenCreateAndComplete(benchmark::State& state) {
    Tweens::Reset();
    Time::Reset();
    float v = 0.f;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 0.f);
        Time::Advance(1.0 / 60, Time::RealtimeSinceStartup() + 1.0 / 60);
        Tweens::Tick();
    }
    state.SetItemsProcessed(state.iterations() * 100);
    Tweens::Reset();
    Time::Reset();
}
BENCHMARK(BM_TweenCreateAndComplete);

}  // namespace
