/*
 * Implements the renderer's drawing hooks on top of SDL_Renderer. Submit turns engine vertices,
 * with their origin at the bottom left, into SDL vertices with the origin at the top left, and
 * ApplyClip does the same for clip rectangles. Textures are shared with callers, who may keep them
 * longer than the renderer, so the renderer remembers them weakly and frees their SDL side before
 * its own. The window and SDL's video are closed here only when Create opened them.
 */
#include "engine/SdlWindowRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/TextCache.h"

namespace Engine {

// Owns one SDL texture. Release may run early, from the renderer's destructor; it nulls the
// pointer so that the later destructor does not free the texture twice.
class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Texture* native, int width, int height, TextureFilter filter)
        : Texture(width, height, filter), _native(native) {}
    ~SdlTexture() override { Release(); }
    SDL_Texture* Native() const { return _native; }
    void Release() {
        if (_native) SDL_DestroyTexture(_native);
        _native = nullptr;
    }

private:
    SDL_Texture* _native;
};

namespace {

// Adding 0.5 rounds to nearest, as the cast cuts off decimals: 0.5 gives 127.5 + 0.5 = 128. Values
// outside 0 to 1 are clamped first.
Uint8 Byte(float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.f + 0.5f); }

}  // namespace

std::unique_ptr<SdlWindowRenderer> SdlWindowRenderer::Create(int width, int height, const std::string& title,
                                                             bool vsync) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window: no video: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(width, 1), std::max(height, 1), SDL_WINDOW_SHOWN);
    if (!window) {
        Log::Error(std::string("Window: cannot open: ") + SDL_GetError());
        // Each successful SDL_InitSubSystem needs one matching quit, on the failure paths too.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    try {
        auto renderer = std::make_unique<SdlWindowRenderer>(window, vsync);
        // Set only once construction has succeeded. If the constructor throws, the destructor does
        // not run, so the catch block closes the window and video itself.
        renderer->_ownsWindow = true;
        renderer->_startedVideo = true;
        return renderer;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
}

SdlWindowRenderer::SdlWindowRenderer(SDL_Window* window, bool vsync) : _window(window) {
    if (!window) throw std::invalid_argument("SdlWindowRenderer: no window");
    Uint32 vsyncFlag = vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
    _renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    // Second try without asking for acceleration, which lets SDL fall back to a software driver.
    if (!_renderer) _renderer = SDL_CreateRenderer(window, -1, vsyncFlag);
    if (!_renderer) throw std::runtime_error(std::string("SdlWindowRenderer: no renderer: ") + SDL_GetError());
    // Triangles without a texture use this mode; without it their alpha would be ignored. Textured
    // ones use the mode set in MakeTexture.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer, &info) == 0) Log::Info(std::string("Window renderer: ") + info.name);
}

// The order matters: SDL_DestroyRenderer also frees the textures made from it, so live ones are
// released first and their owners are left with a null pointer instead of a dangling one. The
// window goes after its renderer, and video last.
SdlWindowRenderer::~SdlWindowRenderer() {
    Texts().Clear();
    for (auto& weak : _textures)
        if (auto texture = weak.lock()) texture->Release();
    SDL_DestroyRenderer(_renderer);
    if (_ownsWindow) SDL_DestroyWindow(_window);
    if (_startedVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowRenderer::Present() { SDL_RenderPresent(_renderer); }

int SdlWindowRenderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlWindowRenderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

Image SdlWindowRenderer::ReadTargetPixels() {
    Image image;
    image.width = Width();
    image.height = Height();
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    // Reading covers the whole target, whatever clips the drawing.
    SDL_Rect clip;
    bool clipped = SDL_RenderIsClipEnabled(_renderer);
    SDL_RenderGetClipRect(_renderer, &clip);
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * 4) != 0) {
        Log::Error(std::string("Window: cannot read pixels: ") + SDL_GetError());
        // A failed read returns an empty image, not a half-filled one.
        image = {};
    }
    if (clipped) SDL_RenderSetClipRect(_renderer, &clip);
    return image;
}

void SdlWindowRenderer::Clear(Color color) {
    SDL_SetRenderDrawColor(_renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderClear(_renderer);
}

void SdlWindowRenderer::ApplyClip(const Rect* pixels) {
    if (!pixels) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    int x = static_cast<int>(pixels->x), w = static_cast<int>(pixels->width), h = static_cast<int>(pixels->height);
    // SDL counts rows from the top, so the upper edge becomes y. In a window 960 high, a rect with
    // y 100 and height 50 has YMax 150 and starts at row 810.
    int y = Height() - static_cast<int>(pixels->YMax());
    if (w <= 0 || h <= 0) {
        // SDL treats an empty clip as "no clip"; clip to a spot off screen instead.
        SDL_Rect none{-2, -2, 1, 1};
        SDL_RenderSetClipRect(_renderer, &none);
        return;
    }
    SDL_Rect rect{x, y, w, h};
    SDL_RenderSetClipRect(_renderer, &rect);
}

void SdlWindowRenderer::Submit(std::span<const Vertex> vertices, std::span<const int> indices,
                               const Texture* texture) {
    SDL_Texture* native = nullptr;
    if (texture) {
        auto* own = dynamic_cast<const SdlTexture*>(texture);
        // Native() is null once the renderer that made the texture is gone; such a batch is
        // skipped whole.
        if (!own || !own->Native()) {
            Log::Warning("Window: texture made by another renderer, not drawn");
            return;
        }
        native = own->Native();
    }
    float height = static_cast<float>(Height());
    // The buffer is a member so that its memory is reused from batch to batch.
    _vertices.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        _vertices[i] = {{v.position.x, height - v.position.y},
                        {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                        {v.uv.x, v.uv.y}};
    }
    if (SDL_RenderGeometry(_renderer, native, _vertices.data(), static_cast<int>(_vertices.size()), indices.data(),
                           static_cast<int>(indices.size())) != 0)
        Log::Warning(std::string("Window: geometry not drawn: ") + SDL_GetError());
}

TexturePtr SdlWindowRenderer::MakeTexture(int width, int height, const std::uint8_t* rgba, TextureFilter filter) {
    SDL_Texture* native = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!native) {
        Log::Error(std::string("Window: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    // The last argument is the row length in bytes, so rgba must hold width * height * 4 tightly
    // packed bytes.
    SDL_UpdateTexture(native, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, filter == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    auto texture = std::make_shared<SdlTexture>(native, width, height, filter);
    // Drops entries whose texture is already gone, so the list does not grow with every texture
    // ever made.
    std::erase_if(_textures, [](const std::weak_ptr<SdlTexture>& weak) { return weak.expired(); });
    _textures.push_back(texture);
    return texture;
}

}  // namespace Engine
