// One frame of a busy screen at phone size (540x960): 400 UI elements (rounded panels and images), 40 text
// labels and 30 thick ropes of 20 points, on the software back end and, when a display is there, the window;
// drawn anew each time (as when things move) or the same as the frame before (a still screen: recorded and
// compared, not drawn).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/SdlWindowRenderer.h"
#include "engine/SoftwareRenderer.h"

using namespace Engine;

namespace {

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;

struct Scene {
    struct Panel {
        Rect rect;
        float radius;
        Color color;
    };
    struct Picture {
        int texture;
        Rect rect;
        Color tint;
        float rotation;
    };
    struct Label {
        Font* font;
        std::string text;
        Rect box;
        TextAlign align;
    };
    struct Rope {
        std::vector<Vector2> points;
        std::vector<Color> colors;
        StrokeStyle style;
    };
    std::vector<TexturePtr> textures;
    std::vector<Panel> panels;
    std::vector<Picture> pictures;
    std::vector<Label> labels;
    std::vector<Rope> ropes;
};

// Deterministic pseudo-random numbers so every run draws the same frame.
struct Dice {
    unsigned state = 12345u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

Scene BuildScene(Renderer& renderer) {
    Scene scene;
    Dice dice;
    // Procedural sprites: a round badge and a soft-edged blob.
    for (int t = 0; t < 4; ++t) {
        const int size = 64;
        std::vector<std::uint8_t> rgba(size * size * 4);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                float dx = x - 31.5f, dy = y - 31.5f, d = std::sqrt(dx * dx + dy * dy);
                std::uint8_t* p = &rgba[(y * size + x) * 4];
                p[0] = static_cast<std::uint8_t>(60 * t + x * 2);
                p[1] = static_cast<std::uint8_t>(200 - y * 2);
                p[2] = static_cast<std::uint8_t>(120 + t * 30);
                p[3] = static_cast<std::uint8_t>(std::clamp((31.f - d) * 64.f, 0.f, 255.f));
            }
        scene.textures.push_back(renderer.CreateTexture(size, size, rgba.data()));
    }
    // Sizes of a phone menu: buttons, badges, bars and icons, together covering the screen about 2.5 times.
    for (int i = 0; i < 250; ++i) {
        float w = dice.Range(30, 130), h = dice.Range(24, 72);
        scene.panels.push_back({{dice.Range(0, ScreenWidth - w), dice.Range(0, ScreenHeight - h), w, h},
                                dice.Range(6, 16),
                                {dice.Next(), dice.Next(), dice.Next(), dice.Next() < 0.7f ? 1.f : 0.6f}});
    }
    for (int i = 0; i < 150; ++i) {
        float s = dice.Range(24, 88);
        // Most icons sit at their own size on whole pixels; some are scaled or turned.
        if (i % 3 == 0) s = 64;
        float x = std::round(dice.Range(0, ScreenWidth - s)), y = std::round(dice.Range(0, ScreenHeight - s));
        scene.pictures.push_back({i % 4, {x, y, s, s}, {1, 1, 1, i % 5 == 0 ? 0.7f : 1.f}, i % 10 == 0 ? 15.f : 0.f});
    }
    Font* small = Fonts::Get(Fonts::Regular, 22);
    Font* bold = Fonts::Get(Fonts::Bold, 30);
    for (int i = 0; i < 40; ++i) {
        std::string text = i % 4 == 0   ? "Level " + std::to_string(i + 1)
                           : i % 4 == 1 ? "Coins <color=#ffd040>" + std::to_string(1250 + i) + "</color>"
                           : i % 4 == 2 ? "Moves left: " + std::to_string(i)
                                        : "Tap to continue";
        scene.labels.push_back({i % 3 == 0 ? bold : small, text,
                                {dice.Range(0, ScreenWidth - 200), dice.Range(0, ScreenHeight - 40), 200, 40},
                                static_cast<TextAlign>(i % 3)});
    }
    for (int i = 0; i < 30; ++i) {
        Scene::Rope rope;
        Vector2 start{dice.Range(20, ScreenWidth - 20), dice.Range(20, ScreenHeight - 20)};
        Vector2 end{dice.Range(20, ScreenWidth - 20), dice.Range(20, ScreenHeight - 20)};
        float sag = dice.Range(40, 160);
        Color a{dice.Next(), dice.Next(), dice.Next(), 1}, b{dice.Next(), dice.Next(), dice.Next(), 1};
        for (int k = 0; k < 20; ++k) {
            float t = k / 19.f;
            Vector2 p = Vector2::Lerp(start, end, t);
            p.y -= sag * 4.f * t * (1.f - t);
            rope.points.push_back(p);
            rope.colors.push_back(Color::Lerp(a, b, t));
        }
        rope.style.width = dice.Range(8, 16);
        scene.ropes.push_back(std::move(rope));
    }
    return scene;
}

// Screens' worth of pixels the panels and pictures cover (overdraw).
double Coverage(const Scene& scene) {
    double area = 0;
    for (const auto& p : scene.panels) area += p.rect.width * p.rect.height;
    for (const auto& p : scene.pictures) area += p.rect.width * p.rect.height;
    return area / (ScreenWidth * ScreenHeight);
}

void DrawScene(Renderer& renderer, const Scene& scene, bool still = false) {
    if (!still) renderer.RedrawNextFrame();
    renderer.BeginFrame({0.95f, 0.93f, 0.88f, 1});
    for (size_t i = 0; i < scene.panels.size(); ++i) {
        const auto& p = scene.panels[i];
        renderer.FillRoundedRect(p.rect, p.radius, p.color);
        if (i < scene.pictures.size()) {
            const auto& s = scene.pictures[i];
            renderer.DrawTexture(*scene.textures[s.texture], s.rect, s.tint, s.rotation);
        }
    }
    for (const auto& rope : scene.ropes) renderer.DrawPolyline(rope.points, rope.style, rope.colors);
    for (const auto& label : scene.labels) {
        TextStyle style{label.font, Color::Black(), label.align, TextVerticalAlign::Middle, true};
        renderer.DrawText(style, label.text, label.box);
    }
    renderer.EndFrame();
}

void BM_SoftwareFrame(benchmark::State& state) {
    SoftwareRenderer renderer(ScreenWidth, ScreenHeight);
    renderer.SetAntiAliasing(state.range(0) != 0);
    Scene scene = BuildScene(renderer);
    DrawScene(renderer, scene);  // fills the text cache as a running game would have
    for (auto _ : state) {
        DrawScene(renderer, scene);
        benchmark::ClobberMemory();
    }
    state.counters["screens_covered"] = Coverage(scene);
    if (const char* path = std::getenv("WOOLVANE_BENCH_PNG")) renderer.SavePng(path);
}
BENCHMARK(BM_SoftwareFrame)->ArgName("smooth")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// What a still frame costs the renderer: recording the calls and finding them the same as the frame before.
void BM_SoftwareFrameUnchanged(benchmark::State& state) {
    SoftwareRenderer renderer(ScreenWidth, ScreenHeight);
    Scene scene = BuildScene(renderer);
    DrawScene(renderer, scene);
    for (auto _ : state) DrawScene(renderer, scene, true);
}
BENCHMARK(BM_SoftwareFrameUnchanged)->Unit(benchmark::kMicrosecond);

// Parts of the frame on their own, to see where the time goes.
void BM_SoftwarePart(benchmark::State& state) {
    SoftwareRenderer renderer(ScreenWidth, ScreenHeight);
    Scene scene = BuildScene(renderer);
    Scene part;
    part.textures = scene.textures;
    switch (state.range(0)) {
        case 0: break;  // clearing only
        case 1: part.panels = scene.panels; break;
        case 2: part.pictures = scene.pictures; part.panels.resize(part.pictures.size(), {{0, 0, 0, 0}, 0, {}}); break;
        case 3: part.labels = scene.labels; break;
        case 4: part.ropes = scene.ropes; break;
    }
    DrawScene(renderer, part);
    for (auto _ : state) DrawScene(renderer, part);
}
BENCHMARK(BM_SoftwarePart)->ArgName("clear_panels_pictures_labels_ropes")->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond);

void BM_WindowFrame(benchmark::State& state) {
    auto renderer = SdlWindowRenderer::Create(ScreenWidth, ScreenHeight, "render bench", false);
    if (!renderer) {
        state.SkipWithError("no window could be opened");
        return;
    }
    Scene scene = BuildScene(*renderer);
    DrawScene(*renderer, scene);
    for (auto _ : state) DrawScene(*renderer, scene);
    state.counters["screens_covered"] = Coverage(scene);
}

// Registered only where there is a display, so headless runs simply do not list it.
[[maybe_unused]] const bool windowBenchmark = [] {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        benchmark::RegisterBenchmark("BM_WindowFrame", BM_WindowFrame)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
