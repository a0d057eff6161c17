#pragma once
// Begins a level on the level area the composition root built: picks its stacks (given ones as
// they are, or a level index as the game picks it: predefined, the easy level or generated,
// with the extra manikin and hidden layers), frames the grid, builds and pops in the manikins,
// then begins the gameplay session (with the tutorial variant for a level by index, and the
// saved undo state). Holds the application configuration and answers the current level index
// and the undo steps per rewarded video under IAppFlow while loaded.
//
// A loadable service component beneath the application object, before the plain-class
// bootstrap (which reads the configuration from it).
#include <cstdint>
#include <optional>
#include <string>

#include "app/AppConfig.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "framework/ILoadableAppService.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/services/IAppFlow.h"
#include "gameplay/rules/LevelConfig.h"

namespace Woolvane {

// Which level to begin. Given stacks are built as they are (no extra manikin); otherwise the
// level of levelIndex, or of the stored progress when that is absent, as the game picks it.
struct LevelChoice {
    std::optional<LevelConfig> stacks;
    std::optional<int32_t> levelIndex;
};

class LevelLauncher : public Engine::Component, public IAppFlow, public ILoadableAppService, public IUnLoadableAppService {
public:
    // Loads the application configuration and registers the launcher.
    void Load() override;
    void UnLoad() override;

    int CurrentLevelIndex() const override { return _levelIndex; }
    int RollbacksCountPerRewardedAds() const override { return _appConfig.RollbacksCountPerRewardedAds(); }
    // No advertisement service stands yet: never rewarded.
    Engine::Task<RewardAdsAns> AsyncShowRewarded(std::string placement) override;
    const AppConfig& GetAppConfig() const { return _appConfig; }
    // Where the level came from: "given", "predefined" or "generated"; empty before a level.
    const std::string& Source() const { return _source; }
    bool IsBuilt() const { return _built; }

    // Builds the chosen level and begins its session (see the class comment). Bound to the
    // launcher: it ends if the launcher goes first.
    Engine::Task<void> AsyncBeginLevel(LevelChoice choice);

    void DumpFields(nlohmann::json& fields) const override;

private:
    AppConfig _appConfig;
    int32_t _levelIndex = 0;
    std::string _source;
    bool _built = false;
};

}  // namespace Woolvane
