/*
 * Paints one of four pictures from plain shapes, scaled to the shorter side of the graphic's
 * screen box and centred in it. Draw works out that scale once, and its small helpers turn picture
 * coordinates and colours into screen ones for every shape. Later shapes cover earlier ones, so
 * each picture goes from its dark outline to its highlights and the order of calls matters. The
 * chest alone also depends on the opened amount.
 */
#include "meta/keychest/KeyChestGraphic.h"

#include <algorithm>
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

const Color Wood{0.66f, 0.40f, 0.24f, 1.f};
const Color WoodDark{0.50f, 0.28f, 0.17f, 1.f};
const Color WoodInside{0.30f, 0.16f, 0.12f, 1.f};
const Color Brass{0.98f, 0.78f, 0.33f, 1.f};
const Color BrassDark{0.85f, 0.60f, 0.20f, 1.f};
const Color Outline{0.23f, 0.20f, 0.30f, 1.f};
const Color Glow{1.f, 0.93f, 0.6f, 1.f};

// A factor below 1 darkens the colour; alpha is left as it is.
Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

void KeyChestGraphic::Draw(Engine::Renderer& renderer) const {
    const Engine::RectLayout* layout = GetRectLayout();
    if (!layout) return;
    const Color tint = DrawColor();
    if (tint.a <= 0.f) return;
    const Rect screen = layout->ScreenBox(CanvasCamera());
    const float s = std::min(screen.width, screen.height);
    if (s < 2.f) return;
    const Vector2 c{screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
    // Picture coordinates have their origin at the centre and y pointing up, and 1 is the shorter
    // side, so the square spans -0.5 to 0.5. On a 200 by 100 box, s is 100 and p(0.3, 0) lies 30
    // to the right of the centre. A box is given by its lower left corner and its size.
    auto p = [&](float x, float y) { return Vector2{c.x + x * s, c.y + y * s}; };
    auto box = [&](float x, float y, float w, float h) { return Rect{c.x + x * s, c.y + y * s, w * s, h * s}; };
    // Every shape takes the graphic's alpha through this helper, so the whole picture fades
    // together. The chest and the coin use nothing else of the graphic's colour.
    auto a = [&](Color color) { return color.WithAlpha(color.a * tint.a); };

    switch (_picture) {
        case KeyChestPicture::Chest: {
            const float open = std::clamp(_opened, 0.f, 1.f);
            // Shadow on the floor.
            renderer.FillEllipse(p(0.f, -0.40f), {0.46f * s, 0.07f * s}, a(Outline.WithAlpha(0.22f)));
            // The body.
            renderer.FillRoundedRect(box(-0.44f, -0.40f, 0.88f, 0.50f), 0.07f * s, a(Outline));
            renderer.FillRoundedRect(box(-0.41f, -0.37f, 0.82f, 0.44f), 0.05f * s, a(Wood));
            for (const float y : {-0.22f, -0.07f}) renderer.DrawLine(p(-0.39f, y), p(0.39f, y), 0.012f * s, a(WoodDark));
            for (const float x : {-0.30f, 0.30f}) renderer.FillRect(box(x - 0.045f, -0.37f, 0.09f, 0.44f), a(Brass));
            if (open > 0.f) {
                // The chest's inside with its glowing treasure, under the raised lid.
                const float h = 0.18f * open;
                // The opening grows upwards from y 0.07, near the top of the body, and the lid
                // rides on its upper edge. Half open, h is 0.09 and the lid starts at 0.16; fully
                // open they are 0.18 and 0.25. The inside goes first so that the glow and then the
                // lid lie over it.
                renderer.FillRoundedRect(box(-0.41f, 0.07f, 0.82f, h), 0.03f * s, a(WoodInside));
                renderer.FillEllipse(p(0.f, 0.08f + h * 0.5f), {0.34f * s, std::max(h * 0.4f, 0.01f) * s},
                                     a(Glow.WithAlpha(0.85f * open)));
                // The lid, seen from below as it swings up and back.
                const float top = 0.07f + h;
                // The lid flattens as it tilts back, from 0.22 to 0.099 when fully open. That
                // still leaves 0.049 for the inner panel, which is 0.05 lower than its outline; a
                // stronger flattening could turn that height negative.
                const float lidH = 0.22f * (1.f - 0.55f * open);
                renderer.FillRoundedRect(box(-0.46f, top, 0.92f, lidH), 0.08f * s, a(Outline));
                renderer.FillRoundedRect(box(-0.43f, top + 0.025f, 0.86f, lidH - 0.05f), 0.06f * s,
                                         a(Scaled(WoodDark, 0.9f)));
            } else {
                // The closed lid, rounded on top.
                renderer.FillRoundedRect(box(-0.46f, 0.03f, 0.92f, 0.30f), 0.13f * s, a(Outline));
                renderer.FillRoundedRect(box(-0.43f, 0.06f, 0.86f, 0.24f), 0.11f * s, a(Wood));
                renderer.DrawLine(p(-0.40f, 0.21f), p(0.40f, 0.21f), 0.012f * s, a(WoodDark));
                for (const float x : {-0.30f, 0.30f}) renderer.FillRect(box(x - 0.045f, 0.06f, 0.09f, 0.24f), a(Brass));
                renderer.FillRect(box(-0.43f, 0.03f, 0.86f, 0.05f), a(BrassDark));
                // The lock plate with its keyhole.
                renderer.FillRoundedRect(box(-0.09f, -0.10f, 0.18f, 0.20f), 0.04f * s, a(Outline));
                renderer.FillRoundedRect(box(-0.07f, -0.08f, 0.14f, 0.16f), 0.03f * s, a(Brass));
                renderer.FillCircle(p(0.f, 0.02f), 0.025f * s, a(Outline));
                renderer.DrawLine(p(0.f, 0.01f), p(0.f, -0.045f), 0.025f * s, a(Outline));
            }
            break;
        }
        case KeyChestPicture::Key: {
            // Alpha is set to 1 here because the helper multiplies by the graphic's alpha again;
            // otherwise a half transparent key would be drawn at 0.25 instead of 0.5.
            const Color metal = tint.WithAlpha(1.f);
            // Bow, shank and bit, leaning up to the right, with a dark outline.
            const Vector2 bow = p(-0.22f, 0.18f);
            const Vector2 end = p(0.30f, -0.30f);
            // The outline is the same line and disc drawn larger underneath: 0.17 against 0.10
            // leaves a 0.035 rim on each side of the shank, and 0.22 against 0.17 a 0.05 rim round
            // the bow.
            renderer.DrawLine(bow, end, 0.17f * s, a(Outline));
            renderer.FillCircle(bow, 0.22f * s, a(Outline));
            renderer.DrawLine(bow, end, 0.10f * s, a(metal));
            renderer.FillCircle(bow, 0.17f * s, a(metal));
            renderer.FillCircle(bow, 0.07f * s, a(Outline));
            const std::vector<Vector2> tooth1{p(0.16f, -0.18f), p(0.27f, -0.07f), p(0.33f, -0.13f), p(0.22f, -0.24f)};
            const std::vector<Vector2> tooth2{p(0.27f, -0.29f), p(0.36f, -0.20f), p(0.42f, -0.26f), p(0.33f, -0.35f)};
            renderer.FillPolygon(tooth1, a(metal));
            renderer.FillPolygon(tooth2, a(metal));
            renderer.FillCircle(p(-0.28f, 0.25f), 0.04f * s, a(Color::White().WithAlpha(0.6f)));
            break;
        }
        case KeyChestPicture::Coin: {
            renderer.FillCircle(c, 0.46f * s, a(Outline));
            renderer.FillCircle(c, 0.41f * s, a(BrassDark));
            // Raised by 0.02, the bright face leaves a darker edge of 0.08 at the bottom and 0.04
            // at the top, which gives the coin its thickness.
            renderer.FillCircle(p(0.f, 0.02f), 0.35f * s, a(Brass));
            renderer.StrokeCircle(p(0.f, 0.02f), 0.25f * s, 0.045f * s, a(BrassDark));
            renderer.FillCircle(p(-0.14f, 0.17f), 0.06f * s, a(Color::White().WithAlpha(0.55f)));
            break;
        }
        case KeyChestPicture::Yarn: {
            const Color yarn = tint.WithAlpha(1.f);
            renderer.FillCircle(c, 0.46f * s, a(Outline));
            renderer.FillCircle(c, 0.41f * s, a(yarn));
            // Wound strands: the front halves of ellipses turned round the ball's centre.
            Engine::StrokeStyle strand;
            strand.width = 0.035f * s;
            const Color line = Scaled(yarn, 0.72f);
            const float turns[] = {-0.9f, -0.25f, 0.4f, 1.05f, 1.7f};
            const float widths[] = {0.3f, 0.55f, 0.8f, 0.45f, 0.7f};
            for (int k = 0; k < 5; ++k) {
                std::vector<Vector2> arc;
                const float ct = std::cos(turns[k]);
                const float st = std::sin(turns[k]);
                for (int i = 0; i <= 18; ++i) {
                    // The angle runs from -90 to 90 degrees in steps of 10, where the cosine is
                    // not negative, so the arc stays on one side of its axis. For the third strand
                    // (width 0.8) the middle point, i = 9, is x 0.288, y 0 before the turn of 0.4
                    // radians. The radius of 0.36 keeps the strands inside the ball's 0.41.
                    const float t = -1.5707964f + 3.1415927f * static_cast<float>(i) / 18.f;
                    const float x = std::cos(t) * 0.36f * widths[k];
                    const float y = std::sin(t) * 0.36f;
                    arc.push_back(p(x * ct - y * st, x * st + y * ct));
                }
                renderer.DrawPolyline(arc, strand, a(line));
            }
            renderer.FillCircle(p(-0.15f, 0.18f), 0.06f * s, a(Color::White().WithAlpha(0.45f)));
            break;
        }
    }
}

void KeyChestGraphic::DumpFields(nlohmann::json& fields) const {
    Engine::Graphic::DumpFields(fields);
    fields["picture"] = ToString(_picture);
    // This is the value as set, before Draw limits it to 0 to 1.
    if (_picture == KeyChestPicture::Chest) fields["opened"] = _opened;
}

}  // namespace Woolvane
