/*
 * Draws a suitcase from filled shapes and lines, scaled to the graphic's box on screen and
 * coloured by its tint. Later shapes cover earlier ones, so the order of the calls in Draw is part
 * of the picture. The _opened value chooses between a closed case with locks and a glowing one
 * with a raised lid.
 */
#include "ui/store/SuitcaseGraphic.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Renderer.h"
#include "engine/ui/RectLayout.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;

// These keep their own colour whatever the tint; only the tint's alpha reaches them, through the
// lambda a in Draw.
constexpr Color Outline{0.23f, 0.20f, 0.30f, 1.f};
constexpr Color Strap{0.55f, 0.36f, 0.24f, 1.f};
constexpr Color Brass{0.98f, 0.78f, 0.32f, 1.f};
constexpr Color Glow{1.f, 0.93f, 0.62f, 1.f};

Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

void SuitcaseGraphic::Draw(Engine::Renderer& renderer) const {
    const Engine::RectLayout* layout = GetRectLayout();
    if (!layout) return;
    const Color tint = DrawColor();
    if (tint.a <= 0.f) return;
    const Rect screen = layout->ScreenBox(CanvasCamera());
    const float s = std::min(screen.width, screen.height);
    if (s < 2.f) return;
    const Vector2 c{screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
    // Shapes are given as fractions of the shorter side, measured from the centre with y upwards,
    // so the case keeps its proportions in any box. At s = 200 a width of 0.88 becomes 176.
    auto p = [&](float x, float y) { return Vector2{c.x + x * s, c.y + y * s}; };
    auto box = [&](float x, float y, float w, float h) { return Rect{c.x + x * s, c.y + y * s, w * s, h * s}; };
    auto a = [&](Color color) { return color.WithAlpha(color.a * tint.a); };
    // Made opaque because a() multiplies by the tint's alpha later; keeping it here would turn 0.5
    // into 0.25.
    const Color body = tint.WithAlpha(1.f);

    renderer.FillEllipse(p(0.f, -0.36f), {0.44f * s, 0.06f * s}, a(Outline.WithAlpha(0.22f)));
    // The handle over the lid.
    renderer.FillRoundedRect(box(-0.14f, 0.2f, 0.28f, 0.14f), 0.06f * s, a(Outline));
    renderer.FillRoundedRect(box(-0.1f, 0.22f, 0.2f, 0.07f), 0.03f * s, a(Scaled(body, 0.5f)));
    // The case.
    renderer.FillRoundedRect(box(-0.44f, -0.36f, 0.88f, 0.6f), 0.09f * s, a(Outline));
    // Inset by 0.03 on each side of the shape before it, which leaves that much outline showing as
    // a border.
    renderer.FillRoundedRect(box(-0.41f, -0.33f, 0.82f, 0.54f), 0.07f * s, a(body));
    renderer.FillRoundedRect(box(-0.41f, -0.33f, 0.82f, 0.1f), 0.05f * s, a(Scaled(body, 0.85f)));
    if (_opened > 0.f) {
        // The open case: its glowing inside, the lid raised over it.
        const float h = 0.22f * _opened;
        renderer.FillRoundedRect(box(-0.38f, 0.02f, 0.76f, 0.17f), 0.04f * s, a(Glow));
        renderer.FillEllipse(p(0.f, 0.12f + h * 0.4f), {0.34f * s, (0.06f + h * 0.6f) * s}, a(Glow.WithAlpha(0.4f * _opened)));
        renderer.FillRoundedRect(box(-0.44f, 0.2f + h, 0.88f, 0.12f), 0.05f * s, a(Outline));
        renderer.FillRoundedRect(box(-0.41f, 0.22f + h, 0.82f, 0.08f), 0.04f * s, a(Scaled(body, 1.08f)));
    } else {
        renderer.DrawLine(p(-0.41f, 0.03f), p(0.41f, 0.03f), 0.018f * s, a(Scaled(body, 0.7f)));
    }
    // The straps and their brass locks.
    for (const float x : {-0.24f, 0.24f}) {
        renderer.FillRect(box(x - 0.05f, -0.33f, 0.1f, 0.54f), a(Strap));
        renderer.DrawLine(p(x - 0.03f, -0.31f), p(x - 0.03f, 0.19f), 0.008f * s, a(Scaled(Strap, 1.3f)));
        // The locks belong to the fully closed case; any opening above 0 hides them while the
        // straps stay.
        if (_opened <= 0.f) {
            renderer.FillRoundedRect(box(x - 0.065f, -0.02f, 0.13f, 0.1f), 0.02f * s, a(Outline));
            renderer.FillRoundedRect(box(x - 0.05f, -0.008f, 0.1f, 0.075f), 0.015f * s, a(Brass));
        }
    }
    renderer.FillEllipse(p(-0.2f, -0.2f), {0.06f * s, 0.025f * s}, a(Color::White().WithAlpha(0.25f)), 10.f);
}

void SuitcaseGraphic::DumpFields(nlohmann::json& fields) const { fields["Opened"] = _opened; }

}  // namespace Woolvane
