/*
 * Reads single pixels from a copied frame and writes the whole copy to a PNG through SDL.
 */
#include "engine/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>

#include "engine/Log.h"

namespace Engine {

std::uint32_t Image::Argb(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range("Image pixel " + std::to_string(x) + "," + std::to_string(y) + " outside " +
                                std::to_string(width) + "x" + std::to_string(height));
    // Rows are stored top first while y counts from the bottom: with height 4, y = 0 reads row 3.
    return pixels[static_cast<size_t>(height - 1 - y) * width + x];
}

Color Image::At(int x, int y) const {
    std::uint32_t p = Argb(x, y);
    // Alpha is the top byte: 0x80FF0000 gives red 1, green and blue 0, alpha 128/255.
    return {((p >> 16) & 255) / 255.f, ((p >> 8) & 255) / 255.f, (p & 255) / 255.f, (p >> 24) / 255.f};
}

bool Image::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("SavePng: no pixels to write to " + path);
        return false;
    }
    // The surface borrows the pixel vector without copying it; the row pitch is in bytes, four per
    // pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("SavePng: ") + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("SavePng: cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace Engine
