/*
 * Draws a band as three stacked polygons: a darkened full outline, a smaller face in the
 * material's own colour and a translucent white highlight.
 */
#include "gameplay/render/PlainSegmentRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "kit/KnitCanvas.h"

namespace Woolvane {

void PlainSegmentRenderer::Draw(const Engine::DrawContext& context) {
    const auto& material = SharedMaterial();
    if (!material) return;
    KnitCanvas canvas(context, GetTransform());
    if (!canvas.IsVisible()) return;
    Engine::Color color = material->GetColor("_Color");
    canvas.FillPolygon(_band.Outline(), KnitCanvas::Shade(color, 0.72f));
    KnitBand face = _band;
    // Only the bottom and the sides move in, so the darker polygon shows there as a rim while the
    // top edge stays shared.
    face.bottomY += _band.Height() * 0.12f;
    face.bottomHalfWidth -= 0.01f;
    face.topHalfWidth -= 0.01f;
    canvas.FillPolygon(face.Outline(), color);
    float mid = (face.bottomY + face.topY) * 0.5f;
    float hw = face.HalfWidthAt(mid);
    // The highlight sits left of centre: a half width of 0.5 gives x from -0.4 to 0.1.
    canvas.FillPolygon(face.SliceOutline(mid, face.topY - face.Height() * 0.15f, -hw * 0.8f, hw * 0.2f),
                       Engine::Color::White().WithAlpha(0.18f));
}

std::optional<Engine::Rect> PlainSegmentRenderer::WorldBounds() const {
    // A negative bulge counts as 0, so the box is never narrower than the wider end.
    float hw = std::max(_band.bottomHalfWidth, _band.topHalfWidth) + std::max(0.f, _band.bulge);
    const Engine::Transform& tr = GetTransform();
    Engine::Vector3 a = tr.TransformPoint({-hw, _band.bottomY, 0});
    Engine::Vector3 b = tr.TransformPoint({hw, _band.topY, 0});
    return Engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

}  // namespace Woolvane
