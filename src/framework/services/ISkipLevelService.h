#pragma once
// Level skipping as the game screen sees it: whether the skip is offered on the running level,
// and the skip itself (a rewarded video, then the next level). The skip-level service registers
// itself under this type; without it no skip is ever offered.
#include "framework/IService.h"

namespace Woolvane {

class ISkipLevelService : public virtual IService {
public:
    virtual bool IsSkipEnabled() const = 0;
    virtual void TrySkipLevel() = 0;
};

}  // namespace Woolvane
