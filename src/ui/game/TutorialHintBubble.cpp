/*
 * Draws the bubble behind a tutorial hint, a sewn wool label with a tail pointing up. The body is
 * the rectangle's box on the screen, and the tail stands above it, outside the rectangle. Shadow,
 * ink and wool are laid over one another in that order, with a stitch line last.
 */
#include "ui/game/TutorialHintBubble.h"

#include <algorithm>
#include <array>

#include "engine/Renderer.h"
#include "engine/ui/RectLayout.h"
#include "ui/game/TutorialPalette.h"

namespace Woolvane {

void TutorialHintBubble::Awake() {
    Graphic::Awake();
    SetRaycastTarget(false);
}

void TutorialHintBubble::Draw(Engine::Renderer& renderer) const {
    const Engine::RectLayout* rt = GetRectLayout();
    const float alpha = DrawColor().a;
    if (!rt || alpha <= 0.f) return;
    const Engine::Affine2D toScreen = rt->LocalToScreen(CanvasCamera());
    const Engine::Rect local = rt->GetRect();
    // Pixels per canvas unit; the fixed sizes below are multiplied by it.
    const float k = std::abs(toScreen.d);
    const Engine::Rect box = rt->ScreenBox(CanvasCamera());
    auto tint = [alpha](Engine::Color c) { return c.WithAlpha(c.a * alpha); };
    const float outline = 3.f * k;
    // Never more than half the height: at a factor of 1, a box 30 high gets 15 and not 22, and its
    // ends become half circles.
    const float radius = std::min(box.height * 0.5f, 22.f * k);

    // The tail: a triangle from the top edge up to the spot.
    const Engine::Vector2 tip = toScreen.Apply({local.x + local.width * TailX, local.YMax() + TailHeight});
    const float half = 12.f * k;
    // The base lies 2 pixels inside the top edge, so that no seam opens between tail and body.
    const std::array<Engine::Vector2, 3> tail{{{tip.x - half, box.YMax() - 2.f}, {tip.x, tip.y}, {tip.x + half, box.YMax() - 2.f}}};
    // Wider by the outline on each side and higher at the tip by one and a half outlines, as a
    // sharp point needs more to show an even rim.
    const std::array<Engine::Vector2, 3> tailOutline{
        {{tip.x - half - outline, box.YMax() - 2.f}, {tip.x, tip.y + outline * 1.5f}, {tip.x + half + outline, box.YMax() - 2.f}}};

    renderer.FillRoundedRect({box.x + 4.f * k, box.y - 4.f * k, box.width, box.height}, radius, tint(TutorialPalette::Shadow));
    renderer.FillPolygon(tailOutline, tint(TutorialPalette::Ink));
    renderer.FillRoundedRect({box.x - outline, box.y - outline, box.width + 2 * outline, box.height + 2 * outline},
                             radius + outline, tint(TutorialPalette::Ink));
    renderer.FillRoundedRect(box, radius, tint(TutorialPalette::Wool));
    // The wool tail comes after the body's ink, so it covers the outline across its base and the
    // two read as one piece.
    renderer.FillPolygon(tail, tint(TutorialPalette::Wool));
    // A coral stitch line round the inside, like a sewn label.
    renderer.StrokeRoundedRect({box.x + 6.f * k, box.y + 6.f * k, box.width - 12.f * k, box.height - 12.f * k},
                               std::max(radius - 6.f * k, 0.f), 2.f * k, tint(TutorialPalette::Accent.WithAlpha(0.7f)));
}

}  // namespace Woolvane
