/*
 * Converts local shapes to screen pixels and passes them to the renderer. The constructor measures
 * once how long the local axes are on screen and how far they are turned; the drawing methods use
 * those figures for widths, radii and angles, while Point sends each position through the full
 * transform. Stitch builds its small pictures from these methods, painting back to front.
 */
#include "kit/KnitCanvas.h"

#include <cmath>

#include "engine/Transform.h"

namespace Woolvane {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

KnitCanvas::KnitCanvas(const Engine::DrawContext& context, const Engine::Transform& transform)
    : _renderer(context.GetRenderer()), _toWorld(transform.LocalToWorldMatrix()), _context(context) {
    // The origin and the tips of both unit axes are projected, and the distances between them are
    // the pixels per unit. The context is kept by reference, so the canvas must not outlive it.
    Vector3 origin = _context.ToScreen(_toWorld.MultiplyPoint({0, 0, 0}));
    Vector2 ax = _context.ToScreen(_toWorld.MultiplyPoint({1, 0, 0})) - origin.XY();
    Vector2 ay = _context.ToScreen(_toWorld.MultiplyPoint({0, 1, 0})) - origin.XY();
    _pixelsPerUnitX = ax.Magnitude();
    _pixelsPerUnitY = ay.Magnitude();
    _angle = std::atan2(ax.y, ax.x) * Engine::Mathf::Rad2Deg;
}

Vector2 KnitCanvas::Point(Vector2 local) const {
    return _context.ToScreen(_toWorld.MultiplyPoint({local.x, local.y, 0.f}));
}

void KnitCanvas::FillPolygon(std::span<const Vector2> local, Color color) {
    if (local.size() < 3 || color.a <= 0.f) return;
    // One buffer serves both fills and strokes; clearing it keeps its memory for the next shape.
    _scratch.clear();
    for (Vector2 p : local) _scratch.push_back(Point(p));
    _renderer.FillPolygon(_scratch, color);
}

void KnitCanvas::Stroke(std::span<const Vector2> local, float localWidth, Color color, bool closed) {
    if (local.size() < 2 || color.a <= 0.f) return;
    _scratch.clear();
    for (Vector2 p : local) _scratch.push_back(Point(p));
    Engine::StrokeStyle style;
    // Thin lines never fall below 0.75 pixels: a width of 0.01 at 50 pixels a unit would be 0.5
    // and is drawn at 0.75.
    style.width = std::max(0.75f, LengthX(localWidth));
    style.closed = closed;
    _renderer.DrawPolyline(_scratch, style, color);
}

void KnitCanvas::FillEllipse(Vector2 center, Vector2 radii, Color color, float rotationDegrees) {
    if (color.a <= 0.f) return;
    // The radii are scaled each by its own axis, and the object's own turn is added to the
    // ellipse's.
    _renderer.FillEllipse(Point(center), {LengthX(radii.x), LengthY(radii.y)}, color, rotationDegrees + _angle);
}

void KnitCanvas::StrokeEllipse(Vector2 center, Vector2 radii, float localWidth, Color color, float rotationDegrees) {
    if (color.a <= 0.f) return;
    _renderer.StrokeEllipse(Point(center), {LengthX(radii.x), LengthY(radii.y)}, std::max(0.75f, LengthX(localWidth)),
                            color, rotationDegrees + _angle);
}

void KnitCanvas::FillCircle(Vector2 center, float radius, Color color) {
    if (color.a <= 0.f) return;
    // Drawn as an ellipse because x and y may have different scales on screen.
    _renderer.FillEllipse(Point(center), {LengthX(radius), LengthY(radius)}, color, _angle);
}

void KnitCanvas::Line(Vector2 a, Vector2 b, float localWidth, Color color) {
    if (color.a <= 0.f) return;
    _renderer.DrawLine(Point(a), Point(b), std::max(0.75f, LengthX(localWidth)), color);
}

// Clamped so that a factor above 1 cannot push a channel past full; alpha is left as it was.
Color KnitCanvas::Shade(Color c, float factor) {
    return {Engine::Mathf::Clamp01(c.r * factor), Engine::Mathf::Clamp01(c.g * factor),
            Engine::Mathf::Clamp01(c.b * factor), c.a};
}

Color KnitCanvas::Tint(Color c, float towardsWhite) {
    Color t = Color::Lerp(c, Color::White(), towardsWhite);
    // The blend with white also moves alpha, so the thread's own is put back and a faded thread
    // stays faded.
    t.a = c.a;
    return t;
}

// Most styles lay a darker, slightly lower copy first, then the thread, then a small light spot.
// Sizes are fractions of the cell, so the order of the calls matters more than the scale.
void KnitCanvas::Stitch(KnitStitch style, Vector2 c, Vector2 cell, Color thread) {
    const float w = cell.x;
    const float h = cell.y;
    const Color shadow = Shade(thread, 0.62f);
    const Color light = Tint(thread, 0.42f).WithAlpha(thread.a * 0.85f);
    switch (style) {
        case KnitStitch::Knit:
            for (float side : {-1.f, 1.f}) {
                Vector2 loop = c + Vector2(side * w * 0.21f, 0.f);
                // The two loops lean opposite ways, the left one by +26 degrees and the right one
                // by -26, so their tops spread into a V.
                float lean = -side * 26.f;
                FillEllipse(loop + Vector2(0.f, -h * 0.05f), {w * 0.27f, h * 0.55f}, shadow, lean);
                FillEllipse(loop, {w * 0.23f, h * 0.5f}, thread, lean);
                FillEllipse(loop + Vector2(side * w * 0.04f, h * 0.17f), {w * 0.075f, h * 0.2f}, light, lean);
            }
            break;
        case KnitStitch::Rib:
            FillEllipse(c + Vector2(0.f, -h * 0.04f), {w * 0.36f, h * 0.56f}, shadow);
            FillEllipse(c, {w * 0.31f, h * 0.5f}, thread);
            FillEllipse(c + Vector2(-w * 0.1f, h * 0.1f), {w * 0.08f, h * 0.28f}, light);
            break;
        case KnitStitch::Dot: {
            // Taken from the shorter side so the bobble stays round in an oblong cell: 0.08 by 0.1
            // gives a radius of 0.0336.
            float r = std::min(w, h) * 0.42f;
            FillCircle(c + Vector2(0.f, -r * 0.12f), r * 1.08f, shadow);
            FillCircle(c, r, thread);
            FillCircle(c + Vector2(-r * 0.32f, r * 0.34f), r * 0.3f, light);
            break;
        }
        case KnitStitch::Twist:
            for (float side : {-1.f, 1.f}) {
                Vector2 strand = c + Vector2(side * w * 0.16f, side * h * 0.08f);
                FillEllipse(strand + Vector2(0.f, -h * 0.05f), {w * 0.22f, h * 0.56f}, shadow, 38.f);
                // Both strands lean the same way; the right one is darker so that it reads as a
                // separate strand where they overlap.
                FillEllipse(strand, {w * 0.18f, h * 0.5f}, side < 0 ? thread : Shade(thread, 0.88f), 38.f);
                FillEllipse(strand + Vector2(-w * 0.04f, h * 0.12f), {w * 0.05f, h * 0.22f}, light, 38.f);
            }
            break;
        case KnitStitch::Capsule:
            // The shadow's half width is half the cell, so capsules in neighbouring cells touch at
            // their shadows.
            FillEllipse(c + Vector2(0.f, -h * 0.06f), {w * 0.5f, h * 0.36f}, shadow);
            FillEllipse(c, {w * 0.46f, h * 0.31f}, thread);
            FillEllipse(c + Vector2(-w * 0.12f, h * 0.1f), {w * 0.2f, h * 0.08f}, light);
            break;
        case KnitStitch::Chain:
            // Only rings are stroked, so the middle stays open; the wider shadow ring shows round
            // the thread's ring.
            StrokeEllipse(c + Vector2(0.f, -h * 0.04f), {w * 0.4f, h * 0.36f}, std::min(w, h) * 0.22f, shadow);
            StrokeEllipse(c, {w * 0.38f, h * 0.33f}, std::min(w, h) * 0.17f, thread);
            break;
        case KnitStitch::Button: {
            float r = std::min(w, h) * 0.44f;
            FillCircle(c + Vector2(0.f, -r * 0.1f), r * 1.06f, shadow);
            FillCircle(c, r, thread);
            StrokeEllipse(c, {r * 0.7f, r * 0.7f}, r * 0.12f, Shade(thread, 0.8f));
            // The two holes reuse the shadow colour and must come after the face, which would
            // cover them.
            FillCircle(c + Vector2(-r * 0.25f, 0.f), r * 0.14f, shadow);
            FillCircle(c + Vector2(r * 0.25f, 0.f), r * 0.14f, shadow);
            break;
        }
    }
}

}  // namespace Woolvane
