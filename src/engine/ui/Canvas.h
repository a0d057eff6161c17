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
//
// A canvas keeps what it asks for every frame: its root, its scaler, the objects of its tree with their masks,
// nested canvases and graphics (found again only after the hierarchy changes), and where it placed itself for
// the screen (placed again only when the screen, its camera or its own transform changed). The layout
// controllers (aspect-ratio fitters, grid layouts) are kept as they are enabled and run in hierarchy order when
// anything in the scene changed since they last ran.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Camera.h"
#include "engine/Changes.h"
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {

class Camera;
class DrawList;
class Graphic;
class RectLayout;
class RectMask;
class Renderer;
class ScreenScaler;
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
    void SetSortingOrder(int order) {
        _sortingOrder = order;
        Changes::Bump();
    }
    // With a camera, canvases sort among the world's drawn components by layer, then order.
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) {
        _sortingLayer = layer;
        Changes::Bump();
    }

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

    // The layout controllers that run in the layout pass (see UpdateLayout); each registers while enabled.
    // run: the controller's layout step.
    static void AddLayoutController(Component* controller, void (*run)(Component&), int rank);
    static void RemoveLayoutController(Component* controller);

private:
    // One object of the tree, in pre-order: the objects of its subtree follow it up to end.
    struct TreeNode {
        Handle<GameObject> object;
        size_t end = 0;
        Handle<Canvas> canvas;
        Handle<RectMask> mask;
        size_t firstGraphic = 0, graphicCount = 0;
    };
    // Where UpdateRect placed the canvas, and from what.
    struct Placement {
        Rect pixels;
        float scale = 0.f;
        const Camera* camera = nullptr;
        Vector3 cameraPosition;
        Quaternion cameraRotation;
        float cameraSize = 0.f;
        float planeDistance = 0.f;
        RenderMode mode = RenderMode::ScreenSpaceOverlay;
        std::uint64_t hierarchy = 0;
        std::uint64_t transform = 0;  // the transform's version after placing
        bool operator==(const Placement&) const = default;
    };
    const std::vector<TreeNode>& Tree() const;
    void DrawNode(size_t index, const Camera* camera, Renderer& renderer) const;
    void CollectNode(size_t index, std::vector<Graphic*>& out) const;
    Canvas* ParentCanvas() const;

    mutable CachedComponent<Canvas> _parentCanvas;
    mutable CachedComponent<ScreenScaler> _scaler;
    mutable CachedComponent<RectLayout> _rect;
    mutable Handle<Canvas> _root;
    mutable std::uint64_t _rootVersion = 0;
    mutable std::vector<TreeNode> _tree;
    mutable std::vector<Handle<Graphic>> _treeGraphics;
    mutable std::uint64_t _treeVersion = 0;
    Placement _placed;
    bool _isPlaced = false;
    std::uint64_t _controllersRunAt = 0;  // the change counter when the layout controllers last ran

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> _worldCamera;
    float _planeDistance = 100.f;
    int _sortingOrder = 0;
    int _sortingLayer = 0;
};

// ToString gives a render mode's name ("ScreenSpaceOverlay"), "?" for a number that names none.

}  // namespace Engine

template <>
struct Engine::EnumNames<Engine::RenderMode> {
    using RenderMode = Engine::RenderMode;
    static constexpr const char* unknown = "?";
    static constexpr std::pair<RenderMode, const char*> rows[] = {
        {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"}, {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
        {RenderMode::WorldSpace, "WorldSpace"},
    };
};
