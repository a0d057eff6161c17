/*
 * Each click asks the derived kind for its vibration type and resolves the manager anew, so no
 * manager pointer is kept.
 */
#include "kit/UIWidgetVibrateOnClick.h"

#include "framework/ServiceLocator.h"
#include "framework/services/IVibrationManager.h"

namespace Woolvane {

void UIWidgetVibrateOnClick::OnButtonClick() { ServiceLocator::Resolve<IVibrationManager>()->Vibrate(GetVibrationConfigType()); }

}  // namespace Woolvane
