#pragma once
// Base of the widgets the player presses (buttons, toggles, sliders, input fields): the interactable
// flag, the target graphic (the image that shows the widget and takes its touches) and the pressed state.
// A widget reacts only while IsInteractable: its own flag is on, every canvas group above allows
// interaction and the component is enabled on an active object.
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Graphic;
class RectLayout;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Gives the object a rect layout when it has none.
    void Awake() override;
    void OnDisable() override { _pressed = false; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g) { _targetGraphic = g; }
    // Held down by the pointer right now.
    bool IsPressed() const { return _pressed; }

    RectLayout* GetRectLayout() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    std::optional<Rect> ScreenRect() const override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    bool _interactable = true;
    Handle<Graphic> _targetGraphic;
    bool _pressed = false;
};

}  // namespace Engine
