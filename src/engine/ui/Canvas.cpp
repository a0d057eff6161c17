/*
 * Fits root canvases to the screen or a camera, lays out their children and draws their graphics.
 * Enabled canvases are kept in a static list, from which RootCanvases picks and sorts the topmost
 * ones. Each is then taken through UpdateRect and UpdateLayout, in that order, before it is drawn
 * directly or submitted to a draw list. Nested canvases take their overlay state, camera and scale
 * from the root, and their graphics are drawn by the root's walk. InstallDrawers hooks the same
 * path into Graphics, once for cameras and once for overlays.
 */
#include "engine/ui/Canvas.h"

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
    if (!parent) {
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
        t.SetLocalScale({scale, scale, scale});
        return;
    }
    t.SetPosition(position);
    t.SetRotation(rotation);
    // The local scale is what remains after the parent's: a wanted 0.5 under a parent scaled 2
    // gives 0.25. A parent axis scaled to about zero cannot be divided out, so the wanted value is
    // used as it is.
    Vector3 ps = parent->LossyScale();
    auto div = [](float a, float b) { return std::fabs(b) > Mathf::Epsilon ? a / b : a; };
    t.SetLocalScale({div(scale, ps.x), div(scale, ps.y), div(scale, ps.z)});
}

// Works from the top down, fitters before grids on each object, so a child's controllers run after
// its parent's.
void RunLayoutControllers(GameObject& o) {
    for (auto* fitter : o.GetComponents<RatioFitter>())
        if (fitter->IsActiveAndEnabled()) fitter->SetLayout();
    for (auto* grid : o.GetComponents<GridLayout>())
        if (grid->IsActiveAndEnabled()) grid->SetLayout();
    for (GameObject* child : o.Children())
        if (child->ActiveInHierarchy()) RunLayoutControllers(*child);
}

// Appends an object's own graphics first, then its children's in order. An enabled nested canvas
// is walked as part of the root, while a disabled one hides its whole subtree.
void Collect(const GameObject& o, const Canvas* root, std::vector<Graphic*>& out) {
    if (!o.ActiveInHierarchy()) return;
    if (auto* nested = o.GetComponent<Canvas>(); nested && nested != root && !nested->Enabled()) return;
    for (auto* g : o.GetComponents<Graphic>())
        if (g->IsActiveAndEnabled()) out.push_back(g);
    for (GameObject* child : o.Children()) Collect(*child, root, out);
}

// Draws like Collect walks, narrowing the clip under every enabled mask.
void DrawTree(const GameObject& o, const Canvas* root, const Camera* camera, Renderer& renderer) {
    if (!o.ActiveInHierarchy()) return;
    if (auto* nested = o.GetComponent<Canvas>(); nested && nested != root && !nested->Enabled()) return;
    std::optional<Rect> clip;
    if (auto* mask = o.GetComponent<RectMask>(); mask && mask->Enabled()) clip = mask->ClipRect(camera);
    // The clip goes on before the object's own graphics, so a mask also cuts those, and comes off
    // only after the children are drawn.
    if (clip) renderer.PushClip(*clip);
    for (auto* g : o.GetComponents<Graphic>())
        if (g->IsActiveAndEnabled()) g->Draw(renderer);
    for (GameObject* child : o.Children()) DrawTree(*child, root, camera, renderer);
    if (clip) renderer.PopClip();
}

// An id of 0 means that drawer is not installed.
struct DrawerIds {
    int camera = 0;
    int overlay = 0;
};

DrawerIds& Drawers() {
    static DrawerIds ids;
    return ids;
}

}  // namespace

const char* ToString(RenderMode mode) {
    switch (mode) {
        case RenderMode::ScreenSpaceOverlay: return "ScreenSpaceOverlay";
        case RenderMode::ScreenSpaceCamera: return "ScreenSpaceCamera";
        case RenderMode::WorldSpace: return "WorldSpace";
    }
    return "?";
}

