/*
 * Draws a piece in layers: the pale pattern, the fabric below the cut, the stitches row by row,
 * then the edges. The cut height comes from the material in world units and is brought into local
 * space, where the outline lives. ClipBelow shapes the fabric, while SpanAt tells how wide a row
 * is at a given height. A KnittingDraw2D among the children lets the row in progress fill up only
 * as far as the needle.
 */
#include "meta/metaknit/KnitSegmentRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "kit/KnitCanvas.h"
#include "meta/metaknit/KnitMeshFilter.h"
#include "meta/metaknit/KnittingDraw2D.h"

namespace Woolvane {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

// Walks the edges once, keeping points at or below y and adding one where an edge crosses it. The
// square (0,0), (2,0), (2,2), (0,2) cut at 1 gives (0,0), (2,0), (2,1), (0,1), in the same
// winding.
std::vector<Vector2> KnitSegmentRenderer::ClipBelow(const std::vector<Vector2>& polygon, float y) {
    std::vector<Vector2> out;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 p = polygon[i];
        const Vector2 q = polygon[(i + 1) % n];
        const bool pIn = p.y <= y;
        const bool qIn = q.y <= y;
        if (pIn) out.push_back(p);
        if (pIn != qIn) {
            // The ends lie on different sides of y, so the divisor is not zero.
            const float t = (y - p.y) / (q.y - p.y);
            out.push_back({p.x + (q.x - p.x) * t, y});
        }
    }
    return out;
}

// Gives the outermost crossings only, so a notch in a concave outline counts as part of the span.
// On false, left and right hold the extreme start values and must not be used.
bool KnitSegmentRenderer::SpanAt(const std::vector<Vector2>& polygon, float y, float& left, float& right) {
    left = std::numeric_limits<float>::max();
    right = std::numeric_limits<float>::lowest();
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 p = polygon[i];
        const Vector2 q = polygon[(i + 1) % n];
        // A point exactly at y counts as below. This skips level edges, which would divide by
        // zero, and means a height equal to the outline's top finds no span.
        if ((p.y > y) == (q.y > y)) continue;
        const float x = p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return left <= right;
}

namespace {

// Dashes along a closed outline, a dash and a gap of that length.
void DashedOutline(KnitCanvas& canvas, const std::vector<Vector2>& outline, float dash, float width, Color color) {
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 p = outline[i];
        const Vector2 q = outline[(i + 1) % n];
        const float length = Vector2::Distance(p, q);
        // The pattern restarts at each corner. An edge of length 1 with dash 0.3 gets 0 to 0.3 and
        // 0.6 to 0.9. A zero-length edge never enters the loop, so nothing divides by zero; dash
        // must be positive for s to advance.
        for (float s = 0.f; s < length; s += dash * 2.f) {
            const float e = std::min(length, s + dash);
            canvas.Line(p + (q - p) * (s / length), p + (q - p) * (e / length), width, color);
        }
    }
}

}  // namespace

