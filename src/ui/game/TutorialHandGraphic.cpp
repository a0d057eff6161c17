/*
 * Paints the tutorial's hand from rounded boxes, circles, ellipses and lines, laid out in design
 * units round the fingertip. Draw fits these units to the rectangle's width, shrinks them by the
 * press and maps them to the screen through a few small helpers. It then paints from back to
 * front: ripple, shadow, ink, wool and stitches, so moving a step changes what covers what. Press
 * and ripple are plain stored values, limited only while drawing.
 */
#include "ui/game/TutorialHandGraphic.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/Renderer.h"
#include "engine/ui/RectLayout.h"
#include "ui/game/TutorialPalette.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;

// Design units: the fingertip at (0, 0), the hand below it.
struct Shape {
    Rect box;
    float radius;
};
// Boxes are x, y, width and height with y upwards. The finger runs from -78 to 0, and its radius
// of 13 is half its width, which rounds the tip fully at the origin. The palm's top at -54
// overlaps the finger by 24, and the cuff's top at -134 overlaps the palm by 4, so no gaps show.
constexpr Shape Finger{{-13, -78, 26, 78}, 13};
constexpr Shape Palm{{-24, -138, 84, 84}, 30};
constexpr Shape Cuff{{-18, -168, 72, 34}, 9};
constexpr std::array<Vector2, 3> Knuckles{{{16, -58}, {34, -60}, {50, -66}}};
constexpr float KnuckleRadius = 13.f;
constexpr float Outline = 3.f;

}  // namespace

void TutorialHandGraphic::Awake() {
    Graphic::Awake();
    SetRaycastTarget(false);
}

void TutorialHandGraphic::Draw(Engine::Renderer& renderer) const {
    const Engine::RectLayout* rt = GetRectLayout();
    const float alpha = DrawColor().a;
    if (!rt || alpha <= 0.f) return;
    const Engine::Affine2D toScreen = rt->LocalToScreen(CanvasCamera());
    // Pixels per design unit, and the squeeze of a tap towards the fingertip.
    const Rect local = rt->GetRect();
    // A rectangle 96 wide gives 1, one 192 wide gives 2, and a full press takes a tenth off. A
    // width of 0 falls back to 1. All points are multiplied from the origin, so the fingertip
    // stays put while the hand shrinks.
    const float k = (local.width > 0 ? local.width / Width : 1.f) * (1.f - 0.1f * std::clamp(_press, 0.f, 1.f));
    auto point = [&](Vector2 p) { return toScreen.Apply({p.x * k, p.y * k}); };
    // Lengths such as radii and stroke widths get one factor for both directions, so circles stay
    // round.
    auto scale = [&](float v) { return v * k * std::abs(toScreen.d); };
    auto box = [&](Rect r, float grow) {
        // Two opposite corners are mapped and sorted, so the box keeps a positive size even if the
        // mapping flips an axis.
        Vector2 a = point({r.x - grow, r.y - grow});
        Vector2 b = point({r.XMax() + grow, r.YMax() + grow});
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    auto tint = [&](Color c) { return c.WithAlpha(c.a * alpha); };
    auto fillShape = [&](const Shape& s, float grow, Color c) {
        // The radius grows with the box, which keeps the outline equally wide round the corners.
        renderer.FillRoundedRect(box(s.box, grow), scale(s.radius + grow), tint(c));
    };

    // The ring of a tap, under the hand.
    if (_ripple >= 0.f) {
        // As the ripple goes from 0 to 1 the radius grows from 16 to 50, while the stroke thins
        // from 6 to 1 and the colour fades out. Halfway it is 33, 3.5 and an alpha of 0.4.
        const float t = std::min(_ripple, 1.f);
        renderer.StrokeCircle(point({0, 0}), scale(16.f + 34.f * t), scale(5.f * (1.f - t) + 1.f),
                              tint(TutorialPalette::Accent.WithAlpha(0.8f * (1.f - t))));
    }

    // A soft shadow, then the outline (the same shapes a little larger, in ink), then the wool.
    const Vector2 shadow{5.f, -5.f};
    // Moved right and down, and grown like the outline; at the plain size the ink would hide more
    // of it.
    for (const Shape& s : {Finger, Palm, Cuff})
        fillShape({{s.box.x + shadow.x, s.box.y + shadow.y, s.box.width, s.box.height}, s.radius}, Outline,
                  TutorialPalette::Shadow);
    // All the ink goes down before any of the fills, so that the parts merge into one silhouette
    // with no ink lines where they overlap.
    fillShape(Cuff, Outline, TutorialPalette::Ink);
    fillShape(Palm, Outline, TutorialPalette::Ink);
    fillShape(Finger, Outline, TutorialPalette::Ink);
    for (Vector2 knuckle : Knuckles) renderer.FillCircle(point(knuckle), scale(KnuckleRadius + Outline), tint(TutorialPalette::Ink));
    renderer.FillEllipse(point({-24, -98}), {scale(13 + Outline), scale(24 + Outline)}, tint(TutorialPalette::Ink), 28.f);

    fillShape(Cuff, 0, TutorialPalette::Accent);
    // Ribs from x = -10 in steps of 9 while below 50: seven of them, the last at 44.
    for (float x = Cuff.box.x + 8.f; x < Cuff.box.XMax() - 4.f; x += 9.f)
        renderer.DrawLine(point({x, Cuff.box.y + 6.f}), point({x, Cuff.box.YMax() - 6.f}), scale(3.f),
                          tint(TutorialPalette::AccentDark));
    // Filled before the palm, which then covers its inner side.
    renderer.FillEllipse(point({-24, -98}), {scale(13), scale(24)}, tint(TutorialPalette::Wool), 28.f);
    fillShape(Palm, 0, TutorialPalette::Wool);
    for (Vector2 knuckle : Knuckles) renderer.FillCircle(point(knuckle), scale(KnuckleRadius), tint(TutorialPalette::Wool));
    fillShape(Finger, 0, TutorialPalette::Wool);

    // Knit stitches: rows of little vees across the palm and up the finger.
    auto stitch = [&](Vector2 c) {
        const float w = scale(2.2f);
        const Color color = tint(TutorialPalette::Stitch);
        renderer.DrawLine(point({c.x - 4.5f, c.y + 4.f}), point({c.x, c.y - 3.f}), w, color);
        renderer.DrawLine(point({c.x + 4.5f, c.y + 4.f}), point({c.x, c.y - 3.f}), w, color);
    };
    // Four rows, at y -84, -99, -114 and -129, of five stitches each, at x from -6 to 46.
    for (float y = -84.f; y > -130.f; y -= 15.f)
        for (float x = -6.f; x < 54.f; x += 13.f) stitch({x, y});
    // Four more up the middle of the finger, from -18 down to -63.
    for (float y = -18.f; y > -66.f; y -= 15.f) stitch({0.f, y});
}

void TutorialHandGraphic::DumpFields(nlohmann::json& fields) const {
    Graphic::DumpFields(fields);
    fields["press"] = _press;
    fields["ripple"] = _ripple;
}

}  // namespace Woolvane
