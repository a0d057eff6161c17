/*
 * Paints the glow as three enlarged copies of the torso and head, from the widest and faintest to
 * the narrowest and strongest.
 */
#include "gameplay/render/OutlineGlowRenderer.h"

#include "kit/KnitCanvas.h"

namespace Woolvane {

void OutlineGlowRenderer::Draw(const Engine::DrawContext& context) {
    KnitCanvas canvas(context, GetTransform());
    if (!canvas.IsVisible()) return;
    const float rings[] = {0.07f, 0.045f, 0.022f};
    const float alphas[] = {0.18f, 0.3f, 0.55f};
    for (int i = 0; i < 3; ++i) {
        float g = rings[i];
        // Copied afresh from the shape for each ring, so the growths 0.07, 0.045 and 0.022 do not
        // add up.
        KnitBand torso = _shape.torso;
        torso.bottomY -= g;
        torso.topY += g;
        torso.bottomHalfWidth += g;
        torso.topHalfWidth += g;
        torso.cornerRadius += g;
        Engine::Color c = _color.WithAlpha(alphas[i]);
        canvas.FillPolygon(torso.Outline(), c);
        canvas.FillCircle(_shape.headCenter, _shape.headRadius + g, c);
    }
}

}  // namespace Woolvane