void KnitSegmentRenderer::Draw(const Engine::DrawContext& context) {
    Engine::GameObject* object = GetGameObject();
    auto* filter = object ? object->GetComponent<KnitMeshFilter>() : nullptr;
    const auto& material = SharedMaterial();
    if (!filter || !material || filter->Mesh().outline.size() < 3) return;
    KnitCanvas canvas(context, GetTransform());
    if (!canvas.IsVisible()) return;

    const std::vector<Vector2>& outline = filter->Mesh().outline;
    Engine::Material& own = GetMaterial();
    const Color thread = own.GetColor("_Color", material->GetColor("_Color"));
    // Without a set height the cut lies far below, and only the pattern is drawn.
    const float cutWorld = own.GetFloat("_Height", -1e6f);
    const float cut = GetTransform().InverseTransformPoint({0.f, cutWorld, 0.f}).y;
    const float working = own.GetFloat("_Width", 1.f);
    const float row = _rowHeight;

    float bottom = outline.front().y, top = outline.front().y;
    for (Vector2 p : outline) {
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }

    // What is left to knit: the pattern's pale shape and its dashed edge.
    canvas.FillPolygon(outline, KnitCanvas::Tint(thread, 0.72f).WithAlpha(0.38f));
    DashedOutline(canvas, outline, row * 0.7f, row * 0.12f, KnitCanvas::Shade(thread, 0.8f).WithAlpha(0.55f));
    if (cut <= bottom) return;

    // The knitted fabric under the loops.
    const std::vector<Vector2> done = ClipBelow(outline, cut);
    canvas.FillPolygon(done, KnitCanvas::Shade(thread, 0.72f));

    // The row the needle is working, when the cut stands inside it.
    auto* drawing = object->GetComponentInChildren<KnittingDraw2D>();
    float needleX = 0.f;
    bool needleLeftToRight = true;
    float workingRowTop = -1e6f;
    // Two points are the least that give the row a direction. Otherwise workingRowTop keeps a
    // value no ordinary row comes near.
    if (drawing && drawing->IsPlaying() && !drawing->IsReady() && drawing->Row().size() > 1) {
        const Engine::Transform& tr = GetTransform();
        needleX = tr.InverseTransformPoint(drawing->GetTransform().Position()).x;
        needleLeftToRight = drawing->Row().front().x < drawing->Row().back().x;
        workingRowTop = tr.InverseTransformPoint(drawing->Row().front()).y;
    }

    const float cell = row * 1.05f;
    // The tolerance of 2% of a row keeps rounding from starting an extra row when the cut sits on
    // a row's border.
    for (float y0 = bottom; y0 < cut - row * 0.02f && y0 < top; y0 += row) {
        const float y1 = y0 + row;
        const bool isWorking = std::fabs(y1 - workingRowTop) < row * 0.5f;
        // With rows of 0.1 from 0 and a cut at 0.25, two rows are complete; the third, whose top
        // is 0.3, appears only if it is the one being worked.
        if (y1 > cut + row * 0.02f && !isWorking) break;
        // Keeps the middle of a top row that overshoots the piece inside the outline, where SpanAt
        // can still find a width.
        const float yc = std::min(y0 + row * 0.5f, top - row * 0.2f);
        float left = 0.f, right = 0.f;
        if (!SpanAt(outline, yc, left, right)) continue;
        const int count = std::max(1, static_cast<int>(std::lround((right - left) / cell)));
        // Stretches the stitches to fill the span exactly: a width of 1 with rows of 0.1 gives 9.5
        // cells, rounded to 10 stitches of 0.1. The minimum of one keeps the divisor above zero.
        const float width = (right - left) / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            const float x = left + width * (static_cast<float>(i) + 0.5f);
            // Leaves out stitches whose centre the needle has yet to pass in its direction of
            // travel.
            if (isWorking && (needleLeftToRight ? x > needleX : x < needleX)) continue;
            // Slightly taller than the row, so neighbouring rows overlap without gaps.
            canvas.Stitch(KnitStitch::Knit, {x, yc}, {width, row * 1.1f}, thread);
        }
    }

    // Darker yarn along the sides of the fabric; the working edge in light yarn.
    canvas.Stroke(done, row * 0.14f, KnitCanvas::Shade(thread, 0.55f), true);
    // Once the cut reaches the top, the piece has no working edge.
    if (working > 0.f && cut < top) {
        float left = 0.f, right = 0.f;
        if (SpanAt(outline, cut, left, right))
            canvas.Line({left, cut}, {right, cut}, row * 0.16f * working, KnitCanvas::Tint(thread, 0.45f));
    }
}

std::optional<Engine::Rect> KnitSegmentRenderer::WorldBounds() const {
    Engine::GameObject* object = GetGameObject();
    auto* filter = object ? object->GetComponent<KnitMeshFilter>() : nullptr;
    if (!filter || filter->Mesh().outline.empty()) return std::nullopt;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vector2 p : filter->Mesh().outline) {
        // Each point is transformed before the extremes are taken, so the box also fits a turned
        // or mirrored piece.
        const Vector3 w = GetTransform().TransformPoint({p.x, p.y, 0.f});
        x0 = std::min(x0, w.x);
        y0 = std::min(y0, w.y);
        x1 = std::max(x1, w.x);
        y1 = std::max(y1, w.y);
    }
    return Engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

void KnitSegmentRenderer::DumpFields(nlohmann::json& fields) const {
    auto* self = const_cast<KnitSegmentRenderer*>(this);
    fields["Height"] = self->GetMaterial().GetFloat("_Height");
    fields["Width"] = self->GetMaterial().GetFloat("_Width", 1.f);
}

}  // namespace Woolvane
