/*
 * Paints the figure behind the thread layers from a FigureShape, strictly from back to front:
 * shadow and stand, torso, neck, head, face, headwear. The helpers take their sizes as fractions
 * of the head radius, so the face and headwear scale with the head. The canvas has no depth of its
 * own here, so the order of calls decides what covers what. The bear look is split in two for that
 * reason, with ears before the head and snout after it. FigureShape::Bounds repeats some of the
 * headwear's proportions and must change together with them.
 */
#include "gameplay/render/ManikinBodyRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Transform.h"
#include "kit/KnitCanvas.h"

namespace Woolvane {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

namespace {

const Color Ink{0.22f, 0.18f, 0.24f, 1.f};
const Color Blush{0.98f, 0.56f, 0.6f, 0.45f};
const Color Wood{0.8f, 0.62f, 0.45f, 1.f};

// Returns segments + 1 points, both ends included, so segments must be above zero. Angles run
// counter-clockwise from +x in degrees: 0 to 180 in 16 segments gives 17 points 11.25 degrees
// apart.
std::vector<Vector2> Arc(Vector2 c, Vector2 radii, float fromDeg, float toDeg, int segments) {
    std::vector<Vector2> points;
    for (int i = 0; i <= segments; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(segments)) *
                  Engine::Mathf::Deg2Rad;
        points.push_back({c.x + std::cos(a) * radii.x, c.y + std::sin(a) * radii.y});
    }
    return points;
}

void DrawFace(KnitCanvas& canvas, Vector2 c, float r) {
    for (float side : {-1.f, 1.f}) {
        canvas.FillEllipse({c.x + side * r * 0.38f, c.y - r * 0.02f}, {r * 0.085f, r * 0.12f}, Ink);
        // The glint sits at 0.35 r against the eye's 0.38 r, so it leans towards the middle of the
        // face on both sides.
        canvas.FillCircle({c.x + side * r * 0.35f, c.y + r * 0.04f}, r * 0.03f, Color::White());
        canvas.FillEllipse({c.x + side * r * 0.58f, c.y - r * 0.3f}, {r * 0.17f, r * 0.11f}, Blush);
    }
    // The arc passes through 270 degrees, the lowest point of its ellipse, which makes the mouth
    // curve upwards at its ends.
    canvas.Stroke(Arc({c.x, c.y - r * 0.16f}, {r * 0.2f, r * 0.16f}, 205.f, 335.f, 8), r * 0.05f, Ink);
}

void DrawPompom(KnitCanvas& canvas, Vector2 c, float r, Color color) {
    Color shade = KnitCanvas::Shade(color, 0.82f);
    for (int i = 0; i < 10; ++i) {
        float a = static_cast<float>(i) / 10.f * 2.f * Engine::Mathf::Pi;
        canvas.FillCircle({c.x + std::cos(a) * r * 0.62f, c.y + std::sin(a) * r * 0.62f - r * 0.06f}, r * 0.45f,
                          shade);
    }
    // The second ring is turned by 0.3 radians, close to half of the 36 degree step, so its
    // lighter tufts fall nearly between the darker ones, which still show at the rim.
    for (int i = 0; i < 10; ++i) {
        float a = static_cast<float>(i) / 10.f * 2.f * Engine::Mathf::Pi + 0.3f;
        canvas.FillCircle({c.x + std::cos(a) * r * 0.55f, c.y + std::sin(a) * r * 0.55f}, r * 0.42f, color);
    }
    canvas.FillCircle({c.x - r * 0.25f, c.y + r * 0.3f}, r * 0.25f, KnitCanvas::Tint(color, 0.5f));
}

void DrawCap(KnitCanvas& canvas, const FigureShape& s) {
    Vector2 c = s.headCenter;
    float r = s.headRadius;
    Color cap = s.accent;
    // The dome with ribs, then the folded cuff, then the pompom.
    std::vector<Vector2> dome = Arc({c.x, c.y + r * 0.2f}, {r * 1.06f, r * 0.98f}, 0.f, 180.f, 16);
    canvas.FillPolygon(dome, cap);
    for (int i = -3; i <= 3; ++i) {
        // Dividing by 3.5 keeps the outer ribs at 6/7 of the half width. At a full 1 the square
        // root below would be zero and the rib would have no height.
        float x = static_cast<float>(i) / 3.5f;
        std::vector<Vector2> rib;
        for (int k = 0; k <= 6; ++k) {
            float t = static_cast<float>(k) / 6.f;
            float y = c.y + r * 0.2f + t * r * 0.95f * std::sqrt(std::max(0.f, 1.f - x * x));
            // The ribs draw together as they rise: at t = 1 a quarter of the sideways offset is
            // left.
            rib.push_back({c.x + x * r * 1.02f * (1.f - t * 0.75f), y});
        }
        canvas.Stroke(rib, r * 0.05f, KnitCanvas::Shade(cap, 0.85f));
    }
    // The cuff spans 0.05 r to 0.42 r above the head's centre and so hides the dome's flat base
    // and the rib ends, both at 0.2 r.
    KnitBand cuff;
    cuff.bottomY = c.y + r * 0.05f;
    cuff.topY = c.y + r * 0.42f;
    cuff.bottomHalfWidth = r * 1.14f;
    cuff.topHalfWidth = r * 1.1f;
    cuff.cornerRadius = r * 0.15f;
    canvas.FillPolygon(cuff.Outline(), KnitCanvas::Shade(cap, 0.92f));
    for (float x = -r * 0.98f; x <= r * 0.99f; x += r * 0.2f) {
        canvas.FillEllipse({c.x + x, (cuff.bottomY + cuff.topY) * 0.5f}, {r * 0.07f, r * 0.15f},
                           KnitCanvas::Tint(cap, 0.25f));
    }
    DrawPompom(canvas, {c.x, c.y + r * 1.28f}, r * 0.34f, KnitCanvas::Tint(cap, 0.15f));
}

// Call before the head is painted: the ear centres lie about 1.02 r from the head's centre, so the
// head must cover their inner part.
void DrawBear(KnitCanvas& canvas, const FigureShape& s) {
    Vector2 c = s.headCenter;
    float r = s.headRadius;
    for (float side : {-1.f, 1.f}) {
        Vector2 ear{c.x + side * r * 0.72f, c.y + r * 0.72f};
        canvas.FillCircle(ear, r * 0.34f, KnitCanvas::Shade(s.accent, 0.85f));
        canvas.FillCircle(ear, r * 0.3f, s.accent);
        canvas.FillCircle(ear, r * 0.16f, Color(0.97f, 0.7f, 0.7f, 1.f));
    }
}

// Call after the head and before the face, so that the snout lies on the head and the mouth is
// drawn over the snout.
void DrawBearSnout(KnitCanvas& canvas, const FigureShape& s) {
    Vector2 c = s.headCenter;
    float r = s.headRadius;
    canvas.FillEllipse({c.x, c.y - r * 0.33f}, {r * 0.34f, r * 0.24f}, KnitCanvas::Tint(s.felt, 0.4f));
    canvas.FillEllipse({c.x, c.y - r * 0.26f}, {r * 0.11f, r * 0.08f}, Ink);
}

void DrawHat(KnitCanvas& canvas, const FigureShape& s) {
    Vector2 c = s.headCenter;
    float r = s.headRadius;
    Color hat = s.accent;
    canvas.FillEllipse({c.x, c.y + r * 0.5f}, {r * 1.42f, r * 0.26f}, KnitCanvas::Shade(hat, 0.85f));
    KnitBand crown;
    crown.bottomY = c.y + r * 0.5f;
    crown.topY = c.y + r * 1.3f;
    crown.bottomHalfWidth = r * 0.8f;
    crown.topHalfWidth = r * 0.66f;
    crown.cornerRadius = r * 0.25f;
    canvas.FillPolygon(crown.Outline(), hat);
    // The ribbon starts as a copy of the crown to share its base line, and is made slightly wider
    // there (0.81 r against 0.8 r) so that it wraps over the crown's sides.
    KnitBand ribbon = crown;
    ribbon.topY = crown.bottomY + r * 0.22f;
    ribbon.bottomHalfWidth = r * 0.81f;
    ribbon.topHalfWidth = r * 0.77f;
    ribbon.cornerRadius = 0.f;
    canvas.FillPolygon(ribbon.Outline(), Color(0.42f, 0.36f, 0.46f, 1.f));
    // The front of the brim comes last, as it has to cover the base of the crown and ribbon.
    canvas.FillEllipse({c.x, c.y + r * 0.52f}, {r * 1.3f, r * 0.17f}, hat);
}

void DrawBow(KnitCanvas& canvas, const FigureShape& s) {
    Vector2 c{s.headCenter.x + s.headRadius * 0.55f, s.headCenter.y + s.headRadius * 0.8f};
    float r = s.headRadius;
    Color bow = s.accent;
    // Multiplying offset and tilt by side mirrors the two loops. They overlap at the centre, where
    // the knot painted afterwards hides the join.
    for (float side : {-1.f, 1.f}) {
        canvas.FillEllipse({c.x + side * r * 0.24f, c.y}, {r * 0.26f, r * 0.16f}, KnitCanvas::Shade(bow, 0.85f),
                           side * 20.f);
        canvas.FillEllipse({c.x + side * r * 0.22f, c.y + r * 0.02f}, {r * 0.21f, r * 0.12f}, bow, side * 20.f);
    }
    canvas.FillCircle(c, r * 0.1f, KnitCanvas::Shade(bow, 0.78f));
}

}  // namespace

