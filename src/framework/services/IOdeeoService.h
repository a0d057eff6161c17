#pragma once
// The audio advertisement service: loaded and unloaded by the bootstrap, started once the game
// has started, and asked after each win to show its icon advertisement by its own rule. The
// audio-ad service registers itself under this type; until it does, the fallback does nothing.
#include "framework/IService.h"

namespace Woolvane {

class IOdeeoService : public virtual IService {
public:
    virtual void Load() = 0;
    virtual void UnLoad() = 0;
    virtual void Initialize() = 0;
    virtual void TryShowIconAd() = 0;
    virtual void DebugForceShowIconAd() = 0;
    virtual void TryHideIconAd() = 0;
};

}  // namespace Woolvane
