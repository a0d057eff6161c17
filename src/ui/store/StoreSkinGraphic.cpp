/*
 * Draws a store skin from plain shapes, with no texture involved. The skin number picks a look
 * from a fixed table, FigureOf for figures and YarnOf for ropes, and Draw paints that look from
 * back to front: shadow, dark outline, fill, then details. Shapes are given in fractions of the
 * short side of the screen box, measured from its centre, so the picture scales with the cell and
 * keeps its proportions. Each colour passes through one helper that applies the dimming and the
 * graphic's own alpha.
 */
#include "ui/store/StoreSkinGraphic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Renderer.h"
#include "engine/ui/RectLayout.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;

constexpr Color Outline{0.23f, 0.20f, 0.30f, 1.f};

Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color Grey(Color c) {
    // Half-way to a cool grey: the skin still reads, but waits.
    const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    // The luminance is lifted a little, most in blue, then mixed half and half with the colour.
    // The red yarn (0.93, 0.42, 0.45) has l = 0.58 and comes out near (0.76, 0.50, 0.53): paler,
    // but still red.
    const Color grey{l * 0.85f + 0.1f, l * 0.85f + 0.1f, l * 0.85f + 0.13f, c.a};
    return {(c.r + grey.r) * 0.5f, (c.g + grey.g) * 0.5f, (c.b + grey.b) * 0.5f, c.a};
}

enum class Headwear { None, Cap, Bow, Hat, Bear };

struct FigureLook {
    Headwear headwear;
    Color body;
    Color band;
};

// The manikin skins by number, in the order of the manikin types.
FigureLook FigureOf(int32_t skin) {
    static const std::array<FigureLook, 12> looks{{
        {Headwear::Cap, {0.93f, 0.55f, 0.5f, 1.f}, {0.98f, 0.88f, 0.72f, 1.f}},
        {Headwear::Bow, {0.9f, 0.62f, 0.72f, 1.f}, {1.f, 0.9f, 0.92f, 1.f}},
        {Headwear::Hat, {0.5f, 0.6f, 0.82f, 1.f}, {0.85f, 0.88f, 0.96f, 1.f}},
        {Headwear::None, {0.52f, 0.74f, 0.6f, 1.f}, {0.93f, 0.9f, 0.78f, 1.f}},
        {Headwear::Bow, {0.66f, 0.8f, 0.62f, 1.f}, {0.95f, 0.8f, 0.5f, 1.f}},
        {Headwear::Bow, {0.58f, 0.55f, 0.78f, 1.f}, {0.95f, 0.78f, 0.86f, 1.f}},
        {Headwear::Cap, {0.96f, 0.74f, 0.4f, 1.f}, {0.6f, 0.78f, 0.9f, 1.f}},
        {Headwear::Hat, {0.8f, 0.6f, 0.46f, 1.f}, {0.96f, 0.86f, 0.7f, 1.f}},
        {Headwear::Bear, {0.72f, 0.54f, 0.4f, 1.f}, {0.9f, 0.78f, 0.62f, 1.f}},
        {Headwear::Bow, {0.94f, 0.5f, 0.6f, 1.f}, {0.98f, 0.86f, 0.6f, 1.f}},
        {Headwear::Hat, {0.42f, 0.66f, 0.7f, 1.f}, {0.96f, 0.72f, 0.56f, 1.f}},
        {Headwear::Bow, {0.84f, 0.7f, 0.9f, 1.f}, {1.f, 0.94f, 0.84f, 1.f}},
    }};
    // Numbers past the table wrap round, so an unknown skin still gets a look: 14 takes entry 2,
    // and -1 takes entry 1.
    return looks[static_cast<size_t>(std::abs(skin) % static_cast<int32_t>(looks.size()))];
}

// The rope skins by number: the yarn's colour.
Color YarnOf(int32_t skin) {
    static const std::array<Color, 9> yarns{{
        {0.93f, 0.42f, 0.45f, 1.f},
        {0.45f, 0.62f, 0.92f, 1.f},
        {0.98f, 0.76f, 0.3f, 1.f},
        {0.44f, 0.74f, 0.5f, 1.f},
        {0.7f, 0.5f, 0.86f, 1.f},
        {0.96f, 0.6f, 0.36f, 1.f},
        {0.36f, 0.76f, 0.78f, 1.f},
        {0.9f, 0.56f, 0.74f, 1.f},
        {0.56f, 0.7f, 0.32f, 1.f},
    }};
    // Wraps like FigureOf, but over 9 entries: skin 10 has the yarn of skin 1.
    return yarns[static_cast<size_t>(std::abs(skin) % static_cast<int32_t>(yarns.size()))];
}

}  // namespace

void StoreSkinGraphic::SetSkin(StoreType type, int32_t skin, Engine::SpritePtr sprite) {
    _type = type;
    _skin = skin;
    _sprite = std::move(sprite);
}

