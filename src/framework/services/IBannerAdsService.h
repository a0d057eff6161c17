#pragma once
// The one banner advertisement as the rest of the game asks for it. The banner service of the
// advertising layer registers itself under this type; until it does, the fallback shows
// nothing.
#include "framework/IService.h"

namespace Woolvane {

class IBannerAdsService : public virtual IService {
public:
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Woolvane
