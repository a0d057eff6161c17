/*
 * Paints the felt under a thread layer in one of three looks, picked by the shader's name. Draw
 * leaves early for the bare look, then lays the flat band, a slightly darker recess, and rows of
 * marks that are hatching when locked and bumps otherwise. The padlock comes last, so it lies over
 * the hatching. Its bounds depend on the band alone, so a bare shell still reports its area.
 */
#include "gameplay/render/KnitShellRenderer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Transform.h"
#include "kit/KnitCanvas.h"

namespace Woolvane {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

bool KnitShellRenderer::IsLockedLook() const {
    const auto& m = SharedMaterial();
    return m && m->Shader().find("Locked") != std::string::npos;
}

bool KnitShellRenderer::IsBareLook() const {
    const auto& m = SharedMaterial();
    return m && m->Shader().find("Bare") != std::string::npos;
}

void KnitShellRenderer::Draw(const Engine::DrawContext& context) {
    const auto& material = SharedMaterial();
    // An empty slot has no shell of its own: the manikin's bare form shows there.
    if (!material || IsBareLook()) return;
    KnitCanvas canvas(context, GetTransform());
    if (!canvas.IsVisible()) return;
    Color color = material->GetColor("_Color");
    canvas.FillPolygon(_band.Outline(), color);

    // A recess a little inside the edge, and rows of purl bumps.
    KnitBand inner = _band;
    // The inset is at most 18% of the height, so a thin band keeps at least 64% of its height in
    // the recess: a height of 0.1 gives 0.018, while 0.3 would give 0.054 and is held to 0.035.
    float inset = std::min(0.035f, _band.Height() * 0.18f);
    inner.bottomY += inset;
    inner.topY -= inset;
    inner.bottomHalfWidth -= inset;
    inner.topHalfWidth -= inset;
    inner.cornerRadius = std::max(0.f, _band.cornerRadius - inset * 0.5f);
    bool locked = IsLockedLook();
    canvas.FillPolygon(inner.Outline(), KnitCanvas::Shade(color, locked ? 0.86f : 0.95f));

    float rowHeight = _band.RowHeight();
    Color bump = locked ? KnitCanvas::Tint(color, 0.25f).WithAlpha(0.55f) : KnitCanvas::Shade(color, 0.88f);
    for (int r = 0; r < _band.rows; ++r) {
        float y = _band.bottomY + rowHeight * (static_cast<float>(r) + 0.5f);
        float hw = _band.HalfWidthAt(y) - inset * 1.6f;
        float step = _band.stitchWidth;
        // Odd rows start half a stitch later, which staggers the marks between neighbouring rows.
        float offset = (r % 2) ? step * 0.5f : 0.f;
        // Marks stop 0.3 of a step before the limit; the widest reaches 0.26 of a step from its
        // centre, so none crosses the limit on the right.
        for (float x = -hw + step * 0.5f + offset; x < hw - step * 0.3f; x += step) {
            if (locked) {
                canvas.Line({x - step * 0.22f, y - rowHeight * 0.22f}, {x + step * 0.22f, y + rowHeight * 0.22f},
                            0.012f, bump);
            } else {
                canvas.FillEllipse({x, y}, {step * 0.26f, rowHeight * 0.13f}, bump);
            }
        }
    }

    if (locked) {
        // A small padlock in the middle of the slot.
        float cy = (_band.bottomY + _band.topY) * 0.5f;
        float s = std::min(_band.Height() * 0.5f, 0.13f);
        Color lockColor = KnitCanvas::Tint(color, 0.6f);
        std::vector<Vector2> shackle;
        // Nine points trace a half ellipse from right to left. Its ends lie at cy + 0.05 s, below
        // the body's top at cy + 0.08 s, so the body drawn next covers them.
        for (int i = 0; i <= 8; ++i) {
            float a = Engine::Mathf::Pi * static_cast<float>(i) / 8.f;
            shackle.push_back({std::cos(a) * s * 0.32f, cy + s * 0.05f + std::sin(a) * s * 0.38f});
        }
        canvas.Stroke(shackle, s * 0.14f, lockColor);
        std::vector<Vector2> body = {{-s * 0.5f, cy - s * 0.55f}, {s * 0.5f, cy - s * 0.55f},
                                     {s * 0.5f, cy + s * 0.08f}, {-s * 0.5f, cy + s * 0.08f}};
        canvas.FillPolygon(body, lockColor);
        canvas.FillCircle({0.f, cy - s * 0.22f}, s * 0.1f, KnitCanvas::Shade(color, 0.8f));
    }
}

std::optional<Engine::Rect> KnitShellRenderer::WorldBounds() const {
    // The full bulge is added on both sides; a negative one counts as zero, so it cannot make the
    // bounds narrower than the band's ends.
    float hw = std::max(_band.bottomHalfWidth, _band.topHalfWidth) + std::max(0.f, _band.bulge);
    const Engine::Transform& tr = GetTransform();
    Vector3 a = tr.TransformPoint({-hw, _band.bottomY, 0});
    Vector3 b = tr.TransformPoint({hw, _band.topY, 0});
    return Engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void KnitShellRenderer::DumpFields(nlohmann::json& fields) const {
    fields["locked"] = IsLockedLook();
    fields["bare"] = IsBareLook();
}

}  // namespace Woolvane
