#pragma once
// Hidden (question) layers: which ordinary levels hide layers (every fifth level number while
// the remote "new_mode" is question), which layers of a level to hide (every layer below each
// manikin's top run), applying that to the built manikins, and saving the still-hidden sets of
// an unfinished level. Only the view changes: the move rule always reads the true colours.
//
// A loadable service component, registered under its own type from Load to UnLoad. The remote
// mode comes through IRemoteConfigSwitches (no hidden layers while none is registered).
// Levels are given as their colour stacks (LevelConfig::Manikins), bottom layer first.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "framework/ILoadableAppService.h"
#include "framework/IService.h"
#include "framework/IUnLoadableAppService.h"
#include "gameplay/LevelQuestionLayersConfig.h"
#include "gameplay/QuestionMaterialsConfig.h"

namespace Woolvane {

class Manikin;

class QuestionLayersService : public Engine::Component,
                              public virtual IService,
                              public ILoadableAppService,
                              public IUnLoadableAppService {
public:
    static constexpr int32_t QuestionLevelsFrequency = 5;
    using Stacks = std::vector<std::vector<int32_t>>;

    void Load() override;
    void UnLoad() override;

    // The hidden sets of an ordinary level: none unless the mode is question and the level number
    // is a multiple of 5; then the saved sets of the unfinished level, or fresh ones. A saved
    // text that does not read is logged and replaced by fresh sets.
    std::optional<LevelQuestionLayersConfig> GetLevelQuestionLayersConfig(int32_t levelIndex,
                                                                        const Stacks& levelManikins) const;
    static LevelQuestionLayersConfig CreateLevelQuestionLayersConfig(const Stacks& levelManikins);
    static LevelQuestionLayersConfig CreatEmptyLevelQuestionLayersConfig() { return {}; }
    static LevelQuestionLayersConfig ConvertManikinsToQuestionLayersConfig(const std::vector<Manikin*>& manikins);
    static void SaveManikinsAsQuestionLayersConfig(const std::vector<Manikin*>& manikins);
    static void ClearSavedQuestionLayersConfig();
    // Hides the configured layers of the built manikins (an entry naming no manikin is logged and
    // skipped).
    void FillQuestionLayers(const LevelQuestionLayersConfig& config, const std::vector<Manikin*>& manikins,
                            int ropeSkin);

    QuestionMaterialsConfig& GetQuestionMaterialsConfig() { return _questionMaterialsConfig; }
    void SetQuestionMaterialsConfig(QuestionMaterialsConfig config) { _questionMaterialsConfig = std::move(config); }

private:
    QuestionMaterialsConfig _questionMaterialsConfig = QuestionMaterialsConfig::CreateDefault();
};

}  // namespace Woolvane
