#pragma once
// A floating panel the player can drag about the screen; it remembers where it was left.
//
// When enabled the panel goes beneath its siblings and takes its stored place (or its default one
// when nothing is stored). While dragged it follows the pointer; when let go its place is stored
// (without flushing the preference store).
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectLayout.h"

namespace Woolvane {

class UIWidgetDraggable : public Engine::Component, public Engine::IDragHandler, public Engine::IEndDragHandler {
public:
    UIWidgetDraggable() = default;

    Engine::RectLayout* Panel() const { return _panel.Get(); }
    void SetPanel(Engine::RectLayout* panel) { _panel = panel; }
    Engine::Vector3 DefaultPosition() const { return _defaultPosition; }
    void SetDefaultPosition(Engine::Vector3 position) { _defaultPosition = position; }
    const std::string& PrefsKeyPositionX() const { return _prefsKeyPositionX; }
    const std::string& PrefsKeyPositionY() const { return _prefsKeyPositionY; }

    // Back to the default place (x and y of the default position).
    void ResetPosition();

    void OnEnable() override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

private:
    Engine::Handle<Engine::RectLayout> _panel;
    Engine::Vector3 _defaultPosition{};
    std::string _prefsKeyPositionX = "Language.DebugWidgetPositionX";
    std::string _prefsKeyPositionY = "Language.DebugWidgetPositionY";
};

}  // namespace Woolvane
