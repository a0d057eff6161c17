/*
 * Places root canvases on the screen or in front of a camera, runs the layout controllers and
 * draws the canvas trees. A frame goes from RootCanvases through UpdateRect, which sizes the
 * canvas, to UpdateLayout, which arranges what is inside it, and then to Submit or Draw; that
 * order matters because layout works from the canvas's size. The root, the tree and the controller
 * order are cached against GameObject::HierarchyVersion, and controller runs against
 * Changes::Count. The controller list, the enabled canvases and the drawer ids are shared by all
 * canvases.
 */
#include "engine/ui/Canvas.h"
#include "engine/ProcessState.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Screen.h"
#include "engine/ui/RatioFitter.h"
#include "engine/ui/ScreenScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

// Places a transform in world space whatever its parent.
void PlaceInWorld(Transform& t, Vector3 position, Quaternion rotation, float scale) {
    Transform* parent = t.Parent();
    // Without a parent, local and world values are the same.
    if (!parent) {
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
        t.SetLocalScale({scale, scale, scale});
        return;
    }
    t.SetPosition(position);
    t.SetRotation(rotation);
    Vector3 ps = parent->LossyScale();
    // Divides out the parent's scale: a wanted scale of 0.5 under a parent scaled by 2 becomes a
    // local 0.25. An axis the parent has flattened to about zero keeps the undivided value, which
    // avoids a division by zero.
    auto div = [](float a, float b) { return std::fabs(b) > Mathf::Epsilon ? a / b : a; };
    t.SetLocalScale({div(scale, ps.x), div(scale, ps.y), div(scale, ps.z)});
}

// One registered layout step. The handle reads as null once the controller is gone, and rank
// orders controllers that sit on the same object.
struct LayoutController {
    Handle<Component> controller;
    void (*run)(Component&);
    int rank;
};

struct LayoutControllers {
    std::vector<LayoutController> list;
    std::uint64_t sortedAt = 0;  // the hierarchy's version when sorted (0: to sort)
};

LayoutControllers& Controllers() {
    static LayoutControllers controllers;
    return controllers;
}

// In hierarchy order (as a pre-order walk meets them, an object's fitters before its grids).
const std::vector<LayoutController>& SortedControllers() {
    LayoutControllers& c = Controllers();
    if (c.sortedAt != GameObject::HierarchyVersion()) {
        // Dead entries go first, because the key building below dereferences every handle.
        std::erase_if(c.list, [](const LayoutController& l) { return !l.controller.Get(); });
        // Keys are built once per controller instead of in each comparison. The index refers to
        // c.list, which therefore stays untouched until the sorted copy is complete.
        std::vector<std::pair<std::vector<std::int64_t>, size_t>> keyed;
        for (size_t i = 0; i < c.list.size(); ++i)
            keyed.emplace_back(GameObject::HierarchyKey(*c.list[i].controller.Get(), c.list[i].rank), i);
        // Stable, so controllers with equal keys keep the order they were registered in.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        std::vector<LayoutController> sorted;
        for (auto& [key, i] : keyed) sorted.push_back(c.list[i]);
        c.list = std::move(sorted);
        c.sortedAt = GameObject::HierarchyVersion();
    }
    return c.list;
}

// Ids of the two hooks in Graphics; 0 means none is installed.
struct DrawerIds {
    int camera = 0;
    int overlay = 0;
};

DrawerIds& Drawers() {
    static DrawerIds ids;
    return ids;
}

}  // namespace

namespace {

// The enabled canvases on active objects, in the order they were enabled: the root canvases
// are asked for several times a frame, so they are kept rather than searched for.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

void Canvas::AddLayoutController(Component* controller, void (*run)(Component&), int rank) {
    Controllers().list.push_back({controller, run, rank});
    // Forces a new sort, since adding a controller need not change the hierarchy version.
    Controllers().sortedAt = 0;
}

// Also sweeps out entries whose controller is gone. Removing keeps the others in order, so no new
// sort is asked for.
void Canvas::RemoveLayoutController(Component* controller) {
    std::erase_if(Controllers().list, [controller](const LayoutController& l) {
        return !l.controller.Get() || l.controller.Get() == controller;
    });
}

void Canvas::Awake() {
    // UpdateRect returns early for nested and world-space canvases, so their rect layout has to be
    // ensured here.
    RectLayout::Ensure(*GetGameObject());
    UpdateRect();
}

void Canvas::OnEnable() { EnabledCanvases().push_back(this); }

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    // Switching to WorldSpace does not move the canvas: UpdateRect returns early and the last
    // placement stays.
    UpdateRect();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
    UpdateRect();
}

void Canvas::SetPlaneDistance(float d) {
    _planeDistance = d;
    UpdateRect();
}

