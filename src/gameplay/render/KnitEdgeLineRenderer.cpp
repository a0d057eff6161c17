/*
 * Strokes the band's closed outline as a solid line or as evenly spaced dots, chosen by the
 * shader's name at draw time; without a material or a visible canvas nothing is drawn.
 */
#include "gameplay/render/KnitEdgeLineRenderer.h"

#include <cmath>

#include "kit/KnitCanvas.h"

namespace Woolvane {

using Engine::Vector2;

bool KnitEdgeLineRenderer::IsDottedLook() const {
    const auto& m = SharedMaterial();
    return m && m->Shader().find("Dotted") != std::string::npos;
}

void KnitEdgeLineRenderer::Draw(const Engine::DrawContext& context) {
    const auto& material = SharedMaterial();
    if (!material) return;
    KnitCanvas canvas(context, GetTransform());
    if (!canvas.IsVisible()) return;
    Engine::Color color = material->GetColor("_Color");
    std::vector<Vector2> outline = _band.Outline();
    if (!IsDottedLook()) {
        canvas.Stroke(outline, 0.018f, color, true);
        return;
    }
    // Dots at even spacing along the closed outline.
    const float spacing = 0.045f;
    float carry = 0.f;
    for (size_t i = 0; i < outline.size(); ++i) {
        Vector2 a = outline[i];
        Vector2 b = outline[(i + 1) % outline.size()];
        float length = Vector2::Distance(a, b);
        float d = carry;
        while (d < length) {
            canvas.FillCircle(Vector2::Lerp(a, b, d / length), 0.011f, color);
            d += spacing;
        }
        // The overshoot is the first dot's place on the next edge. On an edge of 0.1, dots fall at
        // 0, 0.045 and 0.09, and 0.035 is carried over.
        carry = d - length;
    }
}

}  // namespace Woolvane
