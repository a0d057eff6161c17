#pragma once
// Draws a window with the engine's own rasteriser (as headless runs do) and copies each presented frame onto the
// window's own surface, with no graphics driver. For machines without a graphics device, where OpenGL could only
// be a software rasteriser: that one costs far more memory and time for the same triangles.
#include "engine/SoftwareRenderer.h"

struct SDL_Window;

namespace Engine {

class SoftwareWindowRenderer final : public SoftwareRenderer {
public:
    // Draws on a window made by the caller, which must outlive this renderer.
    explicit SoftwareWindowRenderer(SDL_Window* window);

    // The window's size in pixels; the drawing target follows it from the next frame on.
    int Width() const override;
    int Height() const override;

protected:
    void Present() override;
    void PresentRegions(std::span<const Rect> regions) override;
    void Clear(Color color) override;

private:
    SDL_Window* _window;
};

}  // namespace Engine
