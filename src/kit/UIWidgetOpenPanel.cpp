/*
 * Subscribes to the button on its own object in Awake and drops the subscription in OnDestroy, so
 * disabling the component does not by itself end the listening. Without a button on the object,
 * nothing is subscribed.
 */
#include "kit/UIWidgetOpenPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "framework/UI.h"

namespace Woolvane {

void UIWidgetOpenPanel::Awake() {
    if (auto* button = GetGameObject()->GetComponent<Engine::Button>())
        _listener = button->OnClick().Subscribe([this] { OnClicked(); });
}

void UIWidgetOpenPanel::OnDestroy() { _listener.Reset(); }

void UIWidgetOpenPanel::OnClicked() const {
    UI* ui = UI::Instance();
    if (!ui) {
        Engine::Log::Error("UIWidgetOpenPanel: no panel manager; the panel is not opened");
        return;
    }
    ui->Open(_panelId);
}

}  // namespace Woolvane
