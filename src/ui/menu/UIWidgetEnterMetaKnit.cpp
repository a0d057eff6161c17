/*
 * Passes the click straight on to the registered IMetaKnitService and keeps no state.
 */
#include "ui/menu/UIWidgetEnterMetaKnit.h"

#include "framework/ServiceLocator.h"
#include "framework/services/IMetaKnitService.h"

namespace Woolvane {

void UIWidgetEnterMetaKnit::OnClicked() { ServiceLocator::Resolve<IMetaKnitService>()->EnterMode(); }

}  // namespace Woolvane
