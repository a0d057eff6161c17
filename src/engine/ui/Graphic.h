#pragma once
// Base of everything a canvas draws (images, texts): a colour, a material, and whether it is a raycast
// target (takes touches: the event system's raycast finds it and presses land on it).
#include <cstdint>
#include <memory>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/Changes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

class Camera;
class Canvas;
class RectLayout;
class Renderer;

class Graphic : public Component {
public:
    // Gives the object a rect layout when it has none.
    void Awake() override;

    Engine::Color GetColor() const { return _color; }
    void SetColor(Engine::Color c) {
        _color = c;
        DrawingChanged();
    }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }
    // The material set on the graphic, else the shared default interface material.
    const std::shared_ptr<Engine::Material>& GetMaterial() const;
    void SetMaterial(std::shared_ptr<Engine::Material> material) {
        _material = std::move(material);
        DrawingChanged();
    }
    bool HasCustomMaterial() const { return _material != nullptr; }
    static const std::shared_ptr<Engine::Material>& DefaultMaterial();

    RectLayout* GetRectLayout() const;
    Canvas* GetCanvas() const;
    // Colour with the alpha of the canvas groups above it applied.
    Engine::Color DrawColor() const;

    // Whether a press at the screen point, seen through camera (null: overlay), lands on this graphic.
    virtual bool Raycast(Vector2 screen, const Camera* camera) const;
    std::optional<Rect> ScreenRect() const override;
    void DumpFields(nlohmann::json& fields) const override;

    // Draws the graphic on screen; its canvas calls it in hierarchy order (see Canvas::Draw).
    virtual void Draw(Renderer& renderer) const = 0;

    // Changes with every change of what Draw reads of the graphic's own (see DrawingChanged).
    std::uint64_t DrawVersion() const { return _drawVersion; }
    // The graphic among the drawn ones, from frame to frame (the renderer's segment of its calls).
    std::uint64_t DrawSerial() const { return _drawSerial.Value(); }
    // Whether Draw reads nothing but the graphic's own inputs (whose setters call DrawingChanged), its colour with
    // the canvas groups' alpha, its material, its rectangle and where that lies on screen: then its canvas reuses
    // its calls of the frame before while none of these changed (see DrawingKey).
    virtual bool ReusesDrawing() const { return false; }
    // What such a Draw reads, mixed into one word (never 0).
    std::uint64_t DrawingKey() const;

protected:
    // Tells that what Draw draws changed: each setter of the drawing's own inputs calls it, and a graphic that
    // moves on its own calls it each frame it moves (layout, transforms and materials tell of their own changes).
    void DrawingChanged() {
        Engine::Changes::Bump();
        _drawVersion = Engine::Changes::Count();
    }

    // The canvas camera the graphic is seen through (null: overlay).
    const Camera* CanvasCamera() const;

private:
    Engine::Color _color = Engine::Color::White();
    bool _raycastTarget = true;
    std::shared_ptr<Engine::Material> _material;
    std::uint64_t _drawVersion = 0;
    Engine::UniqueSerial _drawSerial;
    mutable CachedComponent<RectLayout> _rect;
    mutable CachedComponent<Canvas> _canvas;
    mutable CanvasGroup::Chain _groups;
};

}  // namespace Engine
