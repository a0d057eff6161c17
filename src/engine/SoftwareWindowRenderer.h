#pragma once
// Draws a window with the engine's own rasteriser (as headless runs do), straight onto the window's own surface,
// with no graphics driver; a surface of another pixel format gets a target of its own, copied onto it when a frame
// is presented. When the window replaces its surface (a resize), the next frame is drawn whole on the new one. For
// machines without a graphics device, where OpenGL could only be a software rasteriser: that one costs far more
// memory and time for the same triangles.
#include "engine/SoftwareRenderer.h"

struct SDL_Surface;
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
    bool TargetKept() override;

private:
    // The window's surface now; replaced: the target drawn on was the window's surface before this one.
    SDL_Surface* Screen(bool& replaced);
    // The window's surface to show the drawn frame on; null, and the next frame drawn whole, when the frame was
    // drawn on a surface the window has replaced since (or the window has none).
    SDL_Surface* ScreenToShow();

    SDL_Window* _window;
};

}  // namespace Engine
