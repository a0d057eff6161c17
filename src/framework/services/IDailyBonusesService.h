#pragma once
// The daily bonuses as the win sequence asks about them: whether today's bonus has been
// claimed. The daily-bonus service registers itself under this type; until it does, the
// fallback answers claimed, so no bonus is ever due.
#include "framework/IService.h"

namespace Woolvane {

class IDailyBonusesService : public virtual IService {
public:
    virtual bool IsCurrentDayBonusClaimed() const = 0;
};

}  // namespace Woolvane
