#pragma once
// The game's custom AppMetrica events, sent straight to AppMetrica (not through the SDK's hubs),
// each followed by one flush of AppMetrica's event buffer. The custom-events sender registers
// itself under this type; until it does, the fallback sends nothing.
//
// storeType is the store's page: 0 items, 1 ropes (sent as "object" and "rope").
#include <string>

#include "framework/IService.h"

namespace Woolvane {

class IAppMetricaCustomEvents : public virtual IService {
public:
    virtual void LevelRestart(int levelNumber, const std::string& result) = 0;
    virtual void HintsWin(int levelNumber, int hintsNumber) = 0;
    virtual void HintsFail(int levelNumber, int hintsNumber) = 0;
    virtual void StoreSkinChange(int storeType) = 0;
    virtual void StoreSkinBuy(int storeType) = 0;
    virtual void AdsCompletedInterstitial(const std::string& place) = 0;
    virtual void AdsCompletedRewarded(const std::string& place) = 0;
    virtual void ChallengeLevelStart(int levelNumber) = 0;
    virtual void ChallengeLevelComplete(int levelNumber) = 0;
    virtual void ChallengeLevelFail(int levelNumber) = 0;
    virtual void DailyBonusClaimed(int dayNumber) = 0;
    virtual void ChestCollected(int chestNumber) = 0;
    virtual void MetaEnterKnitMode() = 0;
    virtual void MetaStartKnit() = 0;
    virtual void MetaSuitCompleted(int suitIndex) = 0;
    virtual void MetaTutorialShow() = 0;
};

}  // namespace Woolvane
