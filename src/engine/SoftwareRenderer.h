#pragma once
// Draws into an ARGB8888 SDL_Surface in memory, with no display or video subsystem, for headless runs,
// screenshots and tests (and, put on a window, for SoftwareWindowRenderer).
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/Rasterizer.h"
#include "engine/Renderer.h"

struct SDL_Surface;

namespace Engine {

class SoftwareRenderer : public Renderer {
public:
    SoftwareRenderer(int width, int height);
    ~SoftwareRenderer() override;

    int Width() const override { return _width; }
    int Height() const override { return _height; }

protected:
    void Present() override {}
    Image ReadTargetPixels() override;
    SDL_Surface* Surface() const { return _surface; }
    // A new target of its own of that size (at least 1x1), unless it has one of that size already; on failure, a
    // log line and the old one stays. True when the target changed.
    bool Resize(int width, int height);
    // Draws on a surface of the caller's (a window's own) in place of a target of its own, while the caller keeps
    // it alive; false, and nothing changed, when the surface is not 32-bit RGB.
    bool DrawOn(SDL_Surface* surface);
    // Whether it draws on that surface as it is now (a surface freed and made again may come back at the same
    // address, with other pixels).
    bool DrawsOn(const SDL_Surface* surface) const;
    bool OwnsTarget() const { return _ownsSurface; }
    void Clear(Color color) override;
    void ClearRegion(const Rect& pixels, Color color) override;
    void Submit(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture) override;
    void ApplyClip(const Rect* pixels) override;
    TexturePtr MakeTexture(int width, int height, const std::uint8_t* rgba, TextureFilter filter) override;
    bool DrawUprightTexture(const Texture& texture, const Rect& dest, Color tint, const Rect& uv) override;
    bool FillSmoothRoundedRect(const Rect& rect, float radius, Color color) override;
    bool KeepsPresentedPixels() const override { return true; }
    bool SaveUnderlay() override;
    void RestoreUnderlay(const Rect& pixels) override;

private:
    // Filtered sprites drawn upright are placed on whole pixels, resampled once at their drawn size and then
    // copied, which is several times cheaper than filtering every frame.
    struct Resampled {
        TexturePtr texture;
        std::list<std::string>::iterator age;
    };
    const Texture* ResampledFor(const Texture& texture, int width, int height, const Rect& uv);
    std::unordered_map<std::string, Resampled> _resampled;
    std::list<std::string> _resampledAges;  // most recently used first
    size_t _resampledBytes = 0;

    int _width;
    int _height;
    SDL_Surface* _surface = nullptr;
    bool _ownsSurface = true;
    const void* _borrowedPixels = nullptr;  // the caller's surface's pixels when drawn on
    Rasterizer _rasterizer;
    std::vector<RasterVertex> _raster;
    std::vector<std::uint32_t> _underlay;  // rows from the top, _width a row
};

}  // namespace Engine
