#pragma once
// Base of components that a camera draws in the world: sorting, material, and the frame's
// drawing context that maps world units to screen pixels.
#include <memory>
#include <optional>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Material.h"

namespace Engine {

class Renderer;

// What a world drawable gets while its camera draws: the renderer and world-to-screen mapping.
class DrawContext {
public:
    DrawContext(Renderer& renderer, const Camera& camera)
        : _renderer(renderer), _camera(camera), _projection(camera.Projection()) {}
    Renderer& GetRenderer() const { return _renderer; }
    const Camera& GetCamera() const { return _camera; }
    // The camera as it stood when the context was made (drawing does not move it).
    Vector2 ToScreen(Vector3 world) const { return _projection.WorldToScreen(world).XY(); }
    float ToPixels(float worldLength) const { return worldLength * _camera.PixelsPerUnit(); }

private:
    Renderer& _renderer;
    const Camera& _camera;
    ScreenProjection _projection;
};

class RenderComponent : public Component {
public:
    RenderComponent() = default;
    RenderComponent(const RenderComponent& other);

    // Draw order: sorting layer first, then sorting order, then the order of submission.
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The shared material (may be null).
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        _material = std::move(material);
        _ownsMaterial = false;
    }
    // This renderer's own copy, made on first use (changes affect only this renderer).
    Material& GetMaterial();

    // Draws with the frame's context; called by the camera that sees this object.
    virtual void Draw(const DrawContext& context) = 0;
    // World-space bounds in the x-y plane, for the scene dump and culling; none by default.
    virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }
    std::optional<Rect> ScreenRect() const override;

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
};

}  // namespace Engine
