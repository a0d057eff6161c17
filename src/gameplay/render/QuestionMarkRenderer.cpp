/*
 * Draws the mark as a stroked hook and a round dot, both scaled by _size, after an offset and
 * slightly thicker shadow of the same shapes.
 */
#include "gameplay/render/QuestionMarkRenderer.h"

#include <cmath>
#include <vector>

#include "engine/Transform.h"
#include "kit/KnitCanvas.h"

namespace Woolvane {

using Engine::Vector2;
using Engine::Vector3;

void QuestionMarkRenderer::Draw(const Engine::DrawContext& context) {
    KnitCanvas canvas(context, GetTransform());
    if (!canvas.IsVisible()) return;
    const float s = _size;
    std::vector<Vector2> hook;
    for (int i = 0; i <= 10; ++i) {
        // The arc runs clockwise from 155 degrees (i = 0) through 47.5 (i = 5) to -60 (i = 10);
        // the two points added after it form the stem.
        float a = (155.f - 215.f * static_cast<float>(i) / 10.f) * Engine::Mathf::Deg2Rad;
        hook.push_back({std::cos(a) * s * 0.22f, s * 0.2f + std::sin(a) * s * 0.2f});
    }
    hook.push_back({s * 0.02f, -s * 0.02f});
    hook.push_back({s * 0.0f, -s * 0.12f});
    Vector2 dot{0.f, -s * 0.32f};
    // The shadow's alpha follows the mark's, so both fade together.
    Engine::Color shadow{0.25f, 0.25f, 0.3f, 0.55f * _color.a};
    std::vector<Vector2> shifted = hook;
    for (Vector2& p : shifted) p += Vector2(s * 0.03f, -s * 0.035f);
    canvas.Stroke(shifted, s * 0.13f, shadow);
    canvas.FillCircle(dot + Vector2(s * 0.03f, -s * 0.035f), s * 0.075f, shadow);
    canvas.Stroke(hook, s * 0.12f, _color);
    canvas.FillCircle(dot, s * 0.07f, _color);
}

std::optional<Engine::Rect> QuestionMarkRenderer::WorldBounds() const {
    Vector3 c = GetTransform().Position();
    // Size 0.18 at scale 1 gives a box 0.108 wide and 0.18 high.
    float half = _size * 0.5f * GetTransform().LossyScale().y;
    return Engine::Rect{c.x - half * 0.6f, c.y - half, half * 1.2f, half * 2.f};
}

}  // namespace Woolvane
