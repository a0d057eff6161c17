/*
 * Switches the panel's own object on or off in routines that never suspend, and hands the panel
 * itself to subscribers when it is destroyed.
 */
#include "framework/PanelExample.h"

#include "engine/GameObject.h"

namespace Woolvane {

Engine::Routine PanelExample::Show() {
    if (Engine::GameObject* object = GetGameObject()) object->SetActive(true);
    co_return;
}

Engine::Routine PanelExample::Hide() {
    if (Engine::GameObject* object = GetGameObject()) object->SetActive(false);
    co_return;
}

void PanelExample::SetData(const std::shared_ptr<IDataProvider>& /*data*/) {}

void PanelExample::OnDestroy() { _onDestroyInvoke.Invoke(this); }

}  // namespace Woolvane
