#pragma once
// The knitting mode as the rest of the game reaches it: the way in after a level is left or won
// (the forced knitting flow when the remote configuration asks for it and the coil is full, else
// the main panel), entering and leaving the mode from the menu's buttons, and whether a suit is
// left to knit. The knitting service registers itself under this type; until it does, the
// fallback has no suit to knit: the way after a level opens the main panel, the mode cannot be
// entered, and leaving it only opens the main panel when asked.
#include "framework/IService.h"

namespace Woolvane {

class IMetaKnitService : public virtual IService {
public:
    virtual void EnterMainPanelFlow() = 0;
    virtual void EnterMode() = 0;
    virtual void ExitMode(bool showMainPanel) = 0;
    virtual bool HasSuit() const = 0;
};

}  // namespace Woolvane
