/*
 * Draws a single stitch centred on its object, with a darker ellipse behind it, and reports the
 * stitch's cell as its world bounds.
 */
#include "gameplay/render/KnotElementRenderer.h"

#include "engine/Transform.h"

namespace Woolvane {

void KnotElementRenderer::Draw(const Engine::DrawContext& context) {
    const auto& material = SharedMaterial();
    if (!material) return;
    KnitCanvas canvas(context, GetTransform());
    if (!canvas.IsVisible()) return;
    // Painted before the stitch, so the darker yarn shows only where the loops leave it uncovered.
    canvas.FillEllipse({0.f, 0.f}, _cell * 0.55f, KnitCanvas::Shade(material->GetColor("_Color"), 0.7f));
    canvas.Stitch(_stitch, {0.f, 0.f}, _cell, material->GetColor("_Color"));
}

std::optional<Engine::Rect> KnotElementRenderer::WorldBounds() const {
    Engine::Vector3 c = GetTransform().Position();
    Engine::Vector3 s = GetTransform().LossyScale();
    // The rectangle is centred on the object's position, hence half the scaled cell is taken off
    // both coordinates.
    return Engine::Rect{c.x - _cell.x * 0.5f * s.x, c.y - _cell.y * 0.5f * s.y, _cell.x * s.x, _cell.y * s.y};
}

}  // namespace Woolvane
