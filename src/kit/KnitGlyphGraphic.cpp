/*
 * Draws a small icon from simple shapes, chosen by _glyph. Draw works out two colours, the ink and
 * the accent, and a scale from the component's box on screen; each case then gives its shapes in
 * glyph units round the centre, later shapes painting over earlier ones. The spinner alone moves:
 * LateUpdate watches the clock and asks for a new drawing when the leading dot changes, and Draw
 * reads the same clock to place it.
 */
#include "kit/KnitGlyphGraphic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/ui/RectLayout.h"
#include "kit/KnitPatchGraphic.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;

constexpr int SpinnerDots = 8;
// With 8 dots, 10 steps a second make a full turn in 0.8 s.
constexpr float SpinnerStepsPerSecond = 10.f;

// Points of an arc round the origin, angles in radians, in glyph units.
std::vector<Vector2> Arc(Vector2 centre, float radius, float from, float to, int steps) {
    // Gives steps + 1 points with both ends included, so steps must be above 0. When from is
    // greater than to, the points run clockwise.
    std::vector<Vector2> points;
    for (int i = 0; i <= steps; ++i) {
        const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back({centre.x + std::cos(t) * radius, centre.y + std::sin(t) * radius});
    }
    return points;
}

// An arrowhead at tip pointing along direction (a unit vector), in glyph units.
std::vector<Vector2> ArrowHead(Vector2 tip, Vector2 direction, float length, float halfWidth) {
    const Vector2 back{tip.x - direction.x * length, tip.y - direction.y * length};
    // The direction turned by a right angle. A tip at (-0.44, 0.26) pointing left, with length
    // 0.26 and half width 0.2, gets its back corners at (-0.18, 0.06) and (-0.18, 0.46).
    const Vector2 side{-direction.y * halfWidth, direction.x * halfWidth};
    return {tip, {back.x + side.x, back.y + side.y}, {back.x - side.x, back.y - side.y}};
}

}  // namespace

// Asks for a redraw only when the leading dot moves on, about ten times a second, and not on each
// frame; the other glyphs cost nothing here.
void KnitGlyphGraphic::LateUpdate() {
    if (_glyph != KnitGlyph::Spinner) return;
    const int head = static_cast<int>(Engine::Time::RealtimeSinceStartup() * SpinnerStepsPerSecond) % SpinnerDots;
    if (head == _spinnerHead) return;
    _spinnerHead = head;
    DrawingChanged();
}

