/*
 * Finds the suit by name in a list built once, on the first draw, and measures one bounding box
 * around all its outlines. Each piece is then scaled about that box's middle into the layout's
 * screen rectangle and painted in list order, so a later piece covers an earlier one where they
 * overlap.
 */
#include "meta/metaknit/MetaSuitIconGraphic.h"

#include <algorithm>
#include <vector>

#include "engine/Renderer.h"
#include "engine/ui/RectLayout.h"
#include "kit/KnitCanvas.h"
#include "meta/metaknit/MetaSuitTemplates.h"

namespace Woolvane {

using Engine::Vector2;

void MetaSuitIconGraphic::Draw(Engine::Renderer& renderer) const {
    static const std::vector<MetaSuitTemplates::Suit> suits = MetaSuitTemplates::GameSuits();
    const Engine::RectLayout* layout = GetRectLayout();
    auto suit = std::find_if(suits.begin(), suits.end(), [&](const auto& s) { return s.name == _sprite; });
    if (!layout || suit == suits.end()) return;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& piece : suit->pieces)
        for (Vector2 p : piece.outline) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    const Engine::Rect box = layout->ScreenBox(CanvasCamera());
    // The smaller ratio fits both sides without distortion: a 2 by 4 suit in a 100 by 100 box gets
    // min(50, 25) = 25. The 1e-3 floor avoids dividing by zero for a flat outline.
    const float scale = std::min(box.width / std::max(1e-3f, x1 - x0), box.height / std::max(1e-3f, y1 - y0));
    const Vector2 center{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
    const Vector2 middle{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
    const float alpha = DrawColor().a;
    std::vector<Vector2> points;
    for (const auto& piece : suit->pieces) {
        points.clear();
        for (Vector2 p : piece.outline) points.push_back(center + (p - middle) * scale);
        renderer.FillPolygon(points, piece.yarn.WithAlpha(alpha));
        Engine::StrokeStyle edge;
        // Scale 25 would give 0.75, so the edge is held at 1.
        edge.width = std::max(1.f, scale * 0.03f);
        edge.closed = true;
        renderer.DrawPolyline(points, edge, KnitCanvas::Shade(piece.yarn, 0.6f).WithAlpha(alpha));
    }
}

}  // namespace Woolvane
