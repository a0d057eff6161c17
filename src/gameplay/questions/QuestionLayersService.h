#pragma once
// Hidden (question) layers: which levels hide layers, which layers of a level are hidden, the
// hiding applied to the built manikins, and the saving and restoring of the still-hidden layers
// of an unfinished level ("CachedLevelQuestionLayersConfigKey"). Hidden layers change only the
// view; the move rule always reads the true colours.
//
// Ordinary levels hide layers when the remote "new_mode" is "question" and the level number
// (index + 1) is a multiple of 5. A service component, registered while loaded.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/Component.h"
#include "framework/ILoadableAppService.h"
#include "framework/IService.h"
#include "framework/IUnLoadableAppService.h"
#include "gameplay/questions/LevelQuestionLayersConfig.h"
#include "gameplay/manikin/RopeType.h"

namespace Woolvane {

class Manikin;
class QuestionMaterialsConfig;

class QuestionLayersService : public Engine::Component,
                              public virtual IService,
                              public ILoadableAppService,
                              public IUnLoadableAppService {
public:
    static constexpr int32_t QuestionLevelsFrequency = 5;
    using Stacks = std::span<const std::vector<int32_t>>;

    void Load() override;
    void UnLoad() override;

    // The hidden sets of an ordinary level given by its colour stacks, or none: fresh sets when
    // nothing is saved, else the saved sets of the unfinished level (entries that do not fit the
    // level are dropped with a log line; an unreadable record hides nothing).
    std::optional<LevelQuestionLayersConfig> GetLevelQuestionLayersConfig(int32_t levelIndex, Stacks levelStacks) const;
    // For each stack that is not one run: every layer below its top run, listed from the top down.
    static LevelQuestionLayersConfig CreateLevelQuestionLayersConfig(Stacks levelStacks);
    static LevelQuestionLayersConfig CreatEmptyLevelQuestionLayersConfig() { return {}; }
    // One entry per manikin whose QuestionLayerIndexes is not empty: its list index and a copy.
    static LevelQuestionLayersConfig ConvertManikinsToQuestionLayersConfig(
        std::span<const Engine::Handle<Manikin>> manikins);
    // Stores ConvertManikinsToQuestionLayersConfig as JSON (when an unfinished level is saved).
    static void SaveManikinsAsQuestionLayersConfig(std::span<const Engine::Handle<Manikin>> manikins);
    // Empties the stored record (when the saved level state is cleared).
    static void ClearSavedQuestionLayersConfig();
    // Applies the hidden sets to the built manikins (after all of them exist). Entries naming a
    // manikin or layer that is not there are skipped with a log line.
    void FillQuestionLayers(const LevelQuestionLayersConfig& config, std::span<const Engine::Handle<Manikin>> manikins,
                            RopeType ropeSkin);

    QuestionMaterialsConfig* GetQuestionMaterialsConfig() const { return _questionMaterialsConfig; }
    void SetQuestionMaterialsConfig(QuestionMaterialsConfig* config) { _questionMaterialsConfig = config; }

    // Keeps the entries whose manikin index names one of the level's stacks and whose layer
    // indexes can be hidden (0 to 2 and inside the stack); drops the rest with a log line each.
    static LevelQuestionLayersConfig DropInvalidEntries(const LevelQuestionLayersConfig& config, Stacks levelStacks);

private:
    static bool IsQuestionLevel(int32_t levelIndex);

    QuestionMaterialsConfig* _questionMaterialsConfig = nullptr;
};

}  // namespace Woolvane