void KnitGlyphGraphic::Draw(Engine::Renderer& renderer) const {
    const Engine::RectLayout* layout = GetRectLayout();
    if (!layout) return;
    // The material's keyword switches the glyph to grey; both colours go through the same
    // conversion, so ink and accent change together.
    const bool grey = GetMaterial() && GetMaterial()->IsKeywordEnabled(KnitPatchGraphic::KeywordBlackWhite);
    auto look = [grey](Color c) { return grey ? KnitPatchGraphic::Greyscale(c) : c; };
    const Color ink = look(DrawColor());
    if (ink.a <= 0.f) return;
    // The accent's alpha is multiplied by the ink's, so the whole glyph fades as one: an opaque
    // accent under ink at 0.5 is drawn at 0.5.
    const Color accent = look(_accent).WithAlpha(_accent.a * ink.a);

    const Rect screen = layout->ScreenBox(CanvasCamera());
    // The shorter side is the unit, which keeps the glyph square and centred. In a box of 200 by
    // 100, s is 100 and p(0.5, 0) lies 50 pixels right of the centre.
    const float s = std::min(screen.width, screen.height);
    if (s < 2.f) return;
    const Vector2 c{screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
    auto p = [&](float x, float y) { return Vector2{c.x + x * s, c.y + y * s}; };
    // Here x and y name the corner with the smallest coordinates, not the middle; width and height
    // grow from it.
    auto box = [&](float x, float y, float w, float h) { return Rect{c.x + x * s, c.y + y * s, w * s, h * s}; };
    // Takes its points by value, so the caller's list stays in glyph units.
    auto toScreen = [&](std::vector<Vector2> points) {
        for (Vector2& point : points) point = p(point.x, point.y);
        return points;
    };
    Engine::StrokeStyle stroke;
    stroke.width = 0.13f * s;
    constexpr float Pi = Engine::Mathf::Pi;

    switch (_glyph) {
        case KnitGlyph::Video: {
            // The body ends at x = 0.18 and the lens starts at 0.2, which leaves a thin gap
            // between them.
            renderer.FillRoundedRect(box(-0.46f, -0.3f, 0.64f, 0.6f), 0.12f * s, ink);
            const std::vector<Vector2> lens{p(0.2f, -0.06f), p(0.48f, -0.26f), p(0.48f, 0.26f), p(0.2f, 0.06f)};
            renderer.FillPolygon(lens, ink);
            const std::vector<Vector2> play{p(-0.22f, -0.15f), p(0.0f, 0.f), p(-0.22f, 0.15f)};
            renderer.FillPolygon(play, accent);
            break;
        }
        case KnitGlyph::Padlock: {
            // The shackle stands open, swung up to the right.
            std::vector<Vector2> shackle;
            for (int i = 0; i <= 12; ++i) {
                const float t = Engine::Mathf::Pi * static_cast<float>(i) / 12.f;
                shackle.push_back(p(0.1f + std::cos(t) * 0.22f, 0.12f + std::sin(t) * 0.26f));
            }
            shackle.push_back(p(0.32f, 0.04f));
            Engine::StrokeStyle style;
            style.width = 0.1f * s;
            renderer.DrawPolyline(shackle, style, ink);
            renderer.FillRoundedRect(box(-0.4f, -0.46f, 0.64f, 0.5f), 0.1f * s, ink);
            // The keyhole, a disc with a short slot below, sits at x = -0.08, the middle of the
            // body.
            renderer.FillCircle(p(-0.08f, -0.17f), 0.07f * s, accent);
            renderer.DrawLine(p(-0.08f, -0.2f), p(-0.08f, -0.32f), 0.06f * s, accent);
            break;
        }
        case KnitGlyph::Plus: {
            renderer.DrawLine(p(-0.34f, 0.f), p(0.34f, 0.f), 0.2f * s, ink);
            renderer.DrawLine(p(0.f, -0.34f), p(0.f, 0.34f), 0.2f * s, ink);
            break;
        }
        case KnitGlyph::Spinner: {
            // Computed afresh with LateUpdate's formula, so a redraw for some other reason still
            // shows the right step.
            const int head =
                static_cast<int>(Engine::Time::RealtimeSinceStartup() * SpinnerStepsPerSecond) % SpinnerDots;
            for (int i = 0; i < SpinnerDots; ++i) {
                // How many steps ago the head passed this dot. Adding SpinnerDots keeps the
                // remainder from going negative: head 2 and dot 7 give 3.
                const int age = (head - i + SpinnerDots) % SpinnerDots;
                // Dot 0 stands at the top and the minus sign sends the rest clockwise, so dot 2 is
                // at the right.
                const float t = -2.f * Engine::Mathf::Pi * static_cast<float>(i) / SpinnerDots + Engine::Mathf::Pi * 0.5f;
                // Runs from 1 at the head to 0.125 at the oldest dot, whose radius is then about
                // 0.056 against 0.1 and whose alpha is about 0.34 of the ink's.
                const float fade = 1.f - static_cast<float>(age) / SpinnerDots;
                renderer.FillCircle(p(std::cos(t) * 0.36f, std::sin(t) * 0.36f), (0.05f + 0.05f * fade) * s,
                                    ink.WithAlpha(ink.a * (0.25f + 0.75f * fade)));
            }
            break;
        }
        case KnitGlyph::Undo: {
            // A hook that comes round from the right and points back to the left.
            std::vector<Vector2> hook = Arc({0.02f, -0.04f}, 0.3f, 0.5f * Pi, -0.75f * Pi, 14);
            // The arc was made from its top clockwise to the lower left. Reversed, it ends at the
            // top, where the straight piece to the left joins on; otherwise the line would cut
            // across the hook.
            std::reverse(hook.begin(), hook.end());
            hook.push_back({-0.2f, 0.26f});
            renderer.DrawPolyline(toScreen(hook), stroke, ink);
            // The head's back edge is at x = -0.18, just over the line's end at -0.2, so no gap
            // shows.
            renderer.FillPolygon(toScreen(ArrowHead({-0.44f, 0.26f}, {-1.f, 0.f}, 0.26f, 0.2f)), ink);
            break;
        }
        case KnitGlyph::Skip: {
            const std::vector<Vector2> first{p(-0.44f, -0.28f), p(-0.06f, 0.f), p(-0.44f, 0.28f)};
            // Starts at -0.08, slightly before the first triangle's tip at -0.06, so the two join.
            const std::vector<Vector2> second{p(-0.08f, -0.28f), p(0.3f, 0.f), p(-0.08f, 0.28f)};
            renderer.FillPolygon(first, ink);
            renderer.FillPolygon(second, ink);
            renderer.FillRoundedRect(box(0.31f, -0.28f, 0.12f, 0.56f), 0.04f * s, ink);
            break;
        }
        case KnitGlyph::Restart: {
            // Three quarters of a turn clockwise from the top right; the arrow at its end, on the
            // left, points on round the turn.
            constexpr float Radius = 0.3f;
            // From 0.4 Pi down to -1.1 Pi is 1.5 Pi, or 270 degrees.
            constexpr float End = -1.1f * Pi;
            renderer.DrawPolyline(toScreen(Arc({0.f, 0.f}, Radius, 0.4f * Pi, End, 24)), stroke, ink);
            // The clockwise tangent at the arc's end, here about (0.31, 0.95), so the arrow points
            // up and a little right.
            const Vector2 along{std::sin(End), -std::cos(End)};
            // The tip goes 0.16 past the arc's end; as the head is 0.26 long, its back covers the
            // last 0.1 of the line.
            const Vector2 tip{std::cos(End) * Radius + along.x * 0.16f, std::sin(End) * Radius + along.y * 0.16f};
            renderer.FillPolygon(toScreen(ArrowHead(tip, along, 0.26f, 0.2f)), ink);
            break;
        }
        case KnitGlyph::Store: {
            Engine::StrokeStyle handle;
            handle.width = 0.09f * s;
            renderer.DrawPolyline(toScreen(Arc({0.f, 0.12f}, 0.17f, 0.f, Pi, 12)), handle, ink);
            // Painted after the handle and reaching up to 0.14, so it hides the handle's ends at
            // 0.12.
            renderer.FillRoundedRect(box(-0.36f, -0.42f, 0.72f, 0.56f), 0.1f * s, ink);
            renderer.FillCircle(p(-0.15f, 0.02f), 0.05f * s, accent);
            renderer.FillCircle(p(0.15f, 0.02f), 0.05f * s, accent);
            break;
        }
        case KnitGlyph::Home: {
            const std::vector<Vector2> roof{p(-0.46f, 0.04f), p(0.f, 0.44f), p(0.46f, 0.04f)};
            renderer.FillPolygon(roof, ink);
            // The walls rise to 0.1, above the roof's base at 0.04, so the two shapes overlap
            // without a seam.
            renderer.FillRoundedRect(box(-0.32f, -0.42f, 0.64f, 0.52f), 0.08f * s, ink);
            renderer.FillRoundedRect(box(-0.09f, -0.42f, 0.18f, 0.28f), 0.06f * s, accent);
            break;
        }
        case KnitGlyph::Settings: {
            // A gear: eight rounded teeth round a ring with an accent hub.
            for (int i = 0; i < 8; ++i) {
                const float t = 2.f * Engine::Mathf::Pi * static_cast<float>(i) / 8.f;
                // Each tooth starts inside the disc of radius 0.32 painted next, so only the part
                // from there to 0.4 shows. Butt caps end it at that length.
                renderer.DrawLine(p(std::cos(t) * 0.2f, std::sin(t) * 0.2f), p(std::cos(t) * 0.4f, std::sin(t) * 0.4f),
                                  0.17f * s, ink, Engine::LineCap::Butt);
            }
            renderer.FillCircle(c, 0.32f * s, ink);
            renderer.FillCircle(c, 0.13f * s, accent);
            break;
        }
        case KnitGlyph::Sound: {
            const std::vector<Vector2> cone{p(-0.42f, -0.13f), p(-0.2f, -0.13f), p(0.04f, -0.34f),
                                            p(0.04f, 0.34f), p(-0.2f, 0.13f), p(-0.42f, 0.13f)};
            renderer.FillPolygon(cone, ink);
            Engine::StrokeStyle style;
            style.width = 0.08f * s;
            for (const float r : {0.18f, 0.34f}) {
                std::vector<Vector2> wave;
                for (int i = -4; i <= 4; ++i) {
                    // Nine points from about -50 to +50 degrees, both waves sharing the centre
                    // (0.06, 0).
                    const float t = 0.07f * Engine::Mathf::Pi * static_cast<float>(i);
                    wave.push_back(p(0.06f + std::cos(t) * r, std::sin(t) * r));
                }
                renderer.DrawPolyline(wave, style, ink);
            }
            break;
        }
        case KnitGlyph::Vibration: {
            renderer.FillRoundedRect(box(-0.17f, -0.38f, 0.34f, 0.76f), 0.08f * s, ink);
            renderer.FillRoundedRect(box(-0.11f, -0.26f, 0.22f, 0.5f), 0.03f * s, accent);
            // Both sides get two strokes, the outer one shorter: 0.2 long against 0.36.
            for (const float side : {-1.f, 1.f}) {
                renderer.DrawLine(p(side * 0.29f, -0.18f), p(side * 0.29f, 0.18f), 0.07f * s, ink);
                renderer.DrawLine(p(side * 0.42f, -0.1f), p(side * 0.42f, 0.1f), 0.07f * s, ink);
            }
            break;
        }
        case KnitGlyph::Play: {
            // Reaches further right than left, which puts the triangle's centroid near the middle,
            // at x = -0.04.
            const std::vector<Vector2> play{p(-0.26f, -0.38f), p(0.4f, 0.f), p(-0.26f, 0.38f)};
            renderer.FillPolygon(play, ink);
            break;
        }
        case KnitGlyph::Star: {
            std::vector<Vector2> star;
            for (int i = 0; i < 10; ++i) {
                const float t = Engine::Mathf::Pi * 0.5f + Engine::Mathf::Pi * static_cast<float>(i) / 5.f;
                // Ten points 36 degrees apart, starting at the top: even ones are the tips, odd
                // ones the notches between them. The whole star is lowered by 0.03.
                const float r = (i % 2) ? 0.2f : 0.46f;
                star.push_back(p(std::cos(t) * r, std::sin(t) * r - 0.03f));
            }
            renderer.FillPolygon(star, ink);
            break;
        }
        case KnitGlyph::Close: {
            renderer.DrawLine(p(-0.28f, -0.28f), p(0.28f, 0.28f), 0.17f * s, ink);
            renderer.DrawLine(p(-0.28f, 0.28f), p(0.28f, -0.28f), 0.17f * s, ink);
            break;
        }
        case KnitGlyph::Pause: {
            // The bars run from -0.3 to -0.1 and from 0.1 to 0.3, so the gap is as wide as a bar.
            renderer.FillRoundedRect(box(-0.3f, -0.36f, 0.2f, 0.72f), 0.06f * s, ink);
            renderer.FillRoundedRect(box(0.1f, -0.36f, 0.2f, 0.72f), 0.06f * s, ink);
            break;
        }
        case KnitGlyph::Check: {
            Engine::StrokeStyle style;
            style.width = 0.17f * s;
            // One polyline rather than two lines, so the bend at (-0.1, -0.22) is a single joint.
            renderer.DrawPolyline(toScreen({{-0.32f, 0.02f}, {-0.1f, -0.22f}, {0.34f, 0.26f}}), style, ink);
            break;
        }
        case KnitGlyph::Coin: {
            // A gold coin: the rim, the face, and a star struck in it.
            renderer.FillCircle(p(0.f, 0.f), 0.46f * s, ink);
            // The face is shifted up and left by 0.02, which leaves the rim thicker at the lower
            // right.
            renderer.FillCircle(p(-0.02f, 0.02f), 0.35f * s, accent);
            std::vector<Vector2> star;
            for (int i = 0; i < 10; ++i) {
                const float t = Pi * 0.5f + Pi * static_cast<float>(i) / 5.f;
                const float r = (i % 2) ? 0.1f : 0.22f;
                star.push_back(p(-0.02f + std::cos(t) * r, 0.f + std::sin(t) * r));
            }
            // Struck in the ink over the accent face, so it matches the rim.
            renderer.FillPolygon(star, ink);
            break;
        }
        case KnitGlyph::Yarn: {
            // A ball of yarn, its wound strands slanting across it, and a loose end.
            renderer.FillCircle(p(0.f, 0.04f), 0.4f * s, ink);
            const float strand = 0.06f * s;
            // The strands' ends lie 0.35 to 0.38 from the ball's centre, inside its radius of 0.4.
            renderer.DrawLine(p(-0.3f, -0.14f), p(0.1f, 0.4f), strand, accent);
            renderer.DrawLine(p(-0.16f, -0.28f), p(0.27f, 0.3f), strand, accent);
            renderer.DrawLine(p(0.02f, -0.34f), p(0.37f, 0.12f), strand, accent);
            Engine::StrokeStyle tail;
            tail.width = 0.07f * s;
            // Begins just inside the ball's edge so the loose end looks attached, and runs down to
            // the bottom of the glyph's square.
            renderer.DrawPolyline(toScreen({{0.28f, -0.24f}, {0.4f, -0.38f}, {0.3f, -0.46f}, {0.46f, -0.5f}}), tail, ink);
            break;
        }
        case KnitGlyph::Manikin: {
            // A dress form: the neck knob, the torso, the pole and its foot.
            renderer.FillRoundedRect(box(-0.07f, 0.3f, 0.14f, 0.14f), 0.05f * s, ink);
            // Eight points from the top left, clockwise: shoulders, chest at 0.3, waist at 0.2,
            // hips at 0.28, then back up the other side.
            const std::vector<Vector2> torso{p(-0.26f, 0.32f), p(0.26f, 0.32f), p(0.3f, 0.14f), p(0.2f, -0.02f),
                                             p(0.28f, -0.2f),  p(-0.28f, -0.2f), p(-0.2f, -0.02f), p(-0.3f, 0.14f)};
            renderer.FillPolygon(torso, ink);
            renderer.DrawLine(p(-0.16f, 0.12f), p(0.16f, 0.12f), 0.04f * s, accent);
            renderer.DrawLine(p(0.f, -0.2f), p(0.f, -0.42f), 0.08f * s, ink);
            // The foot's top is at -0.4 and the pole ends at -0.42, so they overlap.
            renderer.FillRoundedRect(box(-0.2f, -0.48f, 0.4f, 0.08f), 0.04f * s, ink);
            break;
        }
        case KnitGlyph::Signal: {
            // A network's fan: a dot and three arcs over it; the accent strikes it through.
            renderer.FillCircle(p(0.f, -0.3f), 0.08f * s, ink);
            Engine::StrokeStyle style;
            style.width = 0.08f * s;
            for (const float r : {0.22f, 0.4f, 0.58f}) {
                std::vector<Vector2> arc;
                for (int i = -4; i <= 4; ++i) {
                    // Each arc spans 45 degrees to either side of straight up; the arcs share one
                    // centre, close to the dot's.
                    const float t = Pi * 0.5f + 0.0625f * Pi * static_cast<float>(i);
                    arc.push_back(p(std::cos(t) * r, -0.32f + std::sin(t) * r));
                }
                renderer.DrawPolyline(arc, style, ink);
            }
            // Painted last so that it crosses the dot and the arcs.
            renderer.DrawLine(p(-0.34f, 0.3f), p(0.34f, -0.38f), 0.1f * s, accent);
            break;
        }
        case KnitGlyph::Globe: {
            // A globe: its rim, a meridian and two parallels.
            Engine::StrokeStyle style;
            style.width = 0.07f * s;
            auto ellipse = [&](float rx, float ry) {
                std::vector<Vector2> ring;
                // The 25th point falls on the first, which closes the ring without setting the
                // style's closed flag.
                for (int i = 0; i <= 24; ++i) {
                    const float t = 2.f * Pi * static_cast<float>(i) / 24.f;
                    ring.push_back(p(std::cos(t) * rx, std::sin(t) * ry));
                }
                renderer.DrawPolyline(ring, style, ink);
            };
            ellipse(0.42f, 0.42f);
            ellipse(0.17f, 0.42f);
            renderer.DrawLine(p(-0.42f, 0.f), p(0.42f, 0.f), 0.07f * s, ink);
            // At this height the rim is about 0.36 from the middle, so the line ends at 0.35,
            // within the rim's stroke.
            renderer.DrawLine(p(-0.35f, 0.22f), p(0.35f, 0.22f), 0.06f * s, ink);
            renderer.DrawLine(p(-0.35f, -0.22f), p(0.35f, -0.22f), 0.06f * s, ink);
            break;
        }
    }
}

void KnitGlyphGraphic::DumpFields(nlohmann::json& fields) const {
    // The base class writes its fields first; the glyph is then added by name, not by number.
    Graphic::DumpFields(fields);
    fields["glyph"] = ToString(_glyph);
}

}  // namespace Woolvane
