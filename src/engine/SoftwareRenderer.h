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
    // A new target of that size (at least 1x1); on failure, a log line and the old one stays.
    void Resize(int width, int height);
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
    Rasterizer _rasterizer;
    std::vector<RasterVertex> _raster;
    std::vector<std::uint32_t> _underlay;  // rows from the top, _width a row
};

}  // namespace Engine
