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
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameRoot.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/manikin/ManikinsUtility.h"
#include "support/GlobalState.h"
#include "support/ScratchDir.h"

using namespace Engine;

namespace {

constexpr int FramesPerMove = 54;  // 0.9 s

// With WOOLVANE_BENCH_FRAMES=N every benchmark here runs exactly N frames (for instruction counts under
// callgrind: --toggle-collect='*MeasuredFrame*' counts the measured frames alone).
void Frames(benchmark::internal::Benchmark* b) {
    if (const char* frames = std::getenv("WOOLVANE_BENCH_FRAMES")) b->Iterations(std::atoi(frames));
}

[[gnu::noinline]] void MeasuredFrame() { FrameLoop::RunFrame(); }

// Frames the renderer presented (drawn because they differ from the one on screen).
int g_presented = 0;

class GameScene {
public:
    GameScene(const std::vector<std::pair<const char*, int>>& prefs, int width = 540, int height = 960) {
        Woolvane::Testing::ResetGlobalState();
        Log::SetStderr(false);
        Files::SetDataDir(_dir.Path());
        for (const auto& [key, value] : prefs) PreferenceStore::SetInt(key, value);
        PreferenceStore::Save();
        Application::SetHeadless(true);
        Screen::SetSize(width, height);
        FrameLoop::SetClock(std::make_unique<HeadlessClock>());
        Graphics::SetRenderer(std::make_unique<SoftwareRenderer>(width, height));
        Routines::Install();
        Tweens::Install();
        EventSystem::Install();
        Canvas::InstallDrawers();
        Audio::Init(true);
        // As the window does: every frame drawn, presented only when it differs from the one on screen.
        FrameLoop::AddHook(FramePhase::Draw, [] {
            Graphics::Render();
            if (Graphics::Current()->EndFrame()) ++g_presented;
        });
        Woolvane::GameRoot::RegisterMainScene();
        SceneManager::LoadScene(Woolvane::GameRoot::MainSceneName);
    }
    ~GameScene() { Woolvane::Testing::ResetGlobalState(); }

    // Runs the benchmark's frames and reports the share of them that were presented.
    template <class Frame>
    static void Measure(benchmark::State& state, Frame&& frame) {
        int before = g_presented;
        for (auto _ : state) frame();
        state.counters["presented"] =
            benchmark::Counter(static_cast<double>(g_presented - before) / static_cast<double>(state.iterations()));
    }

    void RunFor(double seconds) {
        double end = Time::UnscaledTime() + seconds;
        while (Time::UnscaledTime() < end - 1e-9) FrameLoop::RunFrame();
    }
    // A press in one frame and the release in the next, on the middle of the object's screen rectangle.
    bool Tap(const std::string& path) {
        std::optional<Rect> rect = ScreenRectOf(path);
        if (!rect) return false;
        Input::QueuePointerDown(rect->Center());
        FrameLoop::RunFrame();
        Input::QueuePointerUp(rect->Center());
        FrameLoop::RunFrame();
        return true;
    }
    static std::optional<Rect> ScreenRectOf(const std::string& path) {
        GameObject* o = GameObject::Find(path);
        if (!o) return std::nullopt;
        for (auto& c : o->Components())
            if (auto rect = c->ScreenRect()) return rect;
        return std::nullopt;
    }

private:
    ScratchDir _dir;
};

constexpr const char* PlayButton = "Main/UI/MainPanel/SafeArea/PlayButton";

std::unique_ptr<GameScene> MainPanel() {
    auto scene = std::make_unique<GameScene>(std::vector<std::pair<const char*, int>>{{"Level", 12}, {"TarvixGDPR", 1}});
    scene->RunFor(3.0);
    return scene;
}

std::unique_ptr<GameScene> Level(int index) {
    auto scene =
        std::make_unique<GameScene>(std::vector<std::pair<const char*, int>>{{"Level", index}, {"TarvixGDPR", 1}});
    scene->RunFor(2.0);
    scene->Tap(PlayButton);
    scene->RunFor(3.0);
    return scene;
}

std::unique_ptr<GameScene> Knitting() {
    auto scene = std::make_unique<GameScene>(
        std::vector<std::pair<const char*, int>>{{"Level", 12}, {"TarvixGDPR", 1}, {"CurrencyRopes", 120}});
    scene->RunFor(1.0);
    scene->Tap("Main/UI/MainPanel/SafeAreaFront/KnitButton/Button");
    scene->RunFor(1.5);
    return scene;
}

void BM_MainPanelStill(benchmark::State& state) {
    auto scene = MainPanel();
    GameScene::Measure(state, [] { MeasuredFrame(); });
}
BENCHMARK(BM_MainPanelStill)->Apply(Frames)->Unit(benchmark::kMicrosecond);

void BM_MainPanelMoving(benchmark::State& state) {
    auto scene = MainPanel();
    Handle<GameObject> button = GameObject::Find(PlayButton);
    bool big = false;
    GameScene::Measure(state, [&] {
        big = !big;
        button->GetTransform().SetLocalScale(Vector3::One() * (big ? 1.03f : 1.f));
        MeasuredFrame();
    });
}
BENCHMARK(BM_MainPanelMoving)->Apply(Frames)->Unit(benchmark::kMicrosecond);

void BM_LevelStill(benchmark::State& state) {
    auto scene = Level(static_cast<int>(state.range(0)));
    GameScene::Measure(state, [] { MeasuredFrame(); });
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
    auto scene = Level(static_cast<int>(state.range(0)));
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
    GameScene::Measure(state, [&] {
        if (frame % FramesPerMove == 0) {
            const auto& [from, to] = cycle[next++ % cycle.size()];
            if (auto rect = GameScene::ScreenRectOf(from)) Input::QueuePointerDown(rect->Center());
        } else if (frame % FramesPerMove == 1) {
            const auto& [from, to] = cycle[(next - 1) % cycle.size()];
            if (auto rect = GameScene::ScreenRectOf(from)) Input::QueuePointerUp(rect->Center());
        } else if (frame % FramesPerMove == 6) {
            const auto& [from, to] = cycle[(next - 1) % cycle.size()];
            if (auto rect = GameScene::ScreenRectOf(to)) Input::QueuePointerDown(rect->Center());
        } else if (frame % FramesPerMove == 7) {
            const auto& [from, to] = cycle[(next - 1) % cycle.size()];
            if (auto rect = GameScene::ScreenRectOf(to)) Input::QueuePointerUp(rect->Center());
        }
        MeasuredFrame();
        ++frame;
    });
}
BENCHMARK(BM_LevelMoving)->ArgName("index")->Arg(2)->Arg(20)->Iterations(540)->Unit(benchmark::kMicrosecond);

void BM_KnittingIdle(benchmark::State& state) {
    auto scene = Knitting();
    GameScene::Measure(state, [] { MeasuredFrame(); });
}
BENCHMARK(BM_KnittingIdle)->Apply(Frames)->Unit(benchmark::kMicrosecond);

void BM_KnittingHeld(benchmark::State& state) {
    auto scene = Knitting();
    Vector2 coil{270.f, 156.f};
    Input::QueuePointerDown(coil);
    FrameLoop::RunFrame();
    GameScene::Measure(state, [] { MeasuredFrame(); });
    Input::QueuePointerUp(coil);
    FrameLoop::RunFrame();
}
BENCHMARK(BM_KnittingHeld)->Iterations(60)->Unit(benchmark::kMicrosecond);

}  // namespace
