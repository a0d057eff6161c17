/*
 * Paints the whole scene from flat circles, polygons and strokes, strictly back to front, since
 * later shapes cover earlier ones. Places and sizes are fractions of the rectangle's shorter side,
 * measured from its centre with y upwards, so the picture scales as one. The tail, the ball and
 * the thread take their positions afresh from the clock in each call, and no state is kept between
 * calls.
 */
#include "ui/menu/LoadingCatGraphic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/ui/RectLayout.h"
#include "framework/UIStyle.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::Vector2;

constexpr Color CatWool{1.f, 0.93f, 0.82f, 1.f};
constexpr Color Cheek{0.95f, 0.62f, 0.6f, 1.f};

}  // namespace

void LoadingCatGraphic::Draw(Engine::Renderer& renderer) const {
    const Engine::RectLayout* layout = GetRectLayout();
    const float alpha = DrawColor().a;
    if (!layout || alpha <= 0.f) return;
    const Engine::Rect screen = layout->ScreenBox(CanvasCamera());
    const float s = std::min(screen.width, screen.height);
    // Below 4 units on the shorter side nothing is drawn.
    if (s < 4.f) return;
    const Vector2 c{screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
    // With s = 200, p(-0.1, 0.14) lies 20 left of the centre and 28 above it.
    auto p = [&](float x, float y) { return Vector2{c.x + x * s, c.y + y * s}; };
    // Multiplies the alphas, so a colour's own transparency survives a fade: 0.8 at a graphic
    // alpha of 0.5 gives 0.4.
    auto tint = [alpha](Color color) { return color.WithAlpha(color.a * alpha); };
    const float t = Engine::Time::RealtimeSinceStartup();
    const float pi = Engine::Mathf::Pi;
    const float line = 0.03f * s;

    // The floor's shadow under both.
    renderer.FillRoundedRect({c.x - 0.42f * s, c.y - 0.43f * s, 0.84f * s, 0.06f * s}, 0.03f * s,
                             tint(UIStyle::Shadow));

    // The tail, swaying behind the body.
    const float sway = std::sin(t * 3.f) * 0.08f;
    std::vector<Vector2> tail;
    for (int i = 0; i <= 14; ++i) {
        const float u = static_cast<float>(i) / 14.f;
        // The sway grows with u squared: the root stays fixed at u = 0, the middle takes a quarter
        // of the sway and the tip all of it.
        tail.push_back(p(-0.28f - std::sin(u * pi * 0.8f) * 0.18f + sway * u * u, -0.36f + u * 0.5f));
    }
    Engine::StrokeStyle tailStyle;
    tailStyle.width = 0.075f * s;
    // The same path is stroked twice; the narrower wool on top leaves an ink rim of 0.015 s on
    // each side.
    renderer.DrawPolyline(tail, tailStyle, tint(UIStyle::Ink));
    tailStyle.width = 0.045f * s;
    renderer.DrawPolyline(tail, tailStyle, tint(CatWool));

    // Body and head, outlined in ink.
    const Vector2 body = p(-0.12f, -0.2f);
    const Vector2 head = p(-0.1f, 0.14f);
    // Both ink discs go down before either wool disc. Body and head overlap, so drawing one
    // finished before the other would leave an ink line across the neck.
    renderer.FillCircle(body, 0.25f * s + line, tint(UIStyle::Ink));
    renderer.FillCircle(head, 0.19f * s + line, tint(UIStyle::Ink));
    for (const float side : {-1.f, 1.f}) {
        // The two base corners lie within the head's radius, so the wool disc drawn later hides
        // them and the ear seems to grow from the head.
        const std::vector<Vector2> ear{p(-0.1f + side * 0.07f, 0.28f), p(-0.1f + side * 0.19f, 0.41f),
                                       p(-0.1f + side * 0.18f, 0.2f)};
        renderer.FillPolygon(ear, tint(UIStyle::Ink));
        const std::vector<Vector2> inner{p(-0.1f + side * 0.1f, 0.27f), p(-0.1f + side * 0.17f, 0.36f),
                                         p(-0.1f + side * 0.16f, 0.23f)};
        renderer.FillPolygon(inner, tint(Cheek));
    }
    renderer.FillCircle(body, 0.25f * s, tint(CatWool));
    renderer.FillCircle(head, 0.19f * s, tint(CatWool));
    // Knit rows across the body.
    for (int row = 0; row < 3; ++row) {
        const float y = -0.3f + row * 0.09f;
        renderer.DrawLine(p(-0.28f, y), p(0.04f, y), 0.012f * s, tint(UIStyle::Stitch));
    }
    // Face: closed, happy eyes, cheeks and a small nose.
    for (const float side : {-1.f, 1.f}) {
        std::vector<Vector2> eye;
        for (int i = 0; i <= 6; ++i) {
            // Runs from 0 to pi, the upper half of an ellipse, which gives an arch 0.07 s wide and
            // 0.025 s high.
            const float a = pi * static_cast<float>(i) / 6.f;
            eye.push_back(p(-0.1f + side * 0.075f + std::cos(a) * 0.035f, 0.15f + std::sin(a) * 0.025f));
        }
        Engine::StrokeStyle eyeStyle;
        eyeStyle.width = 0.018f * s;
        renderer.DrawPolyline(eye, eyeStyle, tint(UIStyle::Ink));
        renderer.FillCircle(p(-0.1f + side * 0.12f, 0.08f), 0.03f * s, tint(Cheek.WithAlpha(0.8f)));
    }
    renderer.FillCircle(p(-0.1f, 0.095f), 0.018f * s, tint(UIStyle::AccentDark));

    // The ball of yarn, rolling to and fro in front of the paw.
    const float roll = std::sin(t * 2.2f);
    const Vector2 ball = p(0.27f + roll * 0.04f, -0.28f);
    const float r = 0.15f * s;
    renderer.FillCircle(ball, r + line, tint(UIStyle::Ink));
    renderer.FillCircle(ball, r, tint(UIStyle::Accent));
    // Wraps of yarn: parallel chords across the ball, turning as it rolls.
    const float spin = 0.6f - roll * 1.4f;
    const Vector2 along{std::cos(spin), std::sin(spin)};
    const Vector2 across{-along.y, along.x};
    for (const float offset : {-0.5f, 0.f, 0.5f}) {
        // Half the chord at this distance from the centre, shortened to 0.86 so the ends stay off
        // the rim: 0.86 r for the middle wrap, about 0.74 r for the outer two.
        const float half = std::sqrt(1.f - offset * offset) * r * 0.86f;
        const Vector2 mid{ball.x + across.x * offset * r, ball.y + across.y * offset * r};
        renderer.DrawLine({mid.x - along.x * half, mid.y - along.y * half}, {mid.x + along.x * half, mid.y + along.y * half},
                          0.018f * s, tint(UIStyle::AccentDark));
    }
    // A loose thread from the ball to the paw.
    std::vector<Vector2> thread{{ball.x - r * 0.6f, ball.y + r * 0.7f}, p(0.08f, -0.12f + roll * 0.01f), p(0.05f, -0.2f)};
    Engine::StrokeStyle threadStyle;
    threadStyle.width = 0.014f * s;
    renderer.DrawPolyline(thread, threadStyle, tint(UIStyle::AccentDark));
    // The paw resting on the thread.
    renderer.FillCircle(p(0.06f, -0.36f), 0.065f * s + line * 0.8f, tint(UIStyle::Ink));
    renderer.FillCircle(p(0.06f, -0.36f), 0.065f * s, tint(CatWool));
}

}  // namespace Woolvane
