#pragma once
// The rate-us prompt: whether it is due after the level of that index, and the prompt itself,
// which ends when the player has answered. The rate-us service registers itself under this
// type; until it does, the fallback is never due.
#include <cstdint>

#include "engine/Task.h"
#include "framework/IService.h"

namespace Woolvane {

class IRateUsService : public virtual IService {
public:
    virtual bool CanRateUsPopupBeShown(int32_t completedLevelIndex) const = 0;
    virtual Engine::Task<void> AsyncShowRateUsPopup() = 0;
};

}  // namespace Woolvane
