#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectLayout.h"

namespace Engine {

void Graphic::Awake() { RectLayout::Ensure(*GetGameObject()); }

const std::shared_ptr<Engine::Material>& Graphic::DefaultMaterial() {
    static const std::shared_ptr<Engine::Material> material = [] {
        auto m = std::make_shared<Engine::Material>("UI/Default");
        m->SetName("Default UI Material");
        return m;
    }();
    return material;
}

const std::shared_ptr<Engine::Material>& Graphic::GetMaterial() const {
    return _material ? _material : DefaultMaterial();
}

RectLayout* Graphic::GetRectLayout() const { return _rect.Get(GetGameObject()); }

Canvas* Graphic::GetCanvas() const { return _canvas.GetInParent(GetGameObject()); }

Engine::Color Graphic::DrawColor() const {
    Engine::Color c = _color;
    if (GetGameObject()) c.a *= _groups.Alpha(*GetGameObject());
    return c;
}

const Camera* Graphic::CanvasCamera() const {
    Canvas* canvas = GetCanvas();
    if (!canvas) return nullptr;
    Canvas* root = canvas->RootCanvas();
    return root->IsOverlay() ? nullptr : root->EventCamera();
}

bool Graphic::Raycast(Vector2 screen, const Camera* camera) const {
    RectLayout* rt = GetRectLayout();
    return rt && rt->ContainsScreenPoint(screen, camera);
}

std::optional<Rect> Graphic::ScreenRect() const {
    RectLayout* rt = GetRectLayout();
    return rt ? rt->ScreenRect() : std::nullopt;
}

void Graphic::DumpFields(nlohmann::json& fields) const {
    fields["color"] = {_color.r, _color.g, _color.b, _color.a};
    fields["raycastTarget"] = _raycastTarget;
    fields["enabled"] = Enabled();
}

}  // namespace Engine
