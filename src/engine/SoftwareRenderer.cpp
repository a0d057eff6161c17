/*
 * Turns draw calls into pixels of a 32-bit surface: geometry arrives with a bottom-left origin, is
 * flipped to rows counted from the top, and goes to the rasterizer, which has the surface's memory
 * as its target. The surface is the renderer's own or one lent by a caller, and each change of
 * surface must be followed by SetTarget, or the rasterizer keeps the old pixels. Linear textures
 * drawn upright can take a side path: they are resampled at their drawn size, cached within limits
 * on count and bytes, and submitted as unfiltered quads.
 */
#include "engine/SoftwareRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/TextCache.h"

namespace Engine {

namespace {

constexpr size_t MaxResampled = 512;
// 24 MiB in all; the pixels of one copy at the largest size, 1024x1024 at 4 bytes each, take 4
// MiB.
constexpr size_t MaxResampledBytes = 24u << 20;
constexpr int MaxResampledSide = 1024;

class SoftwareTexture : public Texture {
public:
    static constexpr char KindTag = 0;
    // The texture as one of ours, or null.
    static const SoftwareTexture* Of(const Texture* texture) {
        // The tag's address, not its value, marks the class, which is what makes the downcast
        // valid.
        return texture && texture->Kind() == &KindTag ? static_cast<const SoftwareTexture*>(texture) : nullptr;
    }
    // Pixels already in ARGB8888.
    SoftwareTexture(int width, int height, std::vector<std::uint32_t> argb, TextureFilter filter)
        : Texture(width, height, filter, &KindTag), _pixels(std::move(argb)) {}
    SoftwareTexture(int width, int height, const std::uint8_t* rgba, TextureFilter filter)
        : Texture(width, height, filter, &KindTag), _pixels(static_cast<size_t>(width) * height) {
        for (size_t i = 0; i < _pixels.size(); ++i) {
            const std::uint8_t* p = rgba + i * 4;
            // Bytes in the order R, G, B, A become one 0xAARRGGBB word: 10 20 30 FF (hex) gives
            // 0xFF102030.
            _pixels[i] = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
    }
    // The view borrows the pixels, so it must not outlive this texture.
    RasterTexture Raster() const {
        return {_pixels.data(), Width(), Height(), Filter() == TextureFilter::Linear};
    }
    const std::vector<std::uint32_t>& Pixels() const { return _pixels; }

private:
    std::vector<std::uint32_t> _pixels;
};

// Blends two pixels with weights 256 - f and f, for f from 0 to 256, two channels per
// multiplication. The mask leaves eight empty bits above each channel, so the products cannot run
// into each other. With f = 128, channels 0 and 255 give 255 * 128 >> 8 = 127; f = 0 returns p
// exactly.
std::uint32_t MixArgb(std::uint32_t p, std::uint32_t q, std::uint32_t f) {
    std::uint32_t g = 256 - f;
    std::uint32_t rb = (((p & 0xFF00FFu) * g + (q & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
    // Alpha and green are shifted down before the multiplication, so their products already end up
    // in the right place and need only the mask.
    std::uint32_t ag = (((p >> 8) & 0xFF00FFu) * g + ((q >> 8) & 0xFF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}


std::uint32_t ToArgb(Color c) {
    // Rounds to the nearest byte (0.5 gives 128); without the clamp, a value above 1 would spill
    // into the neighbouring channel.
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
    // SDL's pitch is in bytes and may include padding, while the rasterizer is given a row length
    // in 4-byte pixels.
    _rasterizer.SetTarget(static_cast<std::uint32_t*>(_surface->pixels), _width, _height, _surface->pitch / 4);
}

SoftwareRenderer::~SoftwareRenderer() {
    Texts().Clear();
    if (_ownsSurface) SDL_FreeSurface(_surface);
}

bool SoftwareRenderer::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // A borrowed surface is replaced even when its size matches, since the result must be a target
    // of the renderer's own.
    if (_ownsSurface && width == _width && height == _height) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The old surface is freed only after the new one exists, so a failure here leaves the
    // rasterizer's target valid.
    if (!surface) {
        Log::Error("SoftwareRenderer: no surface of " + std::to_string(width) + "x" + std::to_string(height) + ": " +
                   SDL_GetError());
        return false;
    }
    if (_ownsSurface) SDL_FreeSurface(_surface);
    _surface = surface;
    _ownsSurface = true;
    _width = width;
    _height = height;
    _rasterizer.SetTarget(static_cast<std::uint32_t*>(_surface->pixels), _width, _height, _surface->pitch / 4);
    return true;
}

bool SoftwareRenderer::DrawsOn(const SDL_Surface* surface) const {
    // The stored surface pointer is only compared, not read, because the caller may have freed
    // that surface already.
    return surface && !_ownsSurface && _surface == surface && surface->pixels == _borrowedPixels &&
           surface->w == _width && surface->h == _height;
}

bool SoftwareRenderer::DrawOn(SDL_Surface* surface) {
    // RGB888 here also has 32 bits a pixel, with an unused top byte, so the same words can be
    // written to both formats. The checks come before any change, so a refusal keeps the current
    // target.
    if (!surface || !surface->pixels || surface->format->BytesPerPixel != 4 ||
        (surface->format->format != SDL_PIXELFORMAT_ARGB8888 && surface->format->format != SDL_PIXELFORMAT_RGB888))
        return false;
    if (_ownsSurface) SDL_FreeSurface(_surface);
    _surface = surface;
    _ownsSurface = false;
    _borrowedPixels = surface->pixels;
    _width = std::max(surface->w, 1);
    _height = std::max(surface->h, 1);
    _rasterizer.SetTarget(static_cast<std::uint32_t*>(_surface->pixels), _width, _height, _surface->pitch / 4);
    return true;
}

Image SoftwareRenderer::ReadTargetPixels() {
    Image image;
    image.width = _width;
    image.height = _height;
    image.pixels.resize(static_cast<size_t>(_width) * _height);
    // Copied row by row because the surface's rows may be padded and the image's are not: with a
    // width of 3 and a pitch of 16 bytes, row 1 is read from pixel 4 and written at pixel 3.
    for (int y = 0; y < _height; ++y)
        std::copy_n(static_cast<const std::uint32_t*>(_surface->pixels) + static_cast<size_t>(y) * (_surface->pitch / 4),
                    _width, image.pixels.data() + static_cast<size_t>(y) * _width);
    return image;
}

void SoftwareRenderer::Clear(Color color) { _rasterizer.Clear(ToArgb(color)); }

void SoftwareRenderer::ClearRegion(const Rect& pixels, Color color) {
    // Bottom-left origin to rows from the top.
    int x0 = static_cast<int>(pixels.x), x1 = static_cast<int>(pixels.XMax());
    // The upper edge becomes the first row: on a height of 960, a rectangle from y 100 to 150
    // covers rows 810 up to, but not including, 860.
    int top = _height - static_cast<int>(pixels.YMax()), bottom = _height - static_cast<int>(pixels.y);
    _rasterizer.ClearRect(x0, top, x1, bottom, ToArgb(color));
}

bool SoftwareRenderer::SaveUnderlay() {
    _underlay.resize(static_cast<size_t>(_width) * _height);
    const auto* pixels = static_cast<const std::uint32_t*>(_surface->pixels);
    for (int y = 0; y < _height; ++y)
        std::copy_n(pixels + static_cast<size_t>(y) * (_surface->pitch / 4), _width,
                    _underlay.data() + static_cast<size_t>(y) * _width);
    return true;
}

void SoftwareRenderer::RestoreUnderlay(const Rect& pixels) {
    // Nothing is restored when no underlay was saved, or when its pixel count differs from that of
    // the present target.
    if (_underlay.size() != static_cast<size_t>(_width) * _height) return;
    // Bottom-left origin to rows from the top.
    int x0 = std::clamp(static_cast<int>(pixels.x), 0, _width), x1 = std::clamp(static_cast<int>(pixels.XMax()), 0, _width);
    // Clamping keeps the copy inside both buffers; a rectangle wholly above or below the target
    // gives top equal to bottom, and the loop does not run.
    int top = std::clamp(_height - static_cast<int>(pixels.YMax()), 0, _height);
    int bottom = std::clamp(_height - static_cast<int>(pixels.y), 0, _height);
    if (x1 <= x0) return;
    auto* target = static_cast<std::uint32_t*>(_surface->pixels);
    for (int y = top; y < bottom; ++y)
        std::copy_n(_underlay.data() + static_cast<size_t>(y) * _width + x0, x1 - x0,
                    target + static_cast<size_t>(y) * (_surface->pitch / 4) + x0);
}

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
        // The rasterizer needs direct access to the pixels, so triangles with a foreign texture
        // are dropped whole.
        auto* own = SoftwareTexture::Of(texture);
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
    // A member buffer, so its capacity is reused from one submission to the next.
    _raster.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        // Flips y, scales colours to 0..255 and turns texture coordinates into texels: u = 0.5 on
        // a texture 64 wide becomes 32. Without a texture the scale is 0.
        _raster[i] = {v.position.x,          height - v.position.y, v.color.r * 255.f, v.color.g * 255.f,
                      v.color.b * 255.f,     v.color.a * 255.f,     v.uv.x * tw,       v.uv.y * th};
    }
    _rasterizer.DrawTriangles(_raster, indices, rasterTexture);
}

bool SoftwareRenderer::FillSmoothRoundedRect(const Rect& rect, float radius, Color color) {
    // Bottom-left origin to rows from the top.
    float height = static_cast<float>(_height);
    // The flip swaps the edges: YMax is passed first, as the top.
    return _rasterizer.FillRoundedRect(rect.x, height - rect.YMax(), rect.XMax(), height - rect.y, radius,
                                       {color.r * 255.f, color.g * 255.f, color.b * 255.f, color.a * 255.f});
}

// Returns false, with nothing drawn, when the texture or the size does not suit a resampled copy.
bool SoftwareRenderer::DrawUprightTexture(const Texture& texture, const Rect& dest, Color tint, const Rect& uv) {
    auto* own = SoftwareTexture::Of(&texture);
    if (!own || own->Filter() != TextureFilter::Linear) return false;
    // Snapped to whole pixels (at most half a pixel off) so that the resampled copy is reused frame after frame.
    float x0 = std::round(dest.x), y0 = std::round(dest.y), x1 = std::round(dest.XMax()), y1 = std::round(dest.YMax());
    // Phrased as a negated "all below" so that NaN, which fails every comparison, is refused too;
    // the bound also keeps the casts to int in range.
    if (!(std::fabs(x0) < 1e6f && std::fabs(y0) < 1e6f && std::fabs(x1) < 1e6f && std::fabs(y1) < 1e6f)) return false;
    int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
    if (w < 1 || h < 1 || w > MaxResampledSide || h > MaxResampledSide) return false;
    Rect snapped{x0, y0, static_cast<float>(w), static_cast<float>(h)};
    // Already one texel per pixel: nothing to gain.
    if (uv == Rect{0.f, 0.f, 1.f, 1.f} && w == own->Width() && h == own->Height()) return false;
    const Texture* resampled = ResampledFor(*own, w, h, uv);
    if (!resampled) return false;
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    // The copy already holds just the uv region, so the quad spans it whole; v is 1 at the bottom
    // because the copy's rows run from the top.
    const Vertex quad[4] = {{{snapped.x, snapped.y}, tint, {0.f, 1.f}},
                            {{snapped.XMax(), snapped.y}, tint, {1.f, 1.f}},
                            {{snapped.XMax(), snapped.YMax()}, tint, {1.f, 0.f}},
                            {{snapped.x, snapped.YMax()}, tint, {0.f, 0.f}}};
    Submit(quad, indices, resampled);
    return true;
}

// Finds or makes the copy of a texture region at a given size. The source must be a
// SoftwareTexture, as the cast is unchecked; the cache owns the result, which a later call may
// evict.
const Texture* SoftwareRenderer::ResampledFor(const Texture& source, int width, int height, const Rect& uv) {
    const auto& own = static_cast<const SoftwareTexture&>(source);
    // The struct's raw bytes are the key, so it must have no padding, whose bytes would be
    // indeterminate: 8 + 4 + 4 + 16 = 32 bytes.
    struct {
        std::uint64_t serial;
        std::int32_t width, height;
        float uv[4];
    } raw{own.Serial(), width, height, {uv.x, uv.y, uv.width, uv.height}};
    std::string key(reinterpret_cast<const char*>(&raw), sizeof raw);
    auto found = _resampled.find(key);
    if (found != _resampled.end()) {
        // Moving the list node leaves the iterator stored in the map valid.
        _resampledAges.splice(_resampledAges.begin(), _resampledAges, found->second.age);
        return found->second.texture.get();
    }
    // Bilinear samples at the centre of every target pixel, as the rasterizer would take them.
    const std::vector<std::uint32_t>& src = own.Pixels();
    int tw = own.Width(), th = own.Height();
    std::vector<std::uint32_t> out(static_cast<size_t>(width) * height);
    // Source texels per target pixel: shrinking 64 texels to 32 pixels gives 2, and pixel 0 then
    // samples at 0.5 * 2 - 0.5 = 0.5, midway between texels 0 and 1.
    float du = uv.width * static_cast<float>(tw) / static_cast<float>(width);
    float dv = uv.height * static_cast<float>(th) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        float v = uv.y * static_cast<float>(th) + (static_cast<float>(y) + 0.5f) * dv - 0.5f;
        // Floor, not truncation, keeps the fraction positive before the first texel: -0.25 gives
        // row -1 and weight 192, and both rows then clamp to row 0.
        float fv = std::floor(v);
        int ty = static_cast<int>(fv);
        std::uint32_t fy = static_cast<std::uint32_t>((v - fv) * 256.f);
        const std::uint32_t* r0 = src.data() + static_cast<size_t>(std::clamp(ty, 0, th - 1)) * tw;
        const std::uint32_t* r1 = src.data() + static_cast<size_t>(std::clamp(ty + 1, 0, th - 1)) * tw;
        for (int x = 0; x < width; ++x) {
            float u = uv.x * static_cast<float>(tw) + (static_cast<float>(x) + 0.5f) * du - 0.5f;
            float fu = std::floor(u);
            int tx = static_cast<int>(fu);
            std::uint32_t fx = static_cast<std::uint32_t>((u - fu) * 256.f);
            int x0 = std::clamp(tx, 0, tw - 1), x1 = std::clamp(tx + 1, 0, tw - 1);
            out[static_cast<size_t>(y) * width + x] = MixArgb(MixArgb(r0[x0], r0[x1], fx), MixArgb(r1[x0], r1[x1], fx), fy);
        }
    }
    // Nearest, because the filtering is done and the copy is drawn one texel per pixel.
    auto texture = std::make_shared<SoftwareTexture>(width, height, std::move(out), TextureFilter::Nearest);
    _resampledBytes += texture->ByteSize();
    _resampledAges.push_front(key);
    _resampled[key] = {texture, _resampledAges.begin()};
    // Drops the least recently used copies until both limits hold. The newest is at the front and
    // always stays, so the pointer returned below is still owned by the map.
    while (_resampledAges.size() > 1 && (_resampled.size() > MaxResampled || _resampledBytes > MaxResampledBytes)) {
        auto old = _resampled.find(_resampledAges.back());
        _resampledBytes -= old->second.texture->ByteSize();
        _resampled.erase(old);
        _resampledAges.pop_back();
    }
    return texture.get();
}

TexturePtr SoftwareRenderer::MakeTexture(int width, int height, const std::uint8_t* rgba, TextureFilter filter) {
    // The source must hold width * height * 4 bytes; they are converted into the texture's own
    // storage.
    return std::make_shared<SoftwareTexture>(width, height, rgba, filter);
}

}  // namespace Engine
