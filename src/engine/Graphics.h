#pragma once
// The frame's drawing: each enabled camera, by depth, draws the world components it sees
// sorted by sorting layer and order, then whatever was hooked onto it (canvases that render
// with a camera); overlay layers (screen-space canvases) come last.
// The render components are kept in a registry as they are enabled and disabled, in hierarchy order (sorted
// again after the hierarchy changes). A frame that finds the scene's change counter (Changes) where the frame on
// screen left it is not recorded at all when the renderer keeps the frame it presented (Renderer::KeepFrame).
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Camera;
class DrawList;
class RenderComponent;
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

    // The enabled render components on active objects, in hierarchy order (the object model keeps it).
    static void Register(RenderComponent* component);
    static void Unregister(RenderComponent* component);
    static const std::vector<RenderComponent*>& RenderComponents();
};

}  // namespace Engine
