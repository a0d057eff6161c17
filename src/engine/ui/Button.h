#pragma once
// A button: a click (press and release on it) while interactable raises OnClick. Pointer down and up on
// it raise OnPointerDownEvent and OnPointerUpEvent whether or not it is interactable, like an event
// trigger beside the button; listeners that care test Interactable() themselves.
#include <nlohmann/json_fwd.hpp>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    UIEvent<>& OnClick() { return _onClick; }
    UIEvent<>& OnPointerDownEvent() { return _onDown; }
    UIEvent<>& OnPointerUpEvent() { return _onUp; }

    // A click from code: raises OnClick when interactable.
    void Press();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    UIEvent<> _onClick;
    UIEvent<> _onDown;
    UIEvent<> _onUp;
};

}  // namespace Engine
