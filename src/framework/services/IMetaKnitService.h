#pragma once
// The way into the knitting mode after a level is left or won: the forced knitting flow when
// the remote configuration asks for it and the coil is full, else the main panel. The knitting
// service registers itself under this type; until it does, the fallback opens the main panel.
#include "framework/IService.h"

namespace Woolvane {

class IMetaKnitService : public virtual IService {
public:
    virtual void EnterMainPanelFlow() = 0;
};

}  // namespace Woolvane
