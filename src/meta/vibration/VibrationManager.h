#pragma once
// The game's vibrations by kind. Each kind has its configuration at its index in
// vibrationConfigs (set on the scene, in VibrationConfigType order); a kind without one does
// not vibrate. A loop is a routine tagged with the kind's name ("Easy", "Mistake", ...) that
// vibrates once per spacing until StopLoop of that kind, or until the manager is destroyed.
//
// Registered under VibrationManager and IVibrationManager while loaded. Main thread only.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "framework/ILoadableAppService.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/services/IVibrationManager.h"
#include "meta/vibration/VibrationConfig.h"

namespace Woolvane {

class VibrationManager : public Engine::Component,
                         public IVibrationManager,
                         public ILoadableAppService,
                         public IUnLoadableAppService {
public:
    static constexpr std::string_view VibrationConfigAsset = "config/VibrationConfig.json";

    std::vector<VibrationConfig> vibrationConfigs;

    void Load() override;
    void UnLoad() override;

    void Vibrate(VibrationConfigType type) override;
    void PlayLoop(VibrationConfigType type) override;
    // Stops every routine under the kind's tag (none running is fine).
    void StopLoop(VibrationConfigType type) override;

    // False for a negative index or one not below the list's count; else config points at the
    // configuration at that index.
    bool TryGetVibrationConfig(int targetType, VibrationConfig*& config);
};

}  // namespace Woolvane
