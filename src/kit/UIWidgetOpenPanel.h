#pragma once
// A button that opens a panel: a click opens _panelId through the panel manager, without data.
#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/PanelId.h"

namespace Woolvane {

class UIWidgetOpenPanel : public Engine::Component {
public:
    void SetPanelId(PanelId id) { _panelId = id; }
    void OnClicked() const;

    void Awake() override;
    void OnDestroy() override;

private:
    PanelId _panelId{};
    Engine::Subscription _listener;
};

}  // namespace Woolvane
