#pragma once
// Draws on an SDL window through SDL_Renderer (the graphics card where there is one). Same triangles as the
// software back end, submitted with SDL_RenderGeometry.
#include <memory>
#include <string>
#include <vector>

#include "engine/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Vertex;

namespace Engine {

class SdlTexture;

class SdlWindowRenderer : public Renderer {
public:
    // Opens a window of that size with a renderer (starts SDL's video if needed). nullptr, with a log line,
    // when there is no display.
    static std::unique_ptr<SdlWindowRenderer> Create(int width, int height, const std::string& title, bool vsync);
    // Draws on a window made by the caller, which must outlive this renderer. Throws when SDL refuses.
    explicit SdlWindowRenderer(SDL_Window* window, bool vsync = true);
    ~SdlWindowRenderer() override;

    int Width() const override;
    int Height() const override;
    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Native() const { return _renderer; }

protected:
    void Present() override;
    Image ReadTargetPixels() override;
    void Clear(Color color) override;
    void Submit(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture) override;
    void ApplyClip(const Rect* pixels) override;
    TexturePtr MakeTexture(int width, int height, const std::uint8_t* rgba, TextureFilter filter) override;

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _ownsWindow = false;
    bool _startedVideo = false;
    std::vector<SDL_Vertex> _vertices;
    std::vector<std::weak_ptr<SdlTexture>> _textures;  // released before the SDL renderer goes
};

}  // namespace Engine
