#pragma once
// The retry button's widget: while enabled, every click of its button (the one on its own object
// unless one is set) asks the connectivity check to check again (a request while a check runs is
// ignored by the check itself).
#include "kit/UIWidgetOnButtonClick.h"

namespace Woolvane {

class UIWidgetCheckInternetConnection : public UIWidgetOnButtonClick {
protected:
    void OnButtonClick() override;
};

}  // namespace Woolvane
