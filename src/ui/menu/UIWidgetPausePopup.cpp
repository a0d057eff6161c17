/*
 * Switches the pause content on or off and passes a continue press on as a message; the press does
 * not hide the content here, which takes a call of Show(false).
 */
#include "ui/menu/UIWidgetPausePopup.h"

#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/UIMessages.h"

namespace Woolvane {

void UIWidgetPausePopup::Show(bool status) {
    if (Engine::GameObject* content = _content.Get()) content->SetActive(status);
}

void UIWidgetPausePopup::OnClickedContinue() {
    MessageExt::DispatchMessage(this, UIMessages::MessageUIPausePopupClickedContinue{});
}

void UIWidgetPausePopup::OnEnable() { ServiceLocator::Register<UIWidgetPausePopup>(this); }

void UIWidgetPausePopup::OnDisable() { ServiceLocator::UnRegister<UIWidgetPausePopup>(this); }

}  // namespace Woolvane
