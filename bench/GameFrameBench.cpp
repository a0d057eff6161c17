// Frames of the game's own scene, built through the composition root and drawn every frame by the software
// renderer at phone size (540x960), as the window draws them: a still frame (nothing on screen changes) and a
// moving frame of the main panel, of levels 2 and 20 and of the knitting screen. The frame loop runs on the
// headless clock, so every run plays the same frames.
//   main panel   still: the panel standing; moving: the play button swelling and shrinking a little each frame
//   level N      still: the level standing; moving: a move (a tap on each of two manikins) every 0.9 s, each
//                between two manikins that no running transfer holds
//   knitting     still: the screen idle, its tutorial hand moving; moving: a finger held on the coil
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/manikin/ManikinsUtility.h"
#include "support/DrawnGame.h"

using namespace Engine;
using TestSupport::DrawnGame;

namespace {

constexpr int FramesPerMove = 54;  // 0.9 s

// With WOOLVANE_BENCH_FRAMES=N every benchmark here runs exactly N frames (for instruction counts under
// callgrind: --toggle-collect='*MeasuredFrame*' counts the measured frames alone).
void Frames(benchmark::internal::Benchmark* b) {
    if (const char* frames = std::getenv("WOOLVANE_BENCH_FRAMES")) b->Iterations(std::atoi(frames));
}

// Not a tail call, so that callgrind sees the function entered.
[[gnu::noinline]] void MeasuredFrame() {
    FrameLoop::RunFrame();
    benchmark::ClobberMemory();
}

// Runs the benchmark's frames and reports the share of them that were presented.
template <class Frame>
void Measure(benchmark::State& state, const DrawnGame& game, Frame&& frame) {
    int before = game.Presented();
    for (auto _ : state) frame();
    state.counters["presented"] =
        benchmark::Counter(static_cast<double>(game.Presented() - before) / static_cast<double>(state.iterations()));
}

void BM_MainPanelStill(benchmark::State& state) {
    auto game = DrawnGame::MainPanel();
    Measure(state, *game, [] { MeasuredFrame(); });
}
BENCHMARK(BM_MainPanelStill)->Apply(Frames)->Unit(benchmark::kMicrosecond);

void BM_MainPanelMoving(benchmark::State& state) {
    auto game = DrawnGame::MainPanel();
    Handle<GameObject> button = GameObject::Find(DrawnGame::PlayButton);
    bool big = false;
    Measure(state, *game, [&] {
        big = !big;
        button->GetTransform().SetLocalScale(Vector3::One() * (big ? 1.03f : 1.f));
        MeasuredFrame();
    });
}
BENCHMARK(BM_MainPanelMoving)->Apply(Frames)->Unit(benchmark::kMicrosecond);

void BM_LevelStill(benchmark::State& state) {
    auto game = DrawnGame::Level(static_cast<int>(state.range(0)));
    Measure(state, *game, [] { MeasuredFrame(); });
}
BENCHMARK(BM_LevelStill)->ArgName("index")->Arg(2)->Arg(20)->Apply(Frames)->Unit(benchmark::kMicrosecond);

// The level's legal moves as pairs of manikins' paths, each manikin in at most one pair, found on the level's
// stacks as they stand (the bench plays them back and forth).
std::vector<std::pair<std::string, std::string>> DisjointMoves() {
    std::vector<Woolvane::Manikin*> manikins = GameObject::FindObjectsOfType<Woolvane::Manikin>();
    std::vector<bool> used(manikins.size(), false);
    std::vector<std::pair<std::string, std::string>> moves;
    for (size_t a = 0; a < manikins.size(); ++a)
        for (size_t b = 0; b < manikins.size() && !used[a]; ++b) {
            if (a == b || used[b]) continue;
            Woolvane::ManikinTransitionParam move;
            if (!Woolvane::ManikinsUtility::CalculateCanPerformTransition(*manikins[a], *manikins[b], move)) continue;
            moves.emplace_back(manikins[a]->GetGameObject()->Path(), manikins[b]->GetGameObject()->Path());
            used[a] = used[b] = true;
        }
    return moves;
}

void BM_LevelMoving(benchmark::State& state) {
    auto game = DrawnGame::Level(static_cast<int>(state.range(0)));
    std::vector<std::pair<std::string, std::string>> moves = DisjointMoves();
    if (moves.empty()) {
        state.SkipWithError("the level has no move");
        return;
    }
    // Each pair's move is played, then played back (the run returns), so the level never ends.
    std::vector<std::pair<std::string, std::string>> cycle;
    for (auto [a, b] : moves) cycle.emplace_back(a, b);
    for (auto [a, b] : moves) cycle.emplace_back(b, a);
    size_t next = 0;
    int frame = 0;
    Measure(state, *game, [&] {
        if (frame % FramesPerMove == 0) {
            const auto& [from, to] = cycle[next++ % cycle.size()];
            if (auto rect = DrawnGame::ScreenRectOf(from)) Input::QueuePointerDown(rect->Center());
        } else if (frame % FramesPerMove == 1) {
            const auto& [from, to] = cycle[(next - 1) % cycle.size()];
            if (auto rect = DrawnGame::ScreenRectOf(from)) Input::QueuePointerUp(rect->Center());
        } else if (frame % FramesPerMove == 6) {
            const auto& [from, to] = cycle[(next - 1) % cycle.size()];
            if (auto rect = DrawnGame::ScreenRectOf(to)) Input::QueuePointerDown(rect->Center());
        } else if (frame % FramesPerMove == 7) {
            const auto& [from, to] = cycle[(next - 1) % cycle.size()];
            if (auto rect = DrawnGame::ScreenRectOf(to)) Input::QueuePointerUp(rect->Center());
        }
        MeasuredFrame();
        ++frame;
    });
}
BENCHMARK(BM_LevelMoving)->ArgName("index")->Arg(2)->Arg(20)->Iterations(540)->Unit(benchmark::kMicrosecond);

void BM_KnittingIdle(benchmark::State& state) {
    auto game = DrawnGame::Knitting();
    Measure(state, *game, [] { MeasuredFrame(); });
}
BENCHMARK(BM_KnittingIdle)->Apply(Frames)->Unit(benchmark::kMicrosecond);

void BM_KnittingHeld(benchmark::State& state) {
    auto game = DrawnGame::Knitting();
    Input::QueuePointerDown(DrawnGame::Coil);
    FrameLoop::RunFrame();
    Measure(state, *game, [] { MeasuredFrame(); });
    Input::QueuePointerUp(DrawnGame::Coil);
    FrameLoop::RunFrame();
}
BENCHMARK(BM_KnittingHeld)->Iterations(60)->Unit(benchmark::kMicrosecond);

}  // namespace
