/*
 * Paints the camera's pixel rectangle in three layers, each over the one before: a two-colour
 * quad, rows of faint dots, then three translucent elliptical strokes. Sizes are taken from the
 * view rectangle, so the picture follows the camera's size. Draw and DumpFields read the same two
 * stored colours.
 */
#include "app/BackgroundGradientRenderer.h"

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Renderer.h"

namespace Woolvane {

using Engine::Color;
using Engine::Vector2;

BackgroundGradientRenderer::BackgroundGradientRenderer() { SetSortingLayer(-100); }

void BackgroundGradientRenderer::Draw(const Engine::DrawContext& context) {
    Engine::Renderer& r = context.GetRenderer();
    Engine::Rect view = context.GetCamera().PixelRect();
    float x0 = view.x, y0 = view.y, x1 = view.XMax(), y1 = view.YMax();
    // The vertices at y0 carry the bottom colour, so y grows upwards here.
    std::array<Engine::Vertex, 4> quad = {Engine::Vertex{{x0, y0}, _bottom, {}}, Engine::Vertex{{x1, y0}, _bottom, {}},
                                          Engine::Vertex{{x1, y1}, _top, {}}, Engine::Vertex{{x0, y1}, _top, {}}};
    std::array<int, 6> indices = {0, 1, 2, 0, 2, 3};
    r.DrawMesh(quad, indices);

    // Felt dots on a staggered grid, a little lighter than the cloth.
    float step = std::max(18.f, view.width / 24.f);
    Color dot = Color::White().WithAlpha(0.06f);
    int row = 0;
    // Rows lie 0.87 of a step apart and odd rows shift by half a step, which sets the dots in
    // nearly equilateral triangles. A view 960 wide gives a step of 40, rows 34.8 apart and dots
    // of radius 3.6.
    for (float y = y0 + step * 0.5f; y < y1; y += step * 0.87f, ++row) {
        float offset = (row % 2) ? step * 0.5f : 0.f;
        for (float x = x0 + step * 0.25f + offset; x < x1; x += step) r.FillCircle({x, y}, step * 0.09f, dot);
    }
    // A soft darkening towards the corners.
    Color shade(0.f, 0.f, 0.f, 0.05f);
    for (int i = 1; i <= 3; ++i) {
        float grow = static_cast<float>(i) * 0.08f;
        r.StrokeEllipse(view.Center(), {view.width * (0.72f + grow), view.height * (0.62f + grow)},
                        view.width * 0.16f, shade);
    }
}

void BackgroundGradientRenderer::DumpFields(nlohmann::json& fields) const {
    fields["top"] = {_top.r, _top.g, _top.b};
    fields["bottom"] = {_bottom.r, _bottom.g, _bottom.b};
}

}  // namespace Woolvane
