/*
 * Switches a list of objects off and on as the store opens and closes, by way of ShowElements. The
 * elements are held as handles, so ones destroyed in the meantime are skipped.
 */
#include "ui/store/UIWidgetSwitchElementsOnStoreShow.h"

#include "engine/GameObject.h"
#include "framework/MessageExt.h"

namespace Woolvane {

void UIWidgetSwitchElementsOnStoreShow::SetElements(std::vector<Engine::GameObject*> elements) {
    _goElements.assign(elements.begin(), elements.end());
}

void UIWidgetSwitchElementsOnStoreShow::ShowElements(bool status) const {
    for (const auto& element : _goElements)
        if (Engine::GameObject* object = element.Get()) object->SetActive(status);
}

void UIWidgetSwitchElementsOnStoreShow::OnEnable() {
    MessageExt::RegisterHandler<Modules::Store::MessageStoreOpened>(this);
    MessageExt::RegisterHandler<Modules::Store::MessageStoreClosed>(this);
}

// Mirrors OnEnable message for message. Disabling only stops the listening; the elements keep the
// state they last had.
void UIWidgetSwitchElementsOnStoreShow::OnDisable() {
    MessageExt::UnRegisterHandler<Modules::Store::MessageStoreOpened>(this);
    MessageExt::UnRegisterHandler<Modules::Store::MessageStoreClosed>(this);
}

void UIWidgetSwitchElementsOnStoreShow::Handle(const Modules::Store::MessageStoreOpened&) { ShowElements(false); }

void UIWidgetSwitchElementsOnStoreShow::Handle(const Modules::Store::MessageStoreClosed&) { ShowElements(true); }

}  // namespace Woolvane
