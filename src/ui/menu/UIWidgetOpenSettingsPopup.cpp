/*
 * Shows the settings popup found through the service locator, then reports the opening as an
 * analytics event.
 */
#include "ui/menu/UIWidgetOpenSettingsPopup.h"

#include "framework/ServiceLocator.h"
#include "sdk/events/VeltricsEvents.h"
#include "ui/menu/UIWidgetSettingsPopup.h"

namespace Woolvane {

void UIWidgetOpenSettingsPopup::OnClicked() {
    ServiceLocator::Resolve<UIWidgetSettingsPopup>()->Show(true);
    VeltricsEvents::NotifyUIOpenSettings();
}

}  // namespace Woolvane