Canvas* Canvas::ParentCanvas() const {
    // The search starts at the parent, otherwise the canvas would find itself.
    GameObject* parent = GetGameObject() ? GetGameObject()->Parent() : nullptr;
    return _parentCanvas.GetInParent(parent);
}

bool Canvas::IsRootCanvas() const { return !ParentCanvas(); }

// Walks to the top of the hierarchy and keeps the last canvas met, so the topmost one wins: with
// canvases on A, its child B and B's child C, the root of C is A. Whether those canvases are
// enabled is not tested. The result is reused until the hierarchy changes or the root is gone.
Canvas* Canvas::RootCanvas() const {
    if (_rootVersion != GameObject::HierarchyVersion() || !_root.Get()) {
        Canvas* root = const_cast<Canvas*>(this);
        for (GameObject* o = GetGameObject() ? GetGameObject()->Parent() : nullptr; o; o = o->Parent())
            if (auto* c = o->GetComponent<Canvas>()) root = c;
        _root = root;
        _rootVersion = GameObject::HierarchyVersion();
    }
    return _root.Get();
}

bool Canvas::IsOverlay() const {
    const Canvas* root = RootCanvas();
    // The root's mode decides for the canvases nested in it. The root is its own root, so this
    // goes one step at most.
    if (root != this) return root->IsOverlay();
    return _renderMode == RenderMode::ScreenSpaceOverlay ||
           (_renderMode == RenderMode::ScreenSpaceCamera && !_worldCamera.Get());
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    if (root != this) return root->EventCamera();
    switch (_renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return _worldCamera.Get();
        // Only world-space canvases fall back to the main camera; a camera canvas without one
        // returns null and acts as an overlay.
        case RenderMode::WorldSpace: return _worldCamera.Get() ? _worldCamera.Get() : Camera::Main();
    }
    return nullptr;
}

Rect Canvas::PixelRect() const {
    if (Camera* camera = EventCamera()) return camera->PixelRect();
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    if (root != this) return root->ScaleFactor();
    if (_renderMode == RenderMode::WorldSpace) return 1.f;
    auto* scaler = _scaler.Get(GetGameObject());
    // A disabled scaler counts as no scaler.
    if (!scaler || !scaler->Enabled()) return 1.f;
    Rect px = PixelRect();
    return scaler->ComputeScaleFactor({px.width, px.height});
}

void Canvas::UpdateRect() {
    if (!GetGameObject() || !IsRootCanvas() || _renderMode == RenderMode::WorldSpace) return;
    Rect px = PixelRect();
    float scale = ScaleFactor();
    // Gathers everything the placement depends on, to compare with the last one. The transform's
    // version is part of it, so a canvas moved by other code no longer matches and is put back.
    Placement placement{px, scale, nullptr, {}, {}, 0.f, _planeDistance, _renderMode, GameObject::HierarchyVersion(),
                        GetTransform().Version()};
    const Camera* seenBy = IsOverlay() ? nullptr : EventCamera();
    if (seenBy) {
        placement.camera = seenBy;
        placement.cameraPosition = seenBy->GetTransform().Position();
        placement.cameraRotation = seenBy->GetTransform().Rotation();
        placement.cameraSize = seenBy->OrthographicSize();
    }
    // Placed for these already (and nobody moved it since): nothing to do.
    if (_isPlaced && placement == _placed) return;
    RectLayout* rt = RectLayout::Ensure(*GetGameObject());
    // With both anchors and the pivot at the centre, the size delta is the canvas's full size and
    // the position set below is its middle.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    // Pixels turned into canvas units: 1920 by 1080 pixels at scale 2 give 960 by 540.
    rt->SetSizeDelta({px.width / scale, px.height / scale});
    Transform& t = GetTransform();
    if (Camera* camera = IsOverlay() ? nullptr : EventCamera()) {
        const Transform& ct = camera->GetTransform();
        Quaternion rotation = ct.Rotation();
        // The orthographic size is half the view's height. With size 5 and 1000 pixels, one pixel
        // is 0.01 world units; at scale 2 the transform gets 0.02, and the canvas's 500 units span
        // the full 10 units of view. A height of zero divides by 1 instead.
        float unitsPerPixel = 2.f * camera->OrthographicSize() / (px.height > 0 ? px.height : 1.f);
        PlaceInWorld(t, ct.Position() + rotation * Vector3{0, 0, _planeDistance}, rotation, scale * unitsPerPixel);
    } else {
        // An overlay uses pixels as world units, so a 1920 by 1080 screen puts the canvas centre
        // at (960, 540).
        PlaceInWorld(t, {px.x + px.width / 2, px.y + px.height / 2, 0}, Quaternion::Identity(), scale);
    }
    rt->ApplyLayout();
    // Placing can itself advance both versions. Storing the values read before it would make the
    // next comparison fail and place the canvas again every time.
    placement.hierarchy = GameObject::HierarchyVersion();
    placement.transform = t.Version();
    _placed = placement;
    _isPlaced = true;
}

