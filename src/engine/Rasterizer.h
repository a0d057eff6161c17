#pragma once
// The software back end's triangle filler: per-vertex colour, optional texture (nearest or bilinear),
// straight-alpha blending into an ARGB8888 buffer, a clip rectangle. Pixel centres decide coverage, and an
// edge shared by two triangles is filled exactly once, so smoothing fringes never blend twice.
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// Texture pixels as the rasterizer reads them: ARGB8888, straight alpha, top row first.
struct RasterTexture {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    bool linear = true;
};

// Colour channels 0..255, straight alpha.
struct RasterColor {
    float r, g, b, a;
};

// Pixel space with y down; colour channels 0..255; u, v in texels.
struct RasterVertex {
    float x, y;
    float r, g, b, a;
    float u, v;
};

class Rasterizer {
public:
    void SetTarget(std::uint32_t* pixels, int width, int height, int pitchPixels);
    // Clip rectangle in pixel space (y down), max exclusive; clamped to the target.
    void SetClip(int x0, int y0, int x1, int y1);
    void ResetClip();
    void Clear(std::uint32_t argb);
    // Pixels [x0, x1) of rows [y0, y1) (y down), clamped to the target; the clip does not apply.
    void ClearRect(int x0, int y0, int x1, int y1, std::uint32_t argb);
    // Triangles of three indices each; triangles with an index out of range or a vertex off the number line are
    // skipped.
    void DrawTriangles(std::span<const RasterVertex> vertices, std::span<const int> indices,
                       const RasterTexture* texture);
    // A filled rectangle with rounded corners (radius clamped to half the shorter side) and edges smoothed over one
    // pixel: a pixel's coverage is half a pixel minus its centre's distance to the edge, as the smoothing fringe of
    // the same outline gives it. False (nothing drawn) when a coordinate is not a number.
    bool FillRoundedRect(float left, float top, float right, float bottom, float radius, RasterColor color);

private:
    struct Polygon;
    void DrawPolygon(const Polygon& polygon, const RasterTexture* texture);
    // Calls span(row, x0, x1, y) for every covered run of pixels [x0, x1) of row y, for rows yStart to yEnd.
    template <class Span>
    void Scan(const Polygon& polygon, int yStart, int yEnd, Span&& span);

    std::uint32_t* _pixels = nullptr;
    int _width = 0;
    int _height = 0;
    int _pitch = 0;
    int _clipX0 = 0, _clipY0 = 0, _clipX1 = 0, _clipY1 = 0;
    std::vector<std::uint32_t> _line;
    std::vector<std::uint64_t> _colors;
};

}  // namespace Engine
