/*
 * Paints a knitted patch back to front: shadow, rim, body, rows of stitches, a highlight and the
 * running stitch. Draw takes the screen box from the rect layout and scales almost everything from
 * its height, so the look holds at different sizes, with small minimums for thin parts. The
 * helpers above it supply the geometry: Inset nests one outline inside another, HalfWidthAt keeps
 * rows within the rounded ends, and PointsAlong places the seam's dashes. Heights grow upwards
 * throughout.
 */
#include "kit/KnitPatchGraphic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Renderer.h"
#include "engine/ui/RectLayout.h"
#include "kit/KnitCanvas.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;

Rect Inset(const Rect& r, float by) { return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by}; }

// Points round a rounded rectangle, evenly spaced along its edge, starting at the middle of the
// bottom edge.
std::vector<Vector2> PointsAlong(const Rect& r, float radius, float spacing) {
    // A radius above half the shorter side would make a straight part negative, so it is capped
    // there, which gives a pill or a circle.
    radius = std::clamp(radius, 0.f, std::min(r.width, r.height) * 0.5f);
    const float straightX = r.width - 2 * radius;
    const float straightY = r.height - 2 * radius;
    const float arc = Engine::Mathf::Pi * 0.5f * radius;
    const float perimeter = 2 * straightX + 2 * straightY + 4 * arc;
    // Rounding down makes the real gap slightly wider than the spacing asked for, and a small
    // outline still gets eight points.
    const int count = std::max(8, static_cast<int>(perimeter / spacing));
    // Walk the edge anticlockwise: bottom, right, top, left, each straight part and its corner.
    auto at = [&](float s) -> Vector2 {
        const Vector2 corners[] = {{r.XMax() - radius, r.y + radius}, {r.XMax() - radius, r.YMax() - radius},
                                   {r.x + radius, r.YMax() - radius}, {r.x + radius, r.y + radius}};
        const Vector2 directions[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        const float straights[] = {straightX, straightY, straightX, straightY};
        Vector2 start{r.x + radius, r.y};
        // The walk below begins at the left end of the bottom straight, so half that straight is
        // added to start from its middle. For a 100 by 40 box with radius 20 the straight is 60
        // long, and s = 0 becomes 30, which lands at x + 50.
        s = std::fmod(s + straightX * 0.5f, perimeter);
        for (int side = 0; side < 4; ++side) {
            if (s <= straights[side]) return start + directions[side] * s;
            s -= straights[side];
            // Each corner sweeps a quarter turn, the first from -90 to 0 degrees, from pointing
            // down to pointing right. Its end is where the next straight starts.
            const float startAngle = Engine::Mathf::Pi * 0.5f * static_cast<float>(side) - Engine::Mathf::Pi * 0.5f;
            if (s <= arc) {
                const float angle = startAngle + (radius > 0 ? s / radius : 0.f);
                return corners[side] + Vector2{std::cos(angle), std::sin(angle)} * radius;
            }
            s -= arc;
            const float endAngle = startAngle + Engine::Mathf::Pi * 0.5f;
            start = corners[side] + Vector2{std::cos(endAngle), std::sin(endAngle)} * radius;
        }
        // Reached only when rounding leaves a sliver of s after the fourth corner; start is then
        // back at the beginning of the bottom straight.
        return start;
    };
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) points.push_back(at(perimeter * static_cast<float>(i) / static_cast<float>(count)));
    return points;
}

// Half the width of the rounded rectangle at height y (from its bottom), for keeping stitches in.
float HalfWidthAt(const Rect& r, float radius, float y) {
    // Beside a corner the width follows the circle. With width 100, height 40 and radius 20, y =
    // 10 gives dy = 10 and 30 + sqrt(300), about 47.3, while y = 0 gives 30.
    const float half = r.width * 0.5f;
    const float fromEdge = std::min(y, r.height - y);
    if (fromEdge >= radius) return half;
    const float dy = radius - std::max(fromEdge, 0.f);
    return half - radius + std::sqrt(std::max(radius * radius - dy * dy, 0.f));
}

}  // namespace

bool KnitPatchGraphic::IsBlackWhite() const { return GetMaterial() && GetMaterial()->IsKeywordEnabled(KeywordBlackWhite); }

Color KnitPatchGraphic::Greyscale(Color color) {
    // The weights add up to 1, so white stays white and greys keep their value; pure green becomes
    // 0.59.
    const float grey = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
    return {grey, grey, grey, color.a};
}

