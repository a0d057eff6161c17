#pragma once
// A texture owned by the renderer that created it; draw it only with that renderer.
#include <memory>

namespace Engine {

enum class TextureFilter { Nearest, Linear };

class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFilter Filter() const { return _filter; }
    // Bytes of pixel memory it holds (for cache budgets).
    size_t ByteSize() const { return static_cast<size_t>(_width) * _height * 4; }

protected:
    Texture(int width, int height, TextureFilter filter) : _width(width), _height(height), _filter(filter) {}

private:
    int _width;
    int _height;
    TextureFilter _filter;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Engine