Engine::Rect FigureShape::Bounds() const {
    float top = headCenter.y + headRadius;
    // 1.62 is the pompom's centre at 1.28 r plus its radius of 0.34 r; for the bear, 1.06 is the
    // ear's 0.72 r plus 0.34 r. The bow stays below the top of the head and needs no case.
    if (headwear == FigureHeadwear::Cap) top = headCenter.y + headRadius * 1.62f;
    if (headwear == FigureHeadwear::Hat) top = headCenter.y + headRadius * 1.32f;
    if (headwear == FigureHeadwear::Bear) top = headCenter.y + headRadius * 1.06f;
    float bottom = standY - 0.09f;
    float half = std::max({standHalfWidth, torso.bottomHalfWidth, torso.topHalfWidth});
    return {-half, bottom, half * 2.f, top - bottom};
}

void ManikinBodyRenderer::Draw(const Engine::DrawContext& context) {
    KnitCanvas canvas(context, GetTransform());
    if (!canvas.IsVisible()) return;
    const FigureShape& s = _shape;

    // Shadow and stand.
    canvas.FillEllipse({0.f, s.standY - 0.06f}, {s.standHalfWidth * 1.08f, 0.07f}, Color(0.f, 0.f, 0.f, 0.16f));
    canvas.FillEllipse({0.f, s.standY - 0.02f}, {s.standHalfWidth, 0.075f}, KnitCanvas::Shade(Wood, 0.78f));
    canvas.FillEllipse({0.f, s.standY + 0.005f}, {s.standHalfWidth * 0.97f, 0.06f}, Wood);
    canvas.FillEllipse({-s.standHalfWidth * 0.35f, s.standY + 0.02f}, {s.standHalfWidth * 0.3f, 0.018f},
                       KnitCanvas::Tint(Wood, 0.35f));

    // Torso: shows as the seams between the thread layers.
    canvas.FillPolygon(s.torso.Outline(), KnitCanvas::Shade(s.felt, 0.8f));

    // Neck and head.
    float neckBottom = s.torso.topY - 0.02f;
    float neckTop = s.headCenter.y - s.headRadius * 0.7f;
    std::vector<Vector2> neck = {{-s.neckHalfWidth, neckBottom}, {s.neckHalfWidth, neckBottom},
                                 {s.neckHalfWidth * 0.85f, neckTop}, {-s.neckHalfWidth * 0.85f, neckTop}};
    canvas.FillPolygon(neck, KnitCanvas::Shade(s.felt, 0.88f));
    if (s.headwear == FigureHeadwear::Bear) DrawBear(canvas, s);
    // This darker disc is 0.04 r larger and set 0.04 r lower, so its top meets the head's top and
    // a rim shows mainly under the chin.
    canvas.FillCircle({s.headCenter.x, s.headCenter.y - s.headRadius * 0.04f}, s.headRadius * 1.04f,
                      KnitCanvas::Shade(s.felt, 0.82f));
    canvas.FillCircle(s.headCenter, s.headRadius, s.felt);
    canvas.FillEllipse({s.headCenter.x - s.headRadius * 0.35f, s.headCenter.y + s.headRadius * 0.4f},
                       {s.headRadius * 0.28f, s.headRadius * 0.18f}, Color::White().WithAlpha(0.35f), 30.f);
    if (s.headwear == FigureHeadwear::Bear) DrawBearSnout(canvas, s);
    DrawFace(canvas, s.headCenter, s.headRadius);
    if (s.headwear == FigureHeadwear::Cap) DrawCap(canvas, s);
    if (s.headwear == FigureHeadwear::Hat) DrawHat(canvas, s);
    if (s.headwear == FigureHeadwear::Bow) DrawBow(canvas, s);
}

std::optional<Engine::Rect> ManikinBodyRenderer::WorldBounds() const {
    Engine::Rect local = _shape.Bounds();
    const Engine::Transform& tr = GetTransform();
    Vector3 a = tr.TransformPoint({local.x, local.y, 0});
    Vector3 b = tr.TransformPoint({local.XMax(), local.YMax(), 0});
    return Engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void ManikinBodyRenderer::DumpFields(nlohmann::json& fields) const {
    // The starting value also serves a headwear value that matches no case.
    const char* headwear = "None";
    switch (_shape.headwear) {
        case FigureHeadwear::None: headwear = "None"; break;
        case FigureHeadwear::Cap: headwear = "Cap"; break;
        case FigureHeadwear::Bear: headwear = "Bear"; break;
        case FigureHeadwear::Hat: headwear = "Hat"; break;
        case FigureHeadwear::Bow: headwear = "Bow"; break;
    }
    fields["headwear"] = headwear;
}

}  // namespace Woolvane
