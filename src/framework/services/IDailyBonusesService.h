#pragma once
// The daily bonuses as the win sequence and the daily-bonus screens ask about them: the
// configured days, this cycle's last-day bonuses, whether today's bonus has been claimed, the
// current day, and the two changes (Validate starts a new cycle when one is due, ClaimReward
// claims the current day). The daily-bonus service registers itself under this type; until it
// does, the fallback answers claimed with no days, so no bonus is ever due.
#include <cstdint>
#include <vector>

#include "framework/DailyBonusesSaveData.h"
#include "framework/IService.h"

namespace Woolvane {

class IDailyBonusesService : public virtual IService {
public:
    virtual const std::vector<UsualDayDescription>& DaysDescription() const = 0;
    virtual const struct LastDayBonuses& LastDayBonuses() const = 0;
    virtual bool IsCurrentDayBonusClaimed() const = 0;
    // The last claimed day, plus 1 while today's bonus is not claimed.
    virtual int32_t CurrentActiveBonusDay() const = 0;
    virtual void Validate() = 0;
    virtual void ClaimReward() = 0;
    virtual void Cheat() = 0;
};

}  // namespace Woolvane
