/*
 * Passes a show or hide request to the held object and keeps the locator entry in step with
 * enabling.
 */
#include "ui/menu/LoadingCatService.h"

#include "framework/ServiceLocator.h"

namespace Woolvane {

void LoadingCatService::ShowContent(bool status) {
    // An empty handle makes the call do nothing.
    if (Engine::GameObject* content = _content.Get()) content->SetActive(status);
}

void LoadingCatService::OnEnable() { ServiceLocator::Register<LoadingCatService>(this); }

void LoadingCatService::OnDisable() { ServiceLocator::UnRegister<LoadingCatService>(this); }

}  // namespace Woolvane
