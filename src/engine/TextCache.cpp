/*
 * Renders a text once per font and hands out the same texture on later requests, evicting the
 * least recently used ones when a limit is passed. _entries holds the textures by key, _ages the
 * same keys with the newest first, and _bytes their total size, so the three must change together.
 * A later Get, SetLimits or Clear can drop the entry behind a returned pointer.
 */
#include "engine/TextCache.h"

#include <SDL2/SDL_ttf.h>

#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace Engine {

TextCache::TextCache(Renderer& renderer, size_t maxEntries, size_t maxBytes)
    : _renderer(renderer), _maxEntries(maxEntries), _maxBytes(maxBytes) {}

const Texture* TextCache::Get(const Font& font, std::string_view text) {
    if (text.empty()) return nullptr;
    _key.clear();
    _key += std::to_string(font.Id());
    // Marks where the id ends: without it, font 1 with "2a" and font 12 with "a" would share the
    // key "12a".
    _key += '\x1f';
    _key += text;
    auto found = _entries.find(_key);
    if (found != _entries.end()) {
        // Splicing relinks the node without copying it, so the iterator stored in the entry stays
        // valid.
        _ages.splice(_ages.begin(), _ages, found->second.age);
        return found->second.texture.get();
    }

    ++_renders;
    std::string copy(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font.Native(), copy.c_str(), SDL_Color{255, 255, 255, 255});
    TexturePtr texture;
    if (surface) {
        texture = _renderer.TextureFromSurface(surface, TextureFilter::Nearest);
        SDL_FreeSurface(surface);
    } else {
        Log::Warning("Text '" + copy + "' could not be rendered: " + TTF_GetError());
    }
    // A failure is kept too (as an empty entry) so it is not retried every frame.
    _ages.push_front(_key);
    Entry& entry = _entries[_key];
    entry.texture = texture;
    entry.age = _ages.begin();
    if (texture) _bytes += texture->ByteSize();
    const Texture* result = texture.get();
    Trim();
    return result;
}

void TextCache::SetLimits(size_t maxEntries, size_t maxBytes) {
    _maxEntries = maxEntries;
    _maxBytes = maxBytes;
    Trim();
}

void TextCache::Trim() {
    // The newest entry always stays, so the caller's pointer remains valid for this frame's draw.
    while (_ages.size() > 1 && (_entries.size() > _maxEntries || _bytes > _maxBytes)) {
        auto found = _entries.find(_ages.back());
        // A failed text has no bytes to give back, though it counts towards the entry limit.
        if (found->second.texture) _bytes -= found->second.texture->ByteSize();
        _entries.erase(found);
        _ages.pop_back();
    }
}

void TextCache::Clear() {
    _entries.clear();
    _ages.clear();
    _bytes = 0;
}

}  // namespace Engine
