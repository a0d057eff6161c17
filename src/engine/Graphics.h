#pragma once
// The frame's drawing: each enabled camera, by depth, draws the world components it sees
// sorted by sorting layer and order, then whatever was hooked onto it (canvases that render
// with a camera); overlay layers (screen-space canvases) come last.
#include <functional>
#include <memory>

namespace Engine {

class Camera;
class DrawList;
class Renderer;

class Graphics {
public:
    static void SetRenderer(std::unique_ptr<Renderer> renderer);
    static Renderer* Current();

    // Drawers add commands to the draw list of a camera (after its world components) or of the
    // overlay that covers every camera. They return an id for RemoveDrawer.
    using CameraDrawer = std::function<void(const Camera&, DrawList&)>;
    using OverlayDrawer = std::function<void(DrawList&)>;
    static int AddCameraDrawer(CameraDrawer drawer);
    static int AddOverlayDrawer(OverlayDrawer drawer);
    static void RemoveDrawer(int id);

    // Draws one frame into the current renderer (BeginFrame .. draw lists); the caller ends it.
    static void Render();
    static void Reset();
};

}  // namespace Engine
