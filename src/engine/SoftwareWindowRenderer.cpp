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

void Warn(const char* what) { Log::Warning(std::string("Window: ") + what + ": " + SDL_GetError()); }

}  // namespace

// A target of one pixel until the first frame finds the window's surface (or makes one of its own).
SoftwareWindowRenderer::SoftwareWindowRenderer(SDL_Window* window) : SoftwareRenderer(1, 1), _window(window) {
    // The window's own surface, not one that SDL would back with an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Log::Info("Window renderer: the engine's rasteriser (no graphics device)");
}

int SoftwareWindowRenderer::Width() const { return PixelSize(_window).x; }
int SoftwareWindowRenderer::Height() const { return PixelSize(_window).y; }

SDL_Surface* SoftwareWindowRenderer::Screen(bool& replaced) {
    SDL_Surface* screen = SDL_GetWindowSurface(_window);
    // Drawn on a surface that the window has replaced (and freed): the drawing moves on at once.
    replaced = !OwnsTarget() && !DrawsOn(screen);
    if (replaced && !DrawOn(screen)) Resize(Width(), Height());
    return screen;
}

bool SoftwareWindowRenderer::TargetKept() {
    bool replaced = false;
    SDL_Surface* screen = Screen(replaced);
    if (replaced) return false;
    if (!OwnsTarget()) return true;
    // Drawing on the window's surface itself saves a frame's worth of memory and a copy a frame; a surface of
    // another pixel format gets a target of its own, copied onto it.
    if (DrawOn(screen)) return false;
    return !Resize(Width(), Height());
}

SDL_Surface* SoftwareWindowRenderer::ScreenToShow() {
    bool replaced = false;
    SDL_Surface* screen = Screen(replaced);
    if (!screen) Warn("frame not shown");
    if (replaced || !screen) {
        RedrawNextFrame();
        return nullptr;
    }
    return screen;
}

void SoftwareWindowRenderer::Clear(Color color) {
    // A target of its own follows a resized window.
    if (OwnsTarget()) Resize(Width(), Height());
    SoftwareRenderer::Clear(color);
}

void SoftwareWindowRenderer::PresentRegions(std::span<const Rect> regions) {
    SDL_Surface* screen = ScreenToShow();
    if (!screen) return;
    if (OwnsTarget() && (screen->w != Width() || screen->h != Height())) {
        Present();
        return;
    }
    if (OwnsTarget()) SDL_SetSurfaceBlendMode(Surface(), SDL_BLENDMODE_NONE);
    std::vector<SDL_Rect> rects;
    for (const Rect& r : regions) {
        // Bottom-left origin to rows from the top.
        SDL_Rect rect{static_cast<int>(r.x), Height() - static_cast<int>(r.YMax()), static_cast<int>(r.width),
                      static_cast<int>(r.height)};
        SDL_Rect to = rect;
        if (OwnsTarget() && SDL_BlitSurface(Surface(), &rect, screen, &to) != 0) {
            Warn("frame not shown");
            return;
        }
        rects.push_back(rect);
    }
    if (SDL_UpdateWindowSurfaceRects(_window, rects.data(), static_cast<int>(rects.size())) != 0) Warn("frame not shown");
}

void SoftwareWindowRenderer::Present() {
    SDL_Surface* screen = ScreenToShow();
    if (!screen) return;
    if (OwnsTarget()) {
        SDL_SetSurfaceBlendMode(Surface(), SDL_BLENDMODE_NONE);  // a copy, not blended over the last frame
        if (SDL_BlitSurface(Surface(), nullptr, screen, nullptr) != 0) {
            Warn("frame not shown");
            return;
        }
    }
    if (SDL_UpdateWindowSurface(_window) != 0) Warn("frame not shown");
}

}  // namespace Engine
