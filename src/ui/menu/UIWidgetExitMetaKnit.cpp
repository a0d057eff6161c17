/*
 * Passes the click on to the registered IMetaKnitService, with ExitMode's argument fixed at true.
 */
#include "ui/menu/UIWidgetExitMetaKnit.h"

#include "framework/ServiceLocator.h"
#include "framework/services/IMetaKnitService.h"

namespace Woolvane {

void UIWidgetExitMetaKnit::OnClicked() { ServiceLocator::Resolve<IMetaKnitService>()->ExitMode(true); }

}  // namespace Woolvane
