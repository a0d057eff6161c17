#pragma once
// The automatic skin switch after a win, done when the switcher's own rule says so. The skin
// switcher registers itself under this type; until it does, the fallback switches nothing.
#include "framework/IService.h"

namespace Woolvane {

class IAutoSkinSwitcherService : public virtual IService {
public:
    virtual void SwitchSkins() = 0;
};

}  // namespace Woolvane
