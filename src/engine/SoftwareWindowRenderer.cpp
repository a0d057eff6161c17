#include "engine/SoftwareWindowRenderer.h"

#include <SDL2/SDL.h>

#include <vector>

#include "engine/Log.h"

namespace Engine {

namespace {

SDL_Point PixelSize(SDL_Window* window) {
    SDL_Point size{0, 0};
    SDL_GetWindowSizeInPixels(window, &size.x, &size.y);
    return size;
}

}  // namespace

SoftwareWindowRenderer::SoftwareWindowRenderer(SDL_Window* window)
    : SoftwareRenderer(PixelSize(window).x, PixelSize(window).y), _window(window) {
    // The window's own surface, not one that SDL would back with an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Log::Info("Window renderer: the engine's rasteriser (no graphics device)");
}

int SoftwareWindowRenderer::Width() const { return PixelSize(_window).x; }
int SoftwareWindowRenderer::Height() const { return PixelSize(_window).y; }

void SoftwareWindowRenderer::Clear(Color color) {
    // Each frame starts with a clear: the place to follow a resized window.
    Resize(Width(), Height());
    SoftwareRenderer::Clear(color);
}

void SoftwareWindowRenderer::PresentRegions(std::span<const Rect> regions) {
    SDL_Surface* screen = SDL_GetWindowSurface(_window);
    if (!screen || screen->w != Width() || screen->h != Height()) {
        Present();
        return;
    }
    SDL_SetSurfaceBlendMode(Surface(), SDL_BLENDMODE_NONE);
    std::vector<SDL_Rect> rects;
    for (const Rect& r : regions) {
        // Bottom-left origin to rows from the top.
        SDL_Rect rect{static_cast<int>(r.x), Height() - static_cast<int>(r.YMax()), static_cast<int>(r.width),
                      static_cast<int>(r.height)};
        SDL_Rect to = rect;
        if (SDL_BlitSurface(Surface(), &rect, screen, &to) != 0) {
            Log::Warning(std::string("Window: frame not shown: ") + SDL_GetError());
            return;
        }
        rects.push_back(rect);
    }
    if (SDL_UpdateWindowSurfaceRects(_window, rects.data(), static_cast<int>(rects.size())) != 0)
        Log::Warning(std::string("Window: frame not shown: ") + SDL_GetError());
}

void SoftwareWindowRenderer::Present() {
    SDL_Surface* screen = SDL_GetWindowSurface(_window);
    SDL_SetSurfaceBlendMode(Surface(), SDL_BLENDMODE_NONE);  // a copy, not blended over the last frame
    if (!screen || SDL_BlitSurface(Surface(), nullptr, screen, nullptr) != 0 || SDL_UpdateWindowSurface(_window) != 0)
        Log::Warning(std::string("Window: frame not shown: ") + SDL_GetError());
}

}  // namespace Engine
