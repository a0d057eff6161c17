#pragma once
// A copy of rendered pixels (ARGB8888, rows from the top of the screen down), as read back from a renderer.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace Engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height, top row first

    bool Empty() const { return pixels.empty(); }
    // Pixel in the game's screen convention: x from the left, y from the bottom. Throws std::out_of_range.
    std::uint32_t Argb(int x, int y) const;
    Color At(int x, int y) const;
    // Writes a PNG; false (and a log line) when the file cannot be written.
    bool SavePng(const std::string& path) const;
};

}  // namespace Engine