void Canvas::UpdateLayout() {
    GameObject* o = GetGameObject();
    if (!o || !o->ActiveInHierarchy()) return;
    // The controllers below this canvas, top-down; each leaves what it sets as it was when nothing changed.
    if (_controllersRunAt != Changes::Count()) {
        // A copy: a controller's step may enable or disable others.
        std::vector<LayoutController> controllers = SortedControllers();
        for (const LayoutController& c : controllers) {
            Component* controller = c.controller.Get();
            if (!controller || !controller->IsActiveAndEnabled()) continue;
            GameObject* at = controller->GetGameObject();
            // The controller list covers all canvases, so those outside this canvas's subtree are
            // passed over.
            if (at != o && !at->IsChildOf(o)) continue;
            c.run(*controller);
        }
        // Read after the run, so changes the controllers made themselves do not set off another
        // run.
        _controllersRunAt = Changes::Count();
    }
    // Runs even when the controllers were skipped, to apply rects marked in the meantime.
    if (RectLayout* rt = _rect.Get(o)) rt->ApplyMarkedLayout();
}

// Flattens the hierarchy into a pre-order list. For a root with children A and C, where A has a
// child B, the order is root, A, B, C and the ends are 4, 3, 3, 4; stepping from A to its end
// lands on C. Inactive objects are listed too, because the walkers test activity on each pass.
const std::vector<Canvas::TreeNode>& Canvas::Tree() const {
    if (_treeVersion == GameObject::HierarchyVersion()) return _tree;
    _tree.clear();
    _treeGraphics.clear();
    auto add = [this](const GameObject& o, auto& self) -> void {
        // An index rather than a reference, since adding the children may reallocate the vector.
        size_t index = _tree.size();
        TreeNode node;
        node.object = const_cast<GameObject*>(&o);
        node.canvas = o.GetComponent<Canvas>();
        node.mask = o.GetComponent<RectMask>();
        // An object's graphics are added before its children are visited, so they form one
        // unbroken run that a start and a count describe.
        node.firstGraphic = _treeGraphics.size();
        for (Graphic* g : o.GetComponents<Graphic>()) _treeGraphics.emplace_back(g);
        node.graphicCount = _treeGraphics.size() - node.firstGraphic;
        _tree.push_back(std::move(node));
        for (int i = 0; i < o.ChildCount(); ++i) self(*o.Child(i), self);
        _tree[index].end = _tree.size();
    };
    if (const GameObject* o = GetGameObject()) add(*o, add);
    _treeVersion = GameObject::HierarchyVersion();
    return _tree;
}

void Canvas::CollectNode(size_t index, std::vector<Graphic*>& out) const {
    const TreeNode& node = _tree[index];
    const GameObject* o = node.object.Get();
    // Returning here leaves out the whole subtree, not just this object.
    if (!o || !o->ActiveInHierarchy()) return;
    // A disabled nested canvas hides everything below it. The canvas being walked is exempt, so
    // CollectGraphics does not depend on its own enabled state.
    if (const Canvas* nested = node.canvas.Get(); nested && nested != this && !nested->Enabled()) return;
    for (size_t i = 0; i < node.graphicCount; ++i)
        if (Graphic* g = _treeGraphics[node.firstGraphic + i].Get(); g && g->IsActiveAndEnabled()) out.push_back(g);
    for (size_t child = index + 1; child < node.end; child = _tree[child].end) CollectNode(child, out);
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
    // Calling Tree() first brings the cached list up to date; CollectNode reads _tree directly.
    if (!Tree().empty()) CollectNode(0, out);
}