void StoreSkinGraphic::Draw(Engine::Renderer& renderer) const {
    const Engine::RectLayout* layout = GetRectLayout();
    if (!layout) return;
    const Color tint = DrawColor();
    if (tint.a <= 0.f) return;
    const Rect screen = layout->ScreenBox(CanvasCamera());
    const float s = std::min(screen.width, screen.height);
    // Below two pixels nothing would be recognisable, and the shapes are skipped.
    if (s < 2.f) return;
    const Vector2 c{screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
    // p and box turn fractions of s into screen positions, with y growing upwards. Shapes that
    // stay within -0.5 to 0.5 remain inside the box; the tallest headwear reaches 0.49 and the
    // lowest shadow -0.48, so there is little room left for additions.
    auto p = [&](float x, float y) { return Vector2{c.x + x * s, c.y + y * s}; };
    auto box = [&](float x, float y, float w, float h) { return Rect{c.x + x * s, c.y + y * s, w * s, h * s}; };
    const float alpha = tint.a * (_dimmed ? 0.85f : 1.f);
    // Greying comes before the alpha and leaves it alone. Of the tint only the alpha is used: a
    // shadow of 0.2 on a dimmed skin with a full tint ends at 0.2 * 0.85 = 0.17.
    auto a = [&](Color color) {
        if (_dimmed) color = Grey(color);
        return color.WithAlpha(color.a * alpha);
    };

    if (_type == StoreType::Ropes) {
        const Color yarn = YarnOf(_skin);
        renderer.FillEllipse(p(0.f, -0.42f), {0.34f * s, 0.06f * s}, a(Outline.WithAlpha(0.2f)));
        // The outline is a larger disc under the yarn; what shows of it is a ring 0.04 * s wide,
        // about 5 pixels at 128.
        renderer.FillCircle(c, 0.40f * s, a(Outline));
        renderer.FillCircle(c, 0.36f * s, a(yarn));
        // The wound strands, each the front half of an ellipse turned round the centre; the
        // skin number turns the winding so that every rope reads differently.
        Engine::StrokeStyle strand;
        strand.width = 0.03f * s;
        const Color line = Scaled(yarn, 0.72f);
        // The turn repeats after 5 skins and the yarn colour after 9, so two ropes of the same
        // colour, such as 1 and 10, still differ in their winding: 0.35 against 0 radians.
        const float turn = 0.35f * static_cast<float>(_skin % 5);
        const float widths[] = {0.3f, 0.55f, 0.8f, 0.45f, 0.7f};
        for (int k = 0; k < 5; ++k) {
            std::vector<Vector2> arc;
            const float angle = turn - 0.9f + 0.65f * static_cast<float>(k);
            const float ct = std::cos(angle), st = std::sin(angle);
            for (int i = 0; i <= 18; ++i) {
                // t runs from -90 to 90 degrees in 18 steps, so x is never negative and the arc
                // bulges to one side. The ends lie 0.31 from the centre, inside the 0.36 yarn
                // disc; the rotation by angle follows and does not change that distance.
                const float t = -1.5707964f + 3.1415927f * static_cast<float>(i) / 18.f;
                const float x = std::cos(t) * 0.31f * widths[k];
                const float y = std::sin(t) * 0.31f;
                arc.push_back(p(x * ct - y * st, x * st + y * ct));
            }
            renderer.DrawPolyline(arc, strand, a(line));
        }
        // A loose end with a stitch on it: dots, knots or a twist by the skin.
        renderer.DrawLine(p(0.28f, -0.22f), p(0.44f, -0.36f), 0.035f * s, a(yarn));
        renderer.FillCircle(p(0.44f, -0.36f), 0.03f * s, a(line));
        renderer.FillEllipse(p(-0.13f, 0.15f), {0.07f * s, 0.045f * s}, a(Color::White().WithAlpha(0.45f)), -30.f);
        return;
    }

    const FigureLook look = FigureOf(_skin);
    renderer.FillEllipse(p(0.f, -0.43f), {0.3f * s, 0.05f * s}, a(Outline.WithAlpha(0.2f)));
    // The body: a soft bell of three wool bands, outlined.
    const std::array<float, 4> ys{-0.40f, -0.20f, 0.f, 0.16f};
    const std::array<float, 4> halves{0.30f, 0.28f, 0.25f, 0.2f};
    std::vector<Vector2> bell;
    // Up the right side first, then down the left one, so that the eight points follow the edge in
    // order. Any other order would make the polygon cross itself.
    for (size_t i = 0; i < ys.size(); ++i) bell.push_back(p(halves[i], ys[i]));
    // The index is unsigned, so it is tested before it is lowered; a test for i >= 0 would never
    // end the loop.
    for (size_t i = ys.size(); i-- > 0;) bell.push_back(p(-halves[i], ys[i]));
    std::vector<Vector2> outline;
    // The bell grown by 12 percent sideways and 8 percent in height about its own middle, which
    // lies at y = -0.12, half-way between -0.40 and 0.16. Growing it about the cell's centre would
    // push the outline down.
    for (const Vector2& v : bell) outline.push_back({c.x + (v.x - c.x) * 1.12f, c.y + (v.y - c.y + 0.12f * s) * 1.08f - 0.12f * s});
    renderer.FillPolygon(outline, a(Outline));
    renderer.FillPolygon(bell, a(look.body));
    // Three bands lie between the four heights, each as wide as the bell is at its middle. The
    // first has its middle at -0.30 with half width 0.29, and the second takes the contrasting
    // colour.
    for (size_t k = 0; k + 1 < ys.size(); ++k) {
        const float mid = (ys[k] + ys[k + 1]) * 0.5f;
        const float half = (halves[k] + halves[k + 1]) * 0.5f;
        Color row = k == 1 ? look.band : Scaled(look.body, 0.9f);
        renderer.FillRoundedRect(box(-half + 0.02f, mid - 0.035f, 2.f * half - 0.04f, 0.07f), 0.03f * s, a(row));
        // Stitches along the band.
        for (float x = -half + 0.06f; x < half - 0.04f; x += 0.07f)
            renderer.DrawLine(p(x, mid + 0.025f), p(x + 0.025f, mid - 0.02f), 0.012f * s, a(Scaled(row, 0.8f)));
    }
    // The head.
    const Vector2 head = p(0.f, 0.27f);
    // The head reaches down to 0.12 and the bell up to 0.16, so the head must be painted after the
    // body to cover the join.
    renderer.FillCircle(head, 0.15f * s, a(Outline));
    renderer.FillCircle(head, 0.125f * s, a({0.98f, 0.92f, 0.84f, 1.f}));
    renderer.FillCircle(p(-0.045f, 0.28f), 0.016f * s, a(Outline));
    renderer.FillCircle(p(0.045f, 0.28f), 0.016f * s, a(Outline));
    renderer.FillEllipse(p(-0.075f, 0.24f), {0.022f * s, 0.014f * s}, a({0.95f, 0.6f, 0.6f, 0.7f}));
    renderer.FillEllipse(p(0.075f, 0.24f), {0.022f * s, 0.014f * s}, a({0.95f, 0.6f, 0.6f, 0.7f}));
    switch (look.headwear) {
        case Headwear::None: break;
        case Headwear::Cap:
            renderer.FillEllipse(p(0.f, 0.35f), {0.14f * s, 0.09f * s}, a(Outline));
            renderer.FillEllipse(p(0.f, 0.355f), {0.125f * s, 0.075f * s}, a(look.band));
            renderer.FillRoundedRect(box(-0.14f, 0.3f, 0.28f, 0.045f), 0.02f * s, a(look.body));
            renderer.FillCircle(p(0.f, 0.45f), 0.04f * s, a(look.body));
            break;
        case Headwear::Bow:
            renderer.FillEllipse(p(-0.06f, 0.4f), {0.06f * s, 0.04f * s}, a(look.band), 20.f);
            renderer.FillEllipse(p(0.06f, 0.4f), {0.06f * s, 0.04f * s}, a(look.band), -20.f);
            renderer.FillCircle(p(0.f, 0.4f), 0.025f * s, a(Scaled(look.band, 0.8f)));
            break;
        case Headwear::Hat:
            // Brim and crown are both laid down in the outline colour before the crown is filled;
            // the brim keeps that colour.
            renderer.FillRoundedRect(box(-0.17f, 0.33f, 0.34f, 0.04f), 0.02f * s, a(Outline));
            renderer.FillRoundedRect(box(-0.1f, 0.35f, 0.2f, 0.12f), 0.03f * s, a(Outline));
            renderer.FillRoundedRect(box(-0.085f, 0.36f, 0.17f, 0.095f), 0.025f * s, a(look.body));
            renderer.FillRect(box(-0.085f, 0.365f, 0.17f, 0.025f), a(look.band));
            break;
        case Headwear::Bear:
            // The ears sit right on the rim of the head, about 0.15 from its centre, and are
            // painted over it.
            for (const float x : {-0.1f, 0.1f}) {
                renderer.FillCircle(p(x, 0.38f), 0.05f * s, a(Outline));
                renderer.FillCircle(p(x, 0.38f), 0.035f * s, a(look.body));
            }
            break;
    }
}

void StoreSkinGraphic::DumpFields(nlohmann::json& fields) const {
    fields["Type"] = _type == StoreType::Ropes ? "Ropes" : "Items";
    fields["Skin"] = _skin;
    fields["Dimmed"] = _dimmed;
}

}  // namespace Woolvane
