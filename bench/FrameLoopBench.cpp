// One frame of the loop with a busy scene: 2,000 components, 500 running tweens and 500
// routines waiting on timers.
#include <benchmark/benchmark.h>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/World.h"

using namespace Engine;

namespace {

// Overrides both per-frame hooks, so each of the 2,000 instances is called twice in a frame with
// very little work in each call.
class Spinner : public Component {
public:
    void Update() override { _angle += Time::DeltaTime(); }
    void LateUpdate() override { _angle *= 0.999f; }

private:
    float _angle = 0.f;
};

Routine CoWaitLong() {
    // The loop has no exit, so the coroutine never finishes by itself.
    for (;;) co_await WaitForSeconds{1000.f};
}

void BM_FrameWithBusyScene(benchmark::State& state) {
    World::Reset();
    FrameLoop::Reset();
    Time::Reset();
    Tweens::Reset();
    Routines::Reset();
    // Both systems are installed after the frame loop has been reset, so that the reset cannot
    // undo the installation.
    Tweens::Install();
    Routines::Install();

    GameObject* root = GameObject::Create("Root");
    std::vector<GameObject*> objects;
    for (int i = 0; i < 2000; ++i) {
        GameObject* o = GameObject::Create("Item", root);
        o->AddComponent<Spinner>();
        objects.push_back(o);
    }
    // A loop count of -1 repeats without end. The first 500 of the 2,000 objects get a tween here
    // and a routine below.
    for (int i = 0; i < 500; ++i)
        Tweens::LocalMove(objects[static_cast<size_t>(i)]->GetTransform(), {10.f, 5.f, 0.f}, 1.f)
            .SetLoops(-1, LoopType::Yoyo);
    for (int i = 0; i < 500; ++i) Routines::Start(CoWaitLong(), "wait", objects[static_cast<size_t>(i)]);
    // Run before timing, so that first-frame work stays out of the measurement.
    FrameLoop::RunFrame();  // starts

    for (auto _ : state) FrameLoop::RunFrame();

    Routines::Reset();
    Tweens::Reset();
    World::Reset();
    FrameLoop::Reset();
}
BENCHMARK(BM_FrameWithBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
