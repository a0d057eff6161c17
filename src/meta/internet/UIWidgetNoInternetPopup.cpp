/*
 * Shows the popup's content when a connectivity check reports no connection, and hides it again
 * when the player retries. The retry only requests a check; its answer comes back as a message to
 * Handle, which is registered from OnEnable to OnDisable.
 */
#include "meta/internet/UIWidgetNoInternetPopup.h"

#include <nlohmann/json.hpp>

#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IInternetConnectionCheck.h"

namespace Woolvane {

using InternetConnection::MessageInternetConnectionCheckCompleted;

void UIWidgetNoInternetPopup::Show(bool status) {
    if (Engine::GameObject* content = _content.Get()) content->SetActive(status);
}

void UIWidgetNoInternetPopup::OnClickedRetry() {
    // Hide first: if the check reported a failure within the call, hiding afterwards would cover
    // the popup it had just shown.
    Show(false);
    ServiceLocator::Resolve<IInternetConnectionCheck>()->TryCheckInternetConnection();
}

void UIWidgetNoInternetPopup::Handle(const MessageInternetConnectionCheckCompleted& message) {
    if (!message.IsConnected) Show(true);
}

void UIWidgetNoInternetPopup::OnEnable() { MessageExt::RegisterHandler<MessageInternetConnectionCheckCompleted>(this); }

void UIWidgetNoInternetPopup::OnDisable() {
    MessageExt::UnRegisterHandler<MessageInternetConnectionCheckCompleted>(this);
}

void UIWidgetNoInternetPopup::DumpFields(nlohmann::json& fields) const { fields["isShown"] = IsShown(); }

}  // namespace Woolvane
