// The knitting mode's heavier steps: cutting one row out of a piece's mesh (once per loop) and
// winding the coil's yarn ball (once per change of its colours).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "meta/metaknit/BallOfThread.h"
#include "meta/metaknit/KnitMeshFilter.h"
#include "meta/metaknit/KnittingDraw2D.h"

using namespace Woolvane;

namespace {

// A round piece of 64 outline points (a fan of 62 triangles), a row cut through its middle.
void BM_KnittingRowOfARoundPiece(benchmark::State& state) {
    std::vector<Engine::Vector2> outline;
    for (int i = 0; i < 64; ++i) {
        const float t = 6.2831853f * static_cast<float>(i) / 64.f;
        outline.push_back({0.5f * std::cos(t), 0.5f * std::sin(t)});
    }
    const KnitMesh mesh = KnitMesh::FromConvexOutline(outline);
    for (auto _ : state) {
        auto row = KnittingDraw2D::BuildRow(mesh.vertices, mesh.triangles, 0.013f);
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_KnittingRowOfARoundPiece);

void BM_YarnBallRebuild(benchmark::State& state) {
    Engine::World::Reset();
    auto* ball = Engine::GameObject::Create("Ball")->AddComponent<BallOfThread>();
    ball->SetBallColors({{Engine::Color::White(), 1.f}, {Engine::Color::Black(), 0.4f}});
    for (auto _ : state) {
        ball->Rebuild();
        benchmark::DoNotOptimize(ball->Points().data());
    }
    Engine::World::Reset();
}
BENCHMARK(BM_YarnBallRebuild);

}  // namespace
