#pragma once
// Rendered runs of text kept as textures, so a static label costs a lookup per frame. Runs are rendered in
// white and tinted when drawn, so one texture serves every colour. Least recently used entries go first
// once either bound (entries or bytes) is passed.
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Texture.h"

namespace Engine {

class Font;
class Renderer;

class TextCache {
public:
    explicit TextCache(Renderer& renderer, size_t maxEntries = 1024, size_t maxBytes = 32u << 20);

    // Texture of one line of plain text; nullptr for empty text or when rendering fails.
    const Texture* Get(const Font& font, std::string_view text);
    void SetLimits(size_t maxEntries, size_t maxBytes);
    void Clear();

    size_t Count() const { return _entries.size(); }
    size_t Bytes() const { return _bytes; }
    // Runs rendered so far (cache misses).
    int Renders() const { return _renders; }

private:
    struct Entry {
        TexturePtr texture;
        std::list<std::string>::iterator age;
    };
    void Trim();

    Renderer& _renderer;
    size_t _maxEntries;
    size_t _maxBytes;
    size_t _bytes = 0;
    int _renders = 0;
    std::unordered_map<std::string, Entry> _entries;
    std::list<std::string> _ages;  // most recently used first
    std::string _key;
};

}  // namespace Engine
