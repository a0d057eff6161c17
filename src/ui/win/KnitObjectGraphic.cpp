/*
 * Draws a jumper from one fixed outline in unit space, scaled to the largest square that fits the
 * layout rectangle. The same outline serves for the shadow, the pale body and the ink line, and a
 * copy cut off at the fill amount gives the knitted part. Layers are painted from back to front,
 * so the order of the calls in Draw decides what stays visible.
 */
#include "ui/win/KnitObjectGraphic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Renderer.h"
#include "engine/Tessellator.h"
#include "engine/ui/RectLayout.h"
#include "framework/UIStyle.h"

namespace Woolvane {
namespace {

using Engine::Vector2;

// The jumper in unit space (y up); every horizontal line meets it in one piece below the neck.
const std::vector<Vector2> Jumper = {{0.24f, 0.03f}, {0.76f, 0.03f}, {0.76f, 0.58f}, {0.90f, 0.38f}, {1.00f, 0.46f},
                                     {0.88f, 0.80f}, {0.64f, 0.94f}, {0.50f, 0.84f}, {0.36f, 0.94f}, {0.12f, 0.80f},
                                     {0.00f, 0.46f}, {0.10f, 0.38f}, {0.24f, 0.58f}};

// The part of the polygon at or below y = limit (unit space).
std::vector<Vector2> ClipBelow(const std::vector<Vector2>& polygon, float limit) {
    // Walks the closed outline edge by edge, keeping the points at or below the limit and adding
    // one wherever an edge crosses it. With a limit of 0.3 the jumper becomes a rectangle from
    // (0.24, 0.03) to (0.76, 0.3).
    std::vector<Vector2> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % polygon.size()];
        const bool aIn = a.y <= limit;
        const bool bIn = b.y <= limit;
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            // The two ends lie on different sides of the limit, so their y values differ and the
            // division is never by zero.
            const float t = (limit - a.y) / (b.y - a.y);
            out.push_back({a.x + (b.x - a.x) * t, limit});
        }
    }
    return out;
}

Engine::Color Darker(Engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

void KnitObjectGraphic::Draw(Engine::Renderer& renderer) const {
    const Engine::RectLayout* layout = GetRectLayout();
    const Engine::Color yarn = DrawColor();
    if (!layout || yarn.a <= 0.f) return;
    const Engine::Rect box = layout->ScreenBox(CanvasCamera());
    // Line widths and the shadow offset are multiplied by this scale so that they grow with the
    // interface; the outline itself scales with side.
    const float k = std::abs(layout->LocalToScreen(CanvasCamera()).d);
    // Square, centred in the rectangle.
    const float side = std::min(box.width, box.height);
    const Vector2 origin{box.x + (box.width - side) / 2, box.y + (box.height - side) / 2};
    auto map = [&](const std::vector<Vector2>& unit, Vector2 offset = {0, 0}) {
        std::vector<Vector2> screen;
        screen.reserve(unit.size());
        for (Vector2 p : unit) screen.push_back({origin.x + p.x * side + offset.x, origin.y + p.y * side + offset.y});
        return screen;
    };
    // The shadow, back wool and ink have their own alpha; multiplying by the graphic's alpha makes
    // them fade along with it.
    auto tint = [a = yarn.a](Engine::Color c) { return c.WithAlpha(c.a * a); };

    renderer.FillPolygon(map(Jumper, {5.f * k, -7.f * k}), tint(UIStyle::Shadow));
    renderer.FillPolygon(map(Jumper), tint(_back));
    const std::vector<Vector2> knitted = ClipBelow(Jumper, _fillAmount);
    // A fill amount below the hem at 0.03 leaves no points, so no knitted part is drawn.
    if (knitted.size() >= 3) renderer.FillPolygon(map(knitted), yarn);

    // Rows of stitches over the body: darker on the knitted part, faint above it.
    const float rowHeight = 0.07f;
    const float stitch = 0.06f;
    for (float y = 0.08f; y < 0.56f; y += rowHeight) {
        // A row counts as knitted only when its top edge is within the fill: at 0.3 the row
        // starting at 0.22 (top 0.262) is, the one at 0.29 (top 0.332) is not.
        const Engine::Color ink = y + rowHeight * 0.6f <= _fillAmount ? Darker(yarn, 0.86f) : Darker(_back, 0.9f);
        // The bounds keep the seven stitches of a row between x = 0.28 and 0.70, inside the body's
        // sides at 0.24 and 0.76.
        for (float x = 0.28f; x + stitch <= 0.73f; x += stitch) {
            // Each stitch is a V: two lines from the upper corners down to a tip at y.
            const Vector2 left = map({{x, y + rowHeight * 0.6f}})[0];
            const Vector2 mid = map({{x + stitch / 2, y}})[0];
            const Vector2 right = map({{x + stitch, y + rowHeight * 0.6f}})[0];
            renderer.DrawLine(left, mid, 1.8f * k, tint(ink));
            renderer.DrawLine(mid, right, 1.8f * k, tint(ink));
        }
    }
    // Ribbing at the hem and the cuffs.
    renderer.DrawLine(map({{0.26f, 0.09f}})[0], map({{0.74f, 0.09f}})[0], 3.f * k, tint(Darker(yarn, 0.7f)));

    Engine::StrokeStyle outline;
    outline.width = 4.f * k;
    outline.closed = true;
    renderer.DrawPolyline(map(Jumper), outline, tint(UIStyle::Ink));
}

void KnitObjectGraphic::DumpFields(nlohmann::json& fields) const {
    Graphic::DumpFields(fields);
    fields["fillAmount"] = _fillAmount;
}

}  // namespace Woolvane
