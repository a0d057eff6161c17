/*
 * Supplies what canvas graphics share: material fallback, final colour, hit test and the key by
 * which unchanged drawing is recognised. DrawingKey gathers the results of the other methods, so
 * whatever a reusable Draw reads has to reach the key through one of them or through the draw
 * version. Layout, canvas and groups are looked up through the graphic's mutable caches, which
 * lets const methods refresh them.
 */
#include "engine/ui/Graphic.h"

#include <cstring>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "engine/FrameRecord.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectLayout.h"

namespace Engine {

void Graphic::Awake() { RectLayout::Ensure(*GetGameObject()); }

// Built on first use and shared by every graphic without a material of its own, so a change to it
// shows on all of them.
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

// The group alpha goes into a copy; _color keeps the value that was set, so fading a group in and
// out loses nothing.
Engine::Color Graphic::DrawColor() const {
    Engine::Color c = _color;
    if (GetGameObject()) c.a *= _groups.Alpha(*GetGameObject());
    return c;
}

std::uint64_t Graphic::DrawingKey() const {
    std::uint64_t key = FrameRecord::Mix(0, _drawVersion);
    const std::shared_ptr<Engine::Material>& material = GetMaterial();
    // The address tells one material from another, the version tells of edits within the same one;
    // either alone would miss a change.
    key = FrameRecord::Mix(key, reinterpret_cast<std::uintptr_t>(material.get()));
    key = FrameRecord::Mix(key, material ? material->Version() : 0);
    // The values themselves, bit for bit: they come from the transforms, layouts and canvas groups above.
    auto mixFloats = [&key](std::initializer_list<float> values) {
        // Comparing bits is stricter than comparing values: 0 and -0 give different keys, which at
        // worst costs a redraw.
        for (float v : values) {
            std::uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            key = FrameRecord::Mix(key, bits);
        }
    };
    const Engine::Color color = DrawColor();
    mixFloats({color.r, color.g, color.b, color.a});
    if (const RectLayout* layout = GetRectLayout()) {
        const Camera* camera = CanvasCamera();
        key = FrameRecord::Mix(key, reinterpret_cast<std::uintptr_t>(camera));
        const Rect rect = layout->GetRect();
        const Affine2D toScreen = layout->LocalToScreen(camera);
        mixFloats({rect.x, rect.y, rect.width, rect.height, toScreen.a, toScreen.b, toScreen.c, toScreen.d,
                   toScreen.tx, toScreen.ty});
    }
    // 0 is kept out of the results, so a mixed value of 0 becomes 1.
    return key ? key : 1;
}

// The root canvas decides between overlay and camera, also for a graphic inside a nested canvas.
// Null also stands for a graphic without a canvas.
const Camera* Graphic::CanvasCamera() const {
    Canvas* canvas = GetCanvas();
    if (!canvas) return nullptr;
    Canvas* root = canvas->RootCanvas();
    return root->IsOverlay() ? nullptr : root->EventCamera();
}

// Tests the rectangle alone, so a fully transparent graphic still takes touches. Without a layout
// nothing hits.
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
