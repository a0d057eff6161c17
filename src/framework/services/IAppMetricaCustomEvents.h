#pragma once
// The custom analytics events the level life cycle sends: "hints_win" and "hints_fail" (undos
// used in a won or failed level) and "level_restart"; and those of the video advertisements:
// "complete_show_interstitial" and "complete_show_rewarded" with the placement ("place"). The custom-events sender registers itself
// under this type; until it does, the fallback sends nothing.
#include <string>

#include "framework/IService.h"

namespace Woolvane {

class IAppMetricaCustomEvents : public virtual IService {
public:
    virtual void HintsWin(int levelNumber, int hintsNumber) = 0;
    virtual void HintsFail(int levelNumber, int hintsNumber) = 0;
    virtual void LevelRestart(int levelNumber, const std::string& result) = 0;
    virtual void AdsCompletedInterstitial(const std::string& place) = 0;
    virtual void AdsCompletedRewarded(const std::string& place) = 0;
};

}  // namespace Woolvane
