#pragma once
// Textures of sprites by asset path, loaded on first use and kept per renderer. A texture belongs to the
// renderer that made it: call Release before destroying a renderer that drew images (tests do it in
// their tear-down; the game's renderer lives as long as the program).
#include <string>

namespace Engine {

class Renderer;
class Texture;

class SpriteTextures {
public:
    // The texture of the asset at path ("sprites/coin.png"); nullptr, logged once per path, when the path
    // is not a plain relative path, the file is missing or it cannot be read.
    static const Texture* Get(Renderer& renderer, const std::string& path);
    static void Release(Renderer& renderer);
    static void Reset();
};

}  // namespace Engine
