#pragma once
// An audio-ad service that does nothing, for builds and scenes without the audio-ad SDK. Nothing
// in the game makes one.
#include "framework/services/IOdeeoService.h"

namespace Woolvane {

class MockOdeeoService final : public IOdeeoService {
public:
    void Load() override {}
    void UnLoad() override {}
    void Initialize() override {}
    void TryShowIconAd() override {}
    void DebugForceShowIconAd() override {}
    void TryHideIconAd() override {}
};

}  // namespace Woolvane