void KnitPatchGraphic::Draw(Engine::Renderer& renderer) const {
    const Engine::RectLayout* layout = GetRectLayout();
    if (!layout) return;
    Color yarn = DrawColor();
    if (yarn.a <= 0.f) return;
    const bool grey = IsBlackWhite();
    auto look = [grey](Color c) { return grey ? Greyscale(c) : c; };
    // Greyed before the rim and stitch shades are derived, so these start from the grey as well.
    yarn = look(yarn);

    const Rect box = layout->ScreenBox(CanvasCamera());
    if (box.width < 2.f || box.height < 2.f) return;
    const float h = box.height;
    // The shorter side counts, so a patch taller than it is wide is not rounded past a half
    // circle.
    const float radius = std::min(box.width, h) * std::clamp(_roundness, 0.f, 0.5f);

    // Shadow, rim and body.
    const float rim = std::max(1.5f, h * _rimShare);
    const Rect shadow{box.x + rim * 0.3f, box.y - rim * 1.08f, box.width, box.height};
    renderer.FillRoundedRect(shadow, radius, Color(0.12f, 0.1f, 0.16f, 0.28f * yarn.a));
    renderer.FillRoundedRect(box, radius, KnitCanvas::Shade(yarn, 0.68f));
    const Rect body = Inset(box, rim);
    // Taking the rim off the radius keeps both outlines' corners on the same centres, so the rim
    // stays equally wide round the bends.
    const float bodyRadius = std::max(0.f, radius - rim);
    renderer.FillRoundedRect(body, bodyRadius, yarn);

    // Rows of knit stitches: two leaning loops a stitch, every other row shifted by half a stitch.
    const int rows = std::max(1, _rows);
    const float rowHeight = body.height / static_cast<float>(rows);
    const float stitchWidth = rowHeight * 0.9f;
    const float loop = std::max(1.f, rowHeight * 0.2f);
    const Color light = KnitCanvas::Tint(yarn, 0.22f).WithAlpha(0.55f * yarn.a);
    const Color dark = KnitCanvas::Shade(yarn, 0.8f).WithAlpha(0.7f * yarn.a);
    for (int row = 0; row < rows; ++row) {
        const float y = (static_cast<float>(row) + 0.5f) * rowHeight;
        // The margin of 0.55 stitch leaves room for the arms, which lean out to both sides of the
        // stitch's centre.
        const float half = HalfWidthAt(body, bodyRadius, y) - stitchWidth * 0.55f;
        const float shift = (row % 2) ? stitchWidth * 0.5f : 0.f;
        const float cx = body.x + body.width * 0.5f;
        const int n = static_cast<int>((half * 2.f) / stitchWidth);
        for (int i = 0; i <= n; ++i) {
            const float x = cx - half + shift + stitchWidth * static_cast<float>(i);
            // A shifted row can run past its right limit, and that last stitch is dropped. In a
            // 200 by 100 patch with default settings, the second row has half = 81.4 and n = 8,
            // but stitch 8 would sit 85 right of the centre.
            if (x > cx + half + 0.1f) break;
            const float top = body.y + y + rowHeight * 0.3f;
            const float bottom = body.y + y - rowHeight * 0.3f;
            // The two arms meet at the bottom in a V. The dark strands go first so that the
            // thinner light ones lie on top of them.
            renderer.DrawLine({x - stitchWidth * 0.26f, top}, {x, bottom}, loop, dark);
            renderer.DrawLine({x + stitchWidth * 0.26f, top}, {x, bottom}, loop, dark);
            renderer.DrawLine({x - stitchWidth * 0.22f, top + loop * 0.2f}, {x - loop * 0.2f, bottom + loop * 0.6f},
                              loop * 0.45f, light);
            renderer.DrawLine({x + stitchWidth * 0.3f, top + loop * 0.2f}, {x + loop * 0.6f, bottom + loop * 0.6f},
                              loop * 0.45f, light);
        }
    }

    // Light on the upper half.
    const Rect upper{body.x + body.width * 0.08f, body.y + body.height * 0.52f, body.width * 0.84f, body.height * 0.4f};
    renderer.FillRoundedRect(upper, std::min(bodyRadius, upper.height * 0.5f), Color(1.f, 1.f, 1.f, 0.14f * yarn.a));

    // The running stitch that sews the patch on, sized as on a patch of three rows at most: a tall card
    // keeps the fine seam of a button rather than wide faint dashes.
    const float stitch = rows <= 3 ? h : h * 3.f / static_cast<float>(rows);
    const Rect seam = Inset(body, std::max(1.5f, stitch * 0.07f));
    const float seamRadius = std::max(0.f, bodyRadius - stitch * 0.07f);
    const float dash = std::max(2.f, stitch * 0.075f);
    // Points lie one dash length apart, so joining every second pair leaves gaps as long as the
    // dashes.
    const std::vector<Vector2> points = PointsAlong(seam, seamRadius, dash);
    const Color thread = look(Color(1.f, 0.97f, 0.9f, 0.9f * yarn.a));
    const float width = std::max(1.f, stitch * 0.035f);
    for (size_t i = 0; i + 1 < points.size(); i += 2) renderer.DrawLine(points[i], points[i + 1], width, thread);
}

void KnitPatchGraphic::DumpFields(nlohmann::json& fields) const {
    Graphic::DumpFields(fields);
    fields["blackWhite"] = IsBlackWhite();
}

}  // namespace Woolvane
