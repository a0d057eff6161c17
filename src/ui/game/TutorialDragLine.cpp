/*
 * Draws the tutorial's thread between two stored points, working directly in screen pixels. The
 * knot comes first, then the ink line, the wool line over it and the twist marks on top, so the
 * order of the calls is the order of the layers. The points are read at each Draw.
 */
#include "ui/game/TutorialDragLine.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "ui/game/TutorialPalette.h"

namespace Woolvane {

void TutorialDragLine::Awake() {
    Graphic::Awake();
    SetRaycastTarget(false);
}

void TutorialDragLine::Draw(Engine::Renderer& renderer) const {
    const float alpha = DrawColor().a;
    if (alpha <= 0.f) return;
    const Engine::Camera* camera = CanvasCamera();
    // With a camera the points are projected; without one their x and y already are pixels.
    auto screen = [camera](Engine::Vector3 p) { return camera ? camera->WorldToScreenPoint(p).XY() : p.XY(); };
    const Engine::Vector2 a = screen(_from);
    const Engine::Vector2 b = screen(_to);
    const Engine::Vector2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Each colour's own alpha is multiplied by the graphic's, so the whole thread fades together.
    auto tint = [alpha](Engine::Color c) { return c.WithAlpha(c.a * alpha); };

    renderer.FillCircle(a, ThreadWidth * 0.9f + 3.f, tint(TutorialPalette::Ink));
    renderer.FillCircle(a, ThreadWidth * 0.9f, tint(TutorialPalette::Accent));
    // Under one pixel the thread has no usable direction, and this return also keeps the divisions
    // by the length below from dividing by zero. The knot is still drawn.
    if (length < 1.f) return;
    renderer.DrawLine(a, b, ThreadWidth + 5.f, tint(TutorialPalette::Ink));
    renderer.DrawLine(a, b, ThreadWidth, tint(TutorialPalette::Wool));
    // The twist of the yarn: short slanted strokes along it.
    const Engine::Vector2 along{d.x / length, d.y / length};
    const Engine::Vector2 across{-along.y, along.x};
    const float half = ThreadWidth * 0.4f;
    // The marks start 9 in and follow every 11.7, ending 4 short of the far end: a length of 50
    // gets them at 9, 20.7, 32.4 and 44.1. Each reaches 3.6 both along and across, a slant of 45
    // degrees.
    for (float s = ThreadWidth; s < length - 4.f; s += ThreadWidth * 1.3f) {
        const Engine::Vector2 c = a + along * s;
        renderer.DrawLine(c - across * half - along * half, c + across * half + along * half, 2.f,
                          tint(TutorialPalette::Stitch));
    }
}

void TutorialDragLine::DumpFields(nlohmann::json& fields) const {
    Graphic::DumpFields(fields);
    fields["from"] = {_from.x, _from.y, _from.z};
    fields["to"] = {_to.x, _to.y, _to.z};
}

}  // namespace Woolvane
