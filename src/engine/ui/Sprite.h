#pragma once
// A picture for an image: a named part of a texture. The texture is named by its asset path and
// loaded by whoever draws it.
#include <memory>
#include <string>

#include "engine/Math.h"

namespace Engine {

struct Sprite {
    std::string name;
    std::string texture;  // asset path of the texture ("sprites/coin.png")
    Rect rect;            // the part of the texture, pixels, origin bottom left
    Vector2 pivot{0.5f, 0.5f};

    float Width() const { return rect.width; }
    float Height() const { return rect.height; }
    // A sprite over a whole texture of the given size.
    static std::shared_ptr<const Sprite> Create(std::string name, std::string texture, float width, float height) {
        return std::make_shared<const Sprite>(Sprite{std::move(name), std::move(texture), {0, 0, width, height}, {0.5f, 0.5f}});
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Engine
