#pragma once
// Full-screen video advertisements as the application flow asks for them: an interstitial by
// level number and placement (refused below level number 2, while paced or when none is
// available), and a rewarded video by placement. The video-ad service registers itself under
// this type; until it does, the fallback answers at once: not shown, not rewarded. Features go
// through the flow's wrappers (IAppFlow), which pause the gameplay session around it.
#include <string>

#include "engine/Task.h"
#include "framework/IService.h"
#include "framework/services/IAppFlow.h"

namespace Woolvane {

class IVideoAdsService : public virtual IService {
public:
    virtual Engine::Task<InterAdsAns> AsyncShowInterstitial(int levelNumber, std::string placement,
                                                            bool isUseLoadingPopup) = 0;
    virtual Engine::Task<RewardAdsAns> AsyncShowRewarded(std::string placement) = 0;
};

}  // namespace Woolvane
