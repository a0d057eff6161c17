/*
 * Turns the stored points into a coloured polyline on screen. Draw sends each point through
 * WorldPoint and then the context's ToScreen, and the distances measured there place each colour
 * on the gradient. WorldBounds uses the same WorldPoint, so both agree on where the points lie.
 */
#include "engine/LineRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Renderer.h"

namespace Engine {

Vector3 LineRenderer::WorldPoint(size_t i) const {
    return _useWorldSpace ? _positions[i] : GetTransform().TransformPoint(_positions[i]);
}

void LineRenderer::Draw(const DrawContext& context) {
    const size_t n = _positions.size();
    if (n < 2) return;
    _screenPoints.resize(n);
    _screenColors.resize(n);
    std::vector<float> along(n, 0.f);
    for (size_t i = 0; i < n; ++i) {
        _screenPoints[i] = context.ToScreen(WorldPoint(i));
        if (i > 0) along[i] = along[i - 1] + Vector2::Distance(_screenPoints[i], _screenPoints[i - 1]);
    }
    // Points that all coincide would divide 0 by 0, so 1 stands in. Otherwise screen distances 0,
    // 30 and 100 sample the gradient at 0, 0.3 and 1.
    float total = along.back() > 0 ? along.back() : 1.f;
    Color tint = SharedMaterial() ? SharedMaterial()->MainColor() : Color::White();
    for (size_t i = 0; i < n; ++i) _screenColors[i] = _gradient.Evaluate(along[i] / total) * tint;

    StrokeStyle style;
    style.width = std::max(1.f, context.ToPixels((_startWidth + _endWidth) * 0.5f * _widthMultiplier));
    style.closed = _loop;
    context.GetRenderer().DrawPolyline(_screenPoints, style, _screenColors);
}

// Covers the points alone, in x and y; neither stroke width nor depth counts.
std::optional<Rect> LineRenderer::WorldBounds() const {
    if (_positions.empty()) return std::nullopt;
    Vector3 first = WorldPoint(0);
    float x0 = first.x, y0 = first.y, x1 = first.x, y1 = first.y;
    for (size_t i = 1; i < _positions.size(); ++i) {
        Vector3 p = WorldPoint(i);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

void LineRenderer::DumpFields(nlohmann::json& fields) const {
    fields["positionCount"] = _positions.size();
    fields["width"] = _startWidth * _widthMultiplier;
}

}  // namespace Engine
