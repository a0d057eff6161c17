#pragma once
// Base of everything a canvas draws (images, texts): a colour, a material, and whether it is a raycast
// target (takes touches: the event system's raycast finds it and presses land on it).
#include <memory>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Math.h"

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
    void SetColor(Engine::Color c) { _color = c; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }
    // The material set on the graphic, else the shared default interface material.
    const std::shared_ptr<Engine::Material>& GetMaterial() const;
    void SetMaterial(std::shared_ptr<Engine::Material> material) { _material = std::move(material); }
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

protected:
    // The canvas camera the graphic is seen through (null: overlay).
    const Camera* CanvasCamera() const;

private:
    Engine::Color _color = Engine::Color::White();
    bool _raycastTarget = true;
    std::shared_ptr<Engine::Material> _material;
};

}  // namespace Engine