namespace {

// The enabled canvases on active objects, in the order they were enabled: the root canvases
// are asked for several times a frame, so they are kept rather than searched for.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

void Canvas::Awake() {
    RectLayout::Ensure(*GetGameObject());
    UpdateRect();
}

void Canvas::OnEnable() { EnabledCanvases().push_back(this); }

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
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

bool Canvas::IsRootCanvas() const {
    GameObject* parent = GetGameObject() ? GetGameObject()->Parent() : nullptr;
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

// Walks to the very top and keeps the last canvas met: for A above B above C, C gives A. Disabled
// canvases on the way count too.
Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (GameObject* o = GetGameObject() ? GetGameObject()->Parent() : nullptr; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::IsOverlay() const {
    const Canvas* root = RootCanvas();
    if (root != this) return root->IsOverlay();
    // Camera mode without a camera falls back to overlay, which fits EventCamera returning null in
    // the same case.
    return _renderMode == RenderMode::ScreenSpaceOverlay ||
           (_renderMode == RenderMode::ScreenSpaceCamera && !_worldCamera.Get());
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    if (root != this) return root->EventCamera();
    switch (_renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return _worldCamera.Get();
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
    auto* scaler = GetGameObject() ? GetGameObject()->GetComponent<ScreenScaler>() : nullptr;
    if (!scaler || !scaler->Enabled()) return 1.f;
    Rect px = PixelRect();
    return scaler->ComputeScaleFactor({px.width, px.height});
}

void Canvas::UpdateRect() {
    if (!GetGameObject() || !IsRootCanvas() || _renderMode == RenderMode::WorldSpace) return;
    RectLayout* rt = RectLayout::Ensure(*GetGameObject());
    Rect px = PixelRect();
    float scale = ScaleFactor();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    // Dividing here and scaling the transform back up fills the same pixels: 1920 x 1080 at scale
    // 1.5 becomes 1280 x 720 units.
    rt->SetSizeDelta({px.width / scale, px.height / scale});
    Transform& t = GetTransform();
    if (Camera* camera = IsOverlay() ? nullptr : EventCamera()) {
        const Transform& ct = camera->GetTransform();
        Quaternion rotation = ct.Rotation();
        // The orthographic size is half the view height, so size 5 over 1000 pixels gives 0.01
        // world units per pixel. A rectangle without height counts as one pixel high to avoid
        // dividing by zero.
        float unitsPerPixel = 2.f * camera->OrthographicSize() / (px.height > 0 ? px.height : 1.f);
        PlaceInWorld(t, ct.Position() + rotation * Vector3{0, 0, _planeDistance}, rotation, scale * unitsPerPixel);
    } else {
        // Overlay space uses one world unit per pixel, so a 1920 x 1080 screen centres the canvas
        // at 960, 540.
        PlaceInWorld(t, {px.x + px.width / 2, px.y + px.height / 2, 0}, Quaternion::Identity(), scale);
    }
    rt->ApplyLayout();
}

void Canvas::UpdateLayout() {
    GameObject* o = GetGameObject();
    if (!o || !o->ActiveInHierarchy()) return;
    RunLayoutControllers(*o);
    if (auto* rt = o->GetComponent<RectLayout>()) rt->ApplyLayout();
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
    if (GameObject* o = GetGameObject()) Collect(*o, this, out);
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : EnabledCanvases())
        if (c->IsRootCanvas()) out.push_back(c);
    // The order is back to front: camera canvases by camera depth and then sorting order, followed
    // by overlays by sorting order. The stable sort leaves ties in the order of enabling.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        bool ao = a->IsOverlay(), bo = b->IsOverlay();
        if (ao != bo) return !ao;
        if (!ao) {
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
    // Nested canvases draw nothing themselves, since the root's walk already covers them.
    if (!IsActiveAndEnabled() || !IsRootCanvas()) return;
    Camera* camera = IsOverlay() ? nullptr : EventCamera();
    int depth = renderer.ClipDepth();
    if (camera) renderer.PushClip(camera->PixelRect());
    if (const GameObject* o = GetGameObject()) DrawTree(*o, this, camera, renderer);
    renderer.RestoreClipDepth(depth);
}

void Canvas::Submit(DrawList& list, DrawKey key) const {
    // The list may run after the canvas is gone, so the entry holds a handle and looks the canvas
    // up when drawn.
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
    // Numbering the sorted canvases 0, 1, 2 within one layer carries their order over to the list
    // keys.
    for (Canvas* c : RootCanvases()) c->Submit(list, {layer, order++});
}

void Canvas::InstallDrawers() {
    // Installing twice would otherwise register the drawers a second time and submit each canvas
    // twice.
    UninstallDrawers();
    Drawers().camera = Graphics::AddCameraDrawer([](const Camera& camera, DrawList& list) {
        for (Canvas* c : RootCanvases()) {
            if (c->IsOverlay() || c->EventCamera() != &camera || !camera.SeesLayer(c->GetGameObject()->Layer()))
                continue;
            // Refit just before submitting, so the canvas follows the camera's present position,
            // size and pixel rectangle.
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
            c->Submit(list, {0, c->_sortingOrder});
        }
    });
}

void Canvas::UninstallDrawers() {
    if (Drawers().camera) Graphics::RemoveDrawer(Drawers().camera);
    if (Drawers().overlay) Graphics::RemoveDrawer(Drawers().overlay);
    Drawers() = {};
}

void Canvas::DumpFields(nlohmann::json& fields) const {
    fields["renderMode"] = ToString(_renderMode);
    fields["sortingOrder"] = _sortingOrder;
    // Layer 0 is left out of the dump.
    if (_sortingLayer) fields["sortingLayer"] = _sortingLayer;
    fields["scaleFactor"] = ScaleFactor();
}

}  // namespace Engine
