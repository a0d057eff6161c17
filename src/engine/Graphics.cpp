/*
 * Draws the scene from a registry of render components and two lists of hooked drawers, all held
 * in one process-wide state. Render first decides whether the frame on screen can stay; otherwise
 * it goes camera by camera, fills a draw list with deferred commands, lets the camera drawers add
 * theirs and executes the list, with the overlay drawers last. Each component command either
 * replays an earlier recorded segment or records a new one, decided by a key hashed from what the
 * component draws from.
 */
#include "engine/Graphics.h"
#include "engine/ProcessState.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/Camera.h"
#include "engine/Changes.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/RenderComponent.h"
#include "engine/Renderer.h"

namespace Engine {
namespace {

struct GraphicsState {
    std::unique_ptr<Renderer> renderer;
    std::vector<std::pair<int, Graphics::CameraDrawer>> cameraDrawers;
    std::vector<std::pair<int, Graphics::OverlayDrawer>> overlayDrawers;
    // Shared by both drawer lists, so an id belongs to one drawer at most and RemoveDrawer can
    // search both.
    int nextId = 1;
    DrawList list;
    std::vector<RenderComponent*> drawn;  // the registry, see RenderComponents
    std::uint64_t sortedAt = 0;           // hierarchy version the registry was sorted at (0: to sort)
    std::uint64_t drawnChanges = 0;       // the change counter as the frame on screen left it (0: none)
};

GraphicsState& S() {
    static GraphicsState s;
    return s;
}

// What a component that reuses its drawing draws from: its own inputs, its material, its transforms up to the
// root and the camera's projection. Versions are never shared, so equal keys mean the same inputs.
std::uint64_t DrawingKey(const RenderComponent& component, const DrawContext& context) {
    // The material's address goes in along with its version, so swapping materials changes the
    // key, and a null material counts as 0 for both.
    std::uint64_t key = FrameRecord::Mix(0x5EED, component.DrawVersion());
    const auto& material = component.SharedMaterial();
    key = FrameRecord::Mix(key, reinterpret_cast<std::uintptr_t>(material.get()));
    key = FrameRecord::Mix(key, material ? material->Version() : 0);
    // Every ancestor's version goes in as well, so a parent that moves changes the key of what
    // hangs below it.
    for (const GameObject* o = component.GetGameObject(); o; o = o->Parent())
        key = FrameRecord::Mix(key, o->GetTransform().Version());
    const ScreenProjection& projection = context.Projection();
    static_assert(sizeof(ScreenProjection) % 8 == 0, "hashed in words");
    const auto* words = reinterpret_cast<const unsigned char*>(&projection);
    for (size_t i = 0; i < sizeof projection; i += 8) {
        // The bytes are copied into a word because reading them through a cast pointer would break
        // the aliasing rules.
        std::uint64_t w;
        std::memcpy(&w, words + i, 8);
        key = FrameRecord::Mix(key, w);
    }
    // 0 is kept to mean "do not replay" in Render, so a hash that happens to be 0 becomes 1.
    return key ? key : 1;
}

// Ends the segment however the drawing ends.
struct SegmentScope {
    SegmentScope(Renderer& renderer, std::uint64_t id, std::uint64_t key) : renderer(renderer) {
        renderer.BeginSegment(id, key);
    }
    ~SegmentScope() { renderer.EndSegment(); }
    // A copy would end the same segment a second time.
    SegmentScope(const SegmentScope&) = delete;
    SegmentScope& operator=(const SegmentScope&) = delete;
    Renderer& renderer;
};

// Each hierarchy key is built once up front rather than inside the comparison, and the stable sort
// keeps components with equal keys in their present order. The hierarchy version starts at 1, so a
// sortedAt of 0 always leads to a sort.
void SortRegistry(GraphicsState& s) {
    if (s.sortedAt == GameObject::HierarchyVersion()) return;
    std::vector<std::pair<std::vector<std::int64_t>, RenderComponent*>> keyed;
    keyed.reserve(s.drawn.size());
    for (RenderComponent* c : s.drawn) keyed.emplace_back(GameObject::HierarchyKey(*c), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) s.drawn[i] = keyed[i].second;
    s.sortedAt = GameObject::HierarchyVersion();
}

}  // namespace

// Appends without looking for a duplicate: a component registered twice would be drawn twice.
void Graphics::Register(RenderComponent* component) {
    S().drawn.push_back(component);
    S().sortedAt = 0;
}

// Taking one out leaves the others in order, so no new sort is asked for.
void Graphics::Unregister(RenderComponent* component) { std::erase(S().drawn, component); }

// The reference is to the live registry, which Register and Unregister alter; copy it before
// running code that may enable or disable components.
const std::vector<RenderComponent*>& Graphics::RenderComponents() {
    SortRegistry(S());
    return S().drawn;
}

void Graphics::SetRenderer(std::unique_ptr<Renderer> renderer) {
    S().renderer = std::move(renderer);
    // The remembered count belongs to a frame of the previous renderer, so it is dropped and the
    // new one draws.
    S().drawnChanges = 0;
}
Renderer* Graphics::Current() { return S().renderer.get(); }

int Graphics::AddCameraDrawer(CameraDrawer drawer) {
    S().cameraDrawers.emplace_back(S().nextId, std::move(drawer));
    return S().nextId++;
}

int Graphics::AddOverlayDrawer(OverlayDrawer drawer) {
    S().overlayDrawers.emplace_back(S().nextId, std::move(drawer));
    return S().nextId++;
}

void Graphics::RemoveDrawer(int id) {
    std::erase_if(S().cameraDrawers, [id](auto& p) { return p.first == id; });
    std::erase_if(S().overlayDrawers, [id](auto& p) { return p.first == id; });
}

void Graphics::Render() {
    GraphicsState& s = S();
    if (!s.renderer) return;
    Renderer& renderer = *s.renderer;
    // Nothing changed since the frame on screen was drawn: it stays, unrecorded.
    if (s.drawnChanges == Changes::Count() && renderer.KeepFrame()) return;
    std::vector<Camera*> cameras = Camera::AllCameras();
    renderer.BeginFrame(!cameras.empty() && cameras.front()->ClearsBackground() ? cameras.front()->BackgroundColor()
                                                                               : Color::Black());
    // A copy: drawing may enable or disable components.
    std::vector<RenderComponent*> drawables = RenderComponents();
    for (Camera* camera : cameras) {
        // The first camera's colour already went into BeginFrame. A later one fills just its own
        // rectangle, over what earlier cameras drew there, before its own list runs.
        if (camera != cameras.front() && camera->ClearsBackground())
            renderer.FillRect(camera->PixelRect(), camera->BackgroundColor());
        Rect viewport = camera->PixelRect();
        Matrix4x4 toCamera = camera->GetTransform().WorldToLocalMatrix();
        for (RenderComponent* d : drawables) {
            if (!d->Enabled() || !camera->SeesLayer(d->GetGameObject()->Layer())) continue;
            // Beyond the far plane or behind the camera: not drawn.
            float depth = toCamera.MultiplyPoint(d->GetTransform().Position()).z;
            // Only the object's position is tested, not its extent. With a far plane of 100,
            // depths 0 and 100 are drawn while -1 and 120 are skipped.
            if (depth < 0.f || depth > camera->FarClipPlane()) continue;
            Handle<RenderComponent> handle = d;
            // The command runs later, in Execute, when an earlier command may have destroyed the
            // component; hence the weak handle, looked up again there.
            s.list.Add({d->SortingLayer(), d->SortingOrder()}, viewport, [handle, camera](Renderer& r) {
                RenderComponent* live = handle.Get();
                if (!live) return;
                DrawContext context(r, *camera);
                // The camera is part of the id, so a component seen by two cameras has a separate
                // segment for each.
                std::uint64_t id = FrameRecord::Mix(live->DrawSerial(), reinterpret_cast<std::uintptr_t>(camera));
                std::uint64_t key = live->ReusesDrawing() ? DrawingKey(*live, context) : 0;
                if (key != 0 && r.ReplaySegment(id, key)) return;
                SegmentScope segment(r, id, key);
                live->Draw(context);
            });
        }
        // Walks a copy, so a drawer may add or remove drawers while it runs.
        for (auto& [id, drawer] : std::vector(s.cameraDrawers)) drawer(*camera, s.list);
        s.list.Execute(renderer);
    }
    for (auto& [id, drawer] : std::vector(s.overlayDrawers)) drawer(s.list);
    s.list.Execute(renderer);
    // Read after drawing, so changes counted during the drawing itself do not alone force another
    // frame.
    s.drawnChanges = Changes::Count();
}

// The id counter keeps running, so an id handed out before a reset cannot match a drawer added
// after it.
void Graphics::Reset() {
    S().cameraDrawers.clear();
    S().overlayDrawers.clear();
    S().list.Clear();
    S().renderer.reset();
    S().drawnChanges = 0;
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Renderer, "Graphics", &::Engine::Graphics::Reset};
}  // namespace

}  // namespace Engine
