#pragma once
// The root of a screen interface. Every graphic below a canvas belongs to it: the canvas sizes and places
// its own rect layout, decides which camera (if any) the interface is seen through, and draws its
// graphics in hierarchy order.
//
// Render modes:
// - ScreenSpaceOverlay: over everything, world units are screen pixels (origin bottom left); the canvas
//   covers the screen and is scaled by the scale factor of a ScreenScaler on the same object.
// - ScreenSpaceCamera: covers the pixel rectangle of its camera, placed PlaneDistance in front of it and
//   scaled so one canvas unit times the scale factor is one pixel. Without a camera it acts as an overlay.
// - WorldSpace: placed and sized by its own transform and rect layout; seen through its camera
//   (WorldCamera, else the main camera); SortingLayer and SortingOrder place it among the camera's
//   world components and the other canvases.
//
// Drawing: InstallDrawers hooks every canvas into the frame's drawing (Graphics); Draw, Submit and DrawAll
// draw canvases by hand.
//
// A canvas below another canvas is nested: it is laid out like any rect and drawn as part of its root.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {

class Camera;
class DrawList;
class Graphic;
class RectLayout;
class Renderer;
struct DrawKey;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Cloneable<Canvas> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    RenderMode GetRenderMode() const { return _renderMode; }
    // The setters place the canvas again at once.
    void SetRenderMode(RenderMode mode);
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float d);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // With a camera, canvases sort among the world's drawn components by layer, then order.
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // Pixels per canvas unit from the scaler (1 without one, and for world-space canvases).
    float ScaleFactor() const;
    // The camera the canvas is seen through: null for an overlay (and a camera canvas without camera).
    Camera* EventCamera() const;
    // Screen pixels the canvas covers (screen-space modes).
    Rect PixelRect() const;
    // True when the canvas acts as an overlay (no camera in play).
    bool IsOverlay() const;

    // Sizes and places the root canvas's rect layout for the current screen (screen-space modes).
    void UpdateRect();
    // Runs the layout controllers (aspect-ratio fitters, grid layouts) top-down over the canvas's tree,
    // then brings every rect layout's position up to date.
    void UpdateLayout();

    // Graphics of this root canvas, enabled and on active objects, in drawing order (back to front),
    // nested canvases included unless disabled.
    void CollectGraphics(std::vector<Graphic*>& out) const;

    // Enabled root canvases on active objects, back to front: non-overlay canvases by camera depth,
    // then sorting order, then the order they were enabled in; overlay canvases after them by
    // sorting order, then the order they were enabled in.
    static std::vector<Canvas*> RootCanvases();
    // Updates rect and layout of every root canvas. The event system runs it before it handles input
    // and after the late update; the draw pass runs it too.
    static void UpdateCanvases();

    // Draws this root canvas's graphics in hierarchy order (back to front), within its camera's pixel
    // rectangle when it has a camera. Nothing for a disabled, inactive or nested canvas.
    void Draw(Renderer& renderer) const;
    // The same as one command of a draw list.
    void Submit(DrawList& list, DrawKey key) const;
    // Updates the canvases, then draws every root canvas in RootCanvases order: what the frame's draw
    // phase calls once the scene's cameras have drawn.
    static void DrawAll(Renderer& renderer);
    // Every root canvas into the draw list on one layer, ordered as RootCanvases.
    static void SubmitAll(DrawList& list, int layer);
    // Hooks the canvases into the frame's drawing (Graphics): canvases seen through a camera join that
    // camera's draw list at (sorting layer, sorting order) after its world components (and only when
    // the camera's culling mask has the canvas's layer); overlay canvases join the overlay list by
    // sorting order. Installing again replaces the earlier hooks (also after Graphics::Reset).
    static void InstallDrawers();
    static void UninstallDrawers();

    void DumpFields(nlohmann::json& fields) const override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> _worldCamera;
    float _planeDistance = 100.f;
    int _sortingOrder = 0;
    int _sortingLayer = 0;
};

// Returns a string name of a render mode ("ScreenSpaceOverlay").
const char* ToString(RenderMode mode);

}  // namespace Engine