// Draws like CollectNode walks, narrowing the clip under every enabled mask.
void Canvas::DrawNode(size_t index, const Camera* camera, Renderer& renderer) const {
    const TreeNode& node = _tree[index];
    const GameObject* o = node.object.Get();
    if (!o || !o->ActiveInHierarchy()) return;
    if (const Canvas* nested = node.canvas.Get(); nested && nested != this && !nested->Enabled()) return;
    std::optional<Rect> clip;
    if (const RectMask* mask = node.mask.Get(); mask && mask->Enabled()) clip = mask->ClipRect(camera);
    // Pushed before the object's own graphics, so a mask clips those as well as its children.
    if (clip) renderer.PushClip(*clip);
    for (size_t i = 0; i < node.graphicCount; ++i)
        if (Graphic* g = _treeGraphics[node.firstGraphic + i].Get(); g && g->IsActiveAndEnabled()) {
            // A key of 0 marks a drawing that may not be reused, so the graphic is drawn afresh.
            // With any other key, the segment recorded under the same serial is replayed if the
            // renderer can do so, and Draw is skipped.
            const std::uint64_t key = g->ReusesDrawing() ? g->DrawingKey() : 0;
            if (key != 0 && renderer.ReplaySegment(g->DrawSerial(), key)) continue;
            renderer.BeginSegment(g->DrawSerial(), key);
            g->Draw(renderer);
            renderer.EndSegment();
        }
    for (size_t child = index + 1; child < node.end; child = _tree[child].end) DrawNode(child, camera, renderer);
    if (clip) renderer.PopClip();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : EnabledCanvases())
        if (c->IsRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        bool ao = a->IsOverlay(), bo = b->IsOverlay();
        if (ao != bo) return !ao;
        if (!ao) {
            // A world-space canvas with no camera at all sorts as if its camera had depth 0.
            float da = a->EventCamera() ? a->EventCamera()->Depth() : 0.f;
            float db = b->EventCamera() ? b->EventCamera()->Depth() : 0.f;
            if (da != db) return da < db;
        }
        return a->_sortingOrder < b->_sortingOrder;
    });
    return out;
}

void Canvas::UpdateCanvases() {
    for (Canvas* c : RootCanvases()) {
        c->UpdateRect();
        c->UpdateLayout();
    }
}

void Canvas::Draw(Renderer& renderer) const {
    if (!IsActiveAndEnabled() || !IsRootCanvas()) return;
    Camera* camera = IsOverlay() ? nullptr : EventCamera();
    // Remembered so that the camera's clip, pushed next, is undone at the end by returning to this
    // depth.
    int depth = renderer.ClipDepth();
    if (camera) renderer.PushClip(camera->PixelRect());
    if (!Tree().empty()) DrawNode(0, camera, renderer);
    renderer.RestoreClipDepth(depth);
}

void Canvas::Submit(DrawList& list, DrawKey key) const {
    // The command may run later than this call, so it holds a handle and draws nothing if the
    // canvas is gone by then.
    Handle<Canvas> self(const_cast<Canvas*>(this));
    list.Add(key, [self](Renderer& renderer) {
        if (Canvas* c = self.Get()) c->Draw(renderer);
    });
}

void Canvas::DrawAll(Renderer& renderer) {
    UpdateCanvases();
    for (Canvas* c : RootCanvases()) c->Draw(renderer);
}

void Canvas::SubmitAll(DrawList& list, int layer) {
    UpdateCanvases();
    int order = 0;
    // The key's order is the position in the sorted list, not the sorting order: canvases with
    // sorting orders 5, 5 and 9 get 0, 1 and 2.
    for (Canvas* c : RootCanvases()) c->Submit(list, {layer, order++});
}

void Canvas::InstallDrawers() {
    // Removes earlier hooks first; with two sets installed, canvases would be submitted twice.
    UninstallDrawers();
    Drawers().camera = Graphics::AddCameraDrawer([](const Camera& camera, DrawList& list) {
        for (Canvas* c : RootCanvases()) {
            // A canvas joins only the list of the camera it is seen through, so one without a
            // camera matches none here.
            if (c->IsOverlay() || c->EventCamera() != &camera || !camera.SeesLayer(c->GetGameObject()->Layer()))
                continue;
            // Checked again at draw time, so a camera moved since the last update still has its
            // canvas in place; when nothing changed, this returns early.
            c->UpdateRect();
            c->UpdateLayout();
            c->Submit(list, {c->_sortingLayer, c->_sortingOrder});
        }
    });
    Drawers().overlay = Graphics::AddOverlayDrawer([](DrawList& list) {
        for (Canvas* c : RootCanvases()) {
            if (!c->IsOverlay()) continue;
            c->UpdateRect();
            c->UpdateLayout();
            // Overlays all use layer 0, so their own sorting layer has no effect here.
            c->Submit(list, {0, c->_sortingOrder});
        }
    });
}

void Canvas::UninstallDrawers() {
    if (Drawers().camera) Graphics::RemoveDrawer(Drawers().camera);
    if (Drawers().overlay) Graphics::RemoveDrawer(Drawers().overlay);
    // Clearing the ids makes a second call do nothing.
    Drawers() = {};
}

void Canvas::DumpFields(nlohmann::json& fields) const {
    fields["renderMode"] = ToString(_renderMode);
    fields["sortingOrder"] = _sortingOrder;
    // Written only when it differs from the default of 0.
    if (_sortingLayer) fields["sortingLayer"] = _sortingLayer;
    fields["scaleFactor"] = ScaleFactor();
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::RendererCaches, "CanvasDrawers", &::Engine::Canvas::UninstallDrawers};
}  // namespace

}  // namespace Engine
