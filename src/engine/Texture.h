#pragma once
// A texture owned by the renderer that created it; draw it only with that renderer. Its pixels never change
// after it is made, so its serial (never reused, unlike an address) stands for its contents.
#include <cstdint>
#include <memory>

namespace Engine {

enum class TextureFilter { Nearest, Linear };

class Texture : public std::enable_shared_from_this<Texture> {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFilter Filter() const { return _filter; }
    std::uint64_t Serial() const { return _serial; }
    // Bytes of pixel memory it holds (for cache budgets).
    size_t ByteSize() const { return static_cast<size_t>(_width) * _height * 4; }
    // The kind of back end texture it is (its maker's tag), so that a back end knows its own at a glance.
    const void* Kind() const { return _kind; }

protected:
    Texture(int width, int height, TextureFilter filter, const void* kind = nullptr)
        : _width(width), _height(height), _filter(filter), _serial(_nextSerial++), _kind(kind) {}

private:
    inline static std::uint64_t _nextSerial = 1;  // textures are made on the main thread only
    int _width;
    int _height;
    TextureFilter _filter;
    std::uint64_t _serial;
    const void* _kind;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Engine
