/*
 * Draws a frame from one process-wide state: the renderer, the hooked drawers and a single draw
 * list that every pass reuses. Render starts the frame, then for each camera queues the components
 * it can see, lets the camera drawers add theirs and executes the list. Overlay drawers fill the
 * list after the last camera. Without a renderer, Render does nothing.
 */
#include "engine/Graphics.h"

#include <vector>

#include "engine/Camera.h"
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
    int nextId = 1;
    DrawList list;
};

GraphicsState& S() {
    static GraphicsState s;
    return s;
}

}  // namespace

void Graphics::SetRenderer(std::unique_ptr<Renderer> renderer) { S().renderer = std::move(renderer); }
Renderer* Graphics::Current() { return S().renderer.get(); }

int Graphics::AddCameraDrawer(CameraDrawer drawer) {
    // Both kinds of drawer take ids from one counter, so RemoveDrawer can search both lists with a
    // single id.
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
    std::vector<Camera*> cameras = Camera::AllCameras();
    renderer.BeginFrame(!cameras.empty() && cameras.front()->ClearsBackground() ? cameras.front()->BackgroundColor()
                                                                               : Color::Black());
    std::vector<RenderComponent*> drawables = GameObject::FindObjectsOfType<RenderComponent>();
    for (Camera* camera : cameras) {
        // The front camera's colour already went into BeginFrame; a later one fills only its own
        // rectangle, keeping what earlier cameras drew elsewhere.
        if (camera != cameras.front() && camera->ClearsBackground())
            renderer.FillRect(camera->PixelRect(), camera->BackgroundColor());
        Rect viewport = camera->PixelRect();
        Matrix4x4 toCamera = camera->GetTransform().WorldToLocalMatrix();
        for (RenderComponent* d : drawables) {
            if (!d->Enabled() || !camera->SeesLayer(d->GetGameObject()->Layer())) continue;
            // Beyond the far plane or behind the camera: not drawn.
            float depth = toCamera.MultiplyPoint(d->GetTransform().Position()).z;
            // With a far plane of 100, depths 0 and 100 are still drawn and 100.5 is skipped.
            if (depth < 0.f || depth > camera->FarClipPlane()) continue;
            // Drawing waits until Execute, so a component destroyed in between reads as absent and
            // is skipped.
            Handle<RenderComponent> handle = d;
            s.list.Add({d->SortingLayer(), d->SortingOrder()}, viewport, [handle, camera](Renderer& r) {
                if (RenderComponent* live = handle.Get()) live->Draw(DrawContext(r, *camera));
            });
        }
        // Iterates over a copy, because a drawer may add or remove drawers while it runs.
        for (auto& [id, drawer] : std::vector(s.cameraDrawers)) drawer(*camera, s.list);
        s.list.Execute(renderer);
    }
    for (auto& [id, drawer] : std::vector(s.overlayDrawers)) drawer(s.list);
    s.list.Execute(renderer);
}

// The id counter is not rewound, so an id from before a reset cannot match a drawer added later.
void Graphics::Reset() {
    S().cameraDrawers.clear();
    S().overlayDrawers.clear();
    S().list.Clear();
    S().renderer.reset();
}

}  // namespace Engine
