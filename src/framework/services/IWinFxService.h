#pragma once
// The win effect over a won level: played to its end, then stopped before the win panel opens.
// The win-effect service registers itself under this type; until it does, the fallback plays
// nothing and ends at once.
#include "engine/Task.h"
#include "framework/IService.h"

namespace Woolvane {

class IWinFxService : public virtual IService {
public:
    virtual Engine::Task<void> AsyncPlayFullFx() = 0;
    virtual void StopFx() = 0;
};

}  // namespace Woolvane
