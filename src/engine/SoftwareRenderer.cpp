#include "engine/SoftwareRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/TextCache.h"

namespace Engine {

namespace {

class SoftwareTexture : public Texture {
public:
    SoftwareTexture(int width, int height, const std::uint8_t* rgba, TextureFilter filter)
        : Texture(width, height, filter), _pixels(static_cast<size_t>(width) * height) {
        for (size_t i = 0; i < _pixels.size(); ++i) {
            const std::uint8_t* p = rgba + i * 4;
            _pixels[i] = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
    }
    RasterTexture Raster() const {
        return {_pixels.data(), Width(), Height(), Filter() == TextureFilter::Linear};
    }

private:
    std::vector<std::uint32_t> _pixels;
};

std::uint32_t ToArgb(Color c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(Mathf::Clamp01(v) * 255.f + 0.5f); };
    return (byte(c.a) << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height) : _width(std::max(width, 1)), _height(std::max(height, 1)) {
    if (width <= 0 || height <= 0)
        Log::Error("SoftwareRenderer: bad size " + std::to_string(width) + "x" + std::to_string(height) +
                   ", using at least 1x1");
    _surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_surface) throw std::runtime_error(std::string("SoftwareRenderer: no surface: ") + SDL_GetError());
    _rasterizer.SetTarget(static_cast<std::uint32_t*>(_surface->pixels), _width, _height, _surface->pitch / 4);
}

SoftwareRenderer::~SoftwareRenderer() {
    Texts().Clear();
    SDL_FreeSurface(_surface);
}

Image SoftwareRenderer::ReadPixels() {
    Image image;
    image.width = _width;
    image.height = _height;
    image.pixels.resize(static_cast<size_t>(_width) * _height);
    for (int y = 0; y < _height; ++y)
        std::copy_n(static_cast<const std::uint32_t*>(_surface->pixels) + static_cast<size_t>(y) * (_surface->pitch / 4),
                    _width, image.pixels.data() + static_cast<size_t>(y) * _width);
    return image;
}

void SoftwareRenderer::Clear(Color color) { _rasterizer.Clear(ToArgb(color)); }

void SoftwareRenderer::ApplyClip(const Rect* pixels) {
    if (!pixels) {
        _rasterizer.ResetClip();
        return;
    }
    int x0 = static_cast<int>(pixels->x), x1 = static_cast<int>(pixels->XMax());
    // Bottom-left origin to rows from the top.
    int top = _height - static_cast<int>(pixels->YMax()), bottom = _height - static_cast<int>(pixels->y);
    _rasterizer.SetClip(x0, top, x1, bottom);
}

void SoftwareRenderer::Submit(std::span<const Vertex> vertices, std::span<const int> indices,
                              const Texture* texture) {
    RasterTexture raster;
    const RasterTexture* rasterTexture = nullptr;
    if (texture) {
        auto* own = dynamic_cast<const SoftwareTexture*>(texture);
        if (!own) {
            Log::Warning("SoftwareRenderer: texture made by another renderer, not drawn");
            return;
        }
        raster = own->Raster();
        rasterTexture = &raster;
    }
    float tw = rasterTexture ? static_cast<float>(raster.width) : 0.f;
    float th = rasterTexture ? static_cast<float>(raster.height) : 0.f;
    float height = static_cast<float>(_height);
    _raster.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        _raster[i] = {v.position.x,          height - v.position.y, v.color.r * 255.f, v.color.g * 255.f,
                      v.color.b * 255.f,     v.color.a * 255.f,     v.uv.x * tw,       v.uv.y * th};
    }
    int count = static_cast<int>(vertices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        _rasterizer.DrawTriangle(_raster[a], _raster[b], _raster[c], rasterTexture);
    }
}

TexturePtr SoftwareRenderer::MakeTexture(int width, int height, const std::uint8_t* rgba, TextureFilter filter) {
    return std::make_shared<SoftwareTexture>(width, height, rgba, filter);
}

}  // namespace Engine
