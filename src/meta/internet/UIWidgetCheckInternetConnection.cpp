/*
 * Turns a click on the button into a request for a new connectivity check, without waiting for its
 * result.
 */
#include "meta/internet/UIWidgetCheckInternetConnection.h"

#include "framework/ServiceLocator.h"
#include "framework/services/IInternetConnectionCheck.h"

namespace Woolvane {

void UIWidgetCheckInternetConnection::OnButtonClick() {
    ServiceLocator::Resolve<IInternetConnectionCheck>()->TryCheckInternetConnection();
}

}  // namespace Woolvane
