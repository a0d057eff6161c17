/*
 * Paints a padlock in local units around the transform's origin, back to front: arch, shadow,
 * face, stitches, outline, keyhole. Later strokes cover earlier ones, so the order of the calls
 * shapes the picture. Drawing and bounds share the body's size constants, but the arch's own
 * numbers are repeated in both.
 */
#include "meta/metaknit/MetaSuitLockRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Transform.h"
#include "kit/KnitCanvas.h"

namespace Woolvane {

using Engine::Color;
using Engine::Vector2;

namespace {

constexpr Color Body{0.95f, 0.72f, 0.32f, 1.f};
constexpr Color Shackle{0.62f, 0.58f, 0.66f, 1.f};
constexpr float HalfWidth = 0.17f;
constexpr float Bottom = -0.2f;
constexpr float Top = 0.02f;

}  // namespace

void MetaSuitLockRenderer::Draw(const Engine::DrawContext& context) {
    KnitCanvas canvas(context, GetTransform());
    if (!canvas.IsVisible()) return;
    // The shackle: a thick wool arch standing on the body.
    std::array<Vector2, 9> arch{};
    // Half a circle in eight steps, from x = 0.1 over the peak (i = 4, y = 0.02 + 0.1 + 0.05 =
    // 0.17) to x = -0.1; both ends stop at y = 0.07, where the two straight legs meet them.
    for (size_t i = 0; i < arch.size(); ++i) {
        const float t = 3.14159265f * static_cast<float>(i) / static_cast<float>(arch.size() - 1);
        arch[i] = {0.1f * std::cos(t), Top + 0.1f * std::sin(t) + 0.05f};
    }
    // The wider dark stroke goes first and leaves a rim of (0.056 - 0.036) / 2 = 0.01 on each side
    // of the lighter one.
    canvas.Stroke(arch, 0.056f, KnitCanvas::Shade(Shackle, 0.7f));
    canvas.Stroke(arch, 0.036f, Shackle);
    canvas.Line({-0.1f, Top}, {-0.1f, Top + 0.05f}, 0.056f, KnitCanvas::Shade(Shackle, 0.7f));
    canvas.Line({0.1f, Top}, {0.1f, Top + 0.05f}, 0.056f, KnitCanvas::Shade(Shackle, 0.7f));
    // The body: a shadow, the knitted face in rows of stitches, and the keyhole.
    const std::array<Vector2, 4> shadow{{{-HalfWidth + 0.012f, Bottom - 0.016f},
                                         {HalfWidth + 0.012f, Bottom - 0.016f},
                                         {HalfWidth + 0.012f, Top - 0.016f},
                                         {-HalfWidth + 0.012f, Top - 0.016f}}};
    canvas.FillPolygon(shadow, Color(0.f, 0.f, 0.f, 0.16f));
    const std::array<Vector2, 4> face{{{-HalfWidth, Bottom}, {HalfWidth, Bottom}, {HalfWidth, Top}, {-HalfWidth, Top}}};
    canvas.FillPolygon(face, KnitCanvas::Shade(Body, 0.8f));
    const float cell = 0.044f;
    // Stitches are placed by their centres, hence the half-cell start: the height of 0.22 takes
    // five rows of 0.044, centred from -0.178 to -0.002.
    for (float y = Bottom + cell * 0.5f; y < Top; y += cell)
        for (float x = -HalfWidth + cell * 0.5f; x < HalfWidth; x += cell)
            canvas.Stitch(KnitStitch::Knit, {x, y}, {cell, cell}, Body);
    canvas.Stroke(face, 0.012f, KnitCanvas::Shade(Body, 0.6f), true);
    canvas.FillCircle({0.f, -0.07f}, 0.03f, KnitCanvas::Shade(Body, 0.35f));
    canvas.Line({0.f, -0.08f}, {0.f, -0.14f}, 0.024f, KnitCanvas::Shade(Body, 0.35f));
}

std::optional<Engine::Rect> MetaSuitLockRenderer::WorldBounds() const {
    const Engine::Vector3 a = GetTransform().TransformPoint({-HalfWidth, Bottom, 0.f});
    // The 0.18 makes room for the arch: its peak at 0.17 plus half the 0.056 stroke reaches 0.198,
    // just under 0.2.
    const Engine::Vector3 b = GetTransform().TransformPoint({HalfWidth, Top + 0.18f, 0.f});
    // Minimum and absolute difference keep the size positive when the transform mirrors the lock.
    return Engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace Woolvane
