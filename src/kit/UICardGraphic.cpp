/*
 * Paints the card back to front as four rounded shapes, all measured from the rectangle's screen
 * box and one canvas-to-screen scale, each faded by the graphic's own alpha.
 */
#include "kit/UICardGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"
#include "engine/ui/RectLayout.h"
#include "framework/UIStyle.h"

namespace Woolvane {

void UICardGraphic::Draw(Engine::Renderer& renderer) const {
    const Engine::RectLayout* layout = GetRectLayout();
    const Engine::Color body = DrawColor();
    if (!layout || body.a <= 0.f) return;
    const float k = std::abs(layout->LocalToScreen(CanvasCamera()).d);
    const Engine::Rect box = layout->ScreenBox(CanvasCamera());
    auto tint = [a = body.a](Engine::Color c) { return c.WithAlpha(c.a * a); };
    const float outline = 4.f * k;
    // The cap keeps the corners within half the height: at k = 2 a box 100 high gets 50, not 34 *
    // 2 = 68.
    const float radius = std::min(box.height * 0.5f, _radius * k);
    renderer.FillRoundedRect({box.x + 6.f * k, box.y - 8.f * k, box.width, box.height}, radius, tint(UIStyle::Shadow));
    // The radius grows by the same amount as the box, so the outline stays equally wide round the
    // corners.
    renderer.FillRoundedRect({box.x - outline, box.y - outline, box.width + 2 * outline, box.height + 2 * outline},
                             radius + outline, tint(UIStyle::Ink));
    renderer.FillRoundedRect(box, radius, body);
    const float inset = 10.f * k;
    renderer.StrokeRoundedRect({box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset},
                               std::max(radius - inset, 0.f), 2.f * k, tint(UIStyle::Accent.WithAlpha(0.7f)));
}

}  // namespace Woolvane
