/*
 * A click handler that finds the settings popup through the service locator and shows it.
 */
#include "ui/UIWidgetOpenSettingsPopup.h"

#include "framework/ServiceLocator.h"
#include "ui/UIWidgetSettingsPopup.h"

namespace Woolvane {

void UIWidgetOpenSettingsPopup::OnClicked() { ServiceLocator::Resolve<UIWidgetSettingsPopup>()->Show(true); }

}  // namespace Woolvane
