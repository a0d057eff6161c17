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
    // Screen pixels the banner covers along the bottom of the screen while one shows, else 0:
    // the screens keep their buttons above it.
    virtual float BannerHeight() const { return 0.f; }
};

}  // namespace Woolvane
