/*
 * Paints the needle as overlapping strokes in the object's local space, with the tip at the
 * origin, so placing the object places the tip. Later strokes cover earlier ones, hence the order:
 * shadow, wood, highlight, then the knob at the far end.
 */
#include "meta/metaknit/KnitNeedleRenderer.h"

#include "engine/Transform.h"
#include "kit/KnitCanvas.h"

namespace Woolvane {

using Engine::Color;
using Engine::Vector2;

void KnitNeedleRenderer::Draw(const Engine::DrawContext& context) {
    KnitCanvas canvas(context, GetTransform());
    if (!canvas.IsVisible()) return;
    const Color wood{0.80f, 0.60f, 0.38f, 1.f};
    const Vector2 tip{0.f, 0.f};
    const Vector2 end{0.20f, 0.42f};
    canvas.Line(tip + Vector2(0.006f, -0.008f), end + Vector2(0.006f, -0.008f), 0.03f, Color(0.f, 0.f, 0.f, 0.18f));
    canvas.Line(tip, end, 0.026f, wood);
    canvas.Line(tip + Vector2(-0.004f, 0.004f), end + Vector2(-0.004f, 0.004f), 0.008f, KnitCanvas::Tint(wood, 0.45f));
    canvas.FillCircle(end, 0.03f, KnitCanvas::Shade(wood, 0.7f));
    canvas.FillCircle(end + Vector2(-0.008f, 0.008f), 0.012f, KnitCanvas::Tint(wood, 0.5f));
}

}  // namespace Woolvane
