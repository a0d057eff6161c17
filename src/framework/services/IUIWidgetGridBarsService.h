#pragma once
// The game screen's interface bars as the level grid sees them. The screen widget that knows
// the bars (UIWidgetGridBarsService) registers itself under this type while it is enabled.
#include "framework/IService.h"

namespace Woolvane {

class IUIWidgetGridBarsService : public virtual IService {
public:
    // Fraction of the screen height above the lower edge of the top bar.
    virtual float GetPercentFromScreenHeightBarTop() const = 0;
    // Fraction of the screen height below the upper edge of the bottom bar.
    virtual float GetPercentFromScreenHeightBarBottom() const = 0;
};

}  // namespace Woolvane
