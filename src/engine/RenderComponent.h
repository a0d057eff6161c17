#pragma once
// Base of components that a camera draws in the world: sorting, material, and the frame's
// drawing context that maps world units to screen pixels.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Camera.h"
#include "engine/Changes.h"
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
    const ScreenProjection& Projection() const { return _projection; }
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
    void SetSortingLayer(int layer) {
        _sortingLayer = layer;
        DrawingChanged();
    }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) {
        _sortingOrder = order;
        DrawingChanged();
    }

    // The shared material (may be null).
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        _material = std::move(material);
        _ownsMaterial = false;
        DrawingChanged();
    }
    // This renderer's own copy, made on first use (changes affect only this renderer).
    Material& GetMaterial();

    // Draws with the frame's context; called by the camera that sees this object.
    virtual void Draw(const DrawContext& context) = 0;
    // World-space bounds in the x-y plane, for the scene dump and culling; none by default.
    virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }
    std::optional<Rect> ScreenRect() const override;

    // Changes with every change of what Draw reads of the component's own (see DrawingChanged).
    std::uint64_t DrawVersion() const { return _drawVersion; }
    // The component among the drawn ones, from frame to frame (the renderer's segment of its calls).
    std::uint64_t DrawSerial() const { return _drawSerial.Value(); }
    // Whether Draw reads nothing but the component's own inputs (whose setters call DrawingChanged), its
    // transforms, its shared material and the camera: then its calls of the frame before are reused while none
    // of these changed.
    virtual bool ReusesDrawing() const { return false; }

protected:
    // Tells that what Draw draws changed: each setter of the drawing's own inputs calls it, and a component
    // that moves on its own calls it each frame it moves (transforms and materials tell of their own changes).
    void DrawingChanged() {
        Changes::Bump();
        _drawVersion = Changes::Count();
    }

private:
    std::uint64_t _drawVersion = 0;
    UniqueSerial _drawSerial;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
};

}  // namespace Engine
