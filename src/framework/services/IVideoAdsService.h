#pragma once
// Full-screen video advertisements as the application flow asks for them: an interstitial by
// level number and placement (refused below level number 2, while paced or when none is
// available), and a rewarded video by placement; and whether a rewarded video could be shown now
// for a placement, as the buttons that offer one ask it about once a second. The video-ad service
// registers itself under this type; until it does, the fallback answers at once: not shown, not
// rewarded, none available. Features show advertisements through the flow's wrappers (IAppFlow),
// which pause the gameplay session around it; rewarded buttons ask for availability here.
#include <string>
#include <string_view>

#include "engine/Task.h"
#include "framework/IService.h"
#include "framework/services/IAppFlow.h"

namespace Woolvane {

class IVideoAdsService : public virtual IService {
public:
    virtual Engine::Task<InterAdsAns> AsyncShowInterstitial(int levelNumber, std::string placement,
                                                            bool isUseLoadingPopup) = 0;
    virtual Engine::Task<RewardAdsAns> AsyncShowRewarded(std::string placement) = 0;
    virtual bool IsRewardedAdAvailable(std::string_view placement) const = 0;
};

}  // namespace Woolvane
