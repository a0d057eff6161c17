/*
 * Works out which thread layers a level hides, as layer indexes per manikin, and puts them on the
 * built manikins. The sets come from the saved text when it parses, otherwise from the colour
 * stacks. FillQuestionLayers hands them over with one shared set of materials, and saving turns
 * the manikins' current indexes back into JSON. Entries are keyed by position in the manikin list,
 * so that order has to match between saving and filling.
 */
#include "gameplay/QuestionLayersService.h"

#include <string>

#include "engine/Log.h"
#include "framework/IRemoteConfigSwitches.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "gameplay/Manikin.h"

namespace Woolvane {

void QuestionLayersService::Load() { ServiceLocator::Register<QuestionLayersService>(this); }

void QuestionLayersService::UnLoad() { ServiceLocator::UnRegister<QuestionLayersService>(this); }

std::optional<LevelQuestionLayersConfig> QuestionLayersService::GetLevelQuestionLayersConfig(
    int32_t levelIndex, const Stacks& levelManikins) const {
    if (!ServiceLocator::IsRegistered<IRemoteConfigSwitches>()) return std::nullopt;
    const IRemoteConfigSwitches* switches = ServiceLocator::Resolve<IRemoteConfigSwitches>();
    if (!switches || switches->GetNewModeType() != NewModeType::Question) return std::nullopt;
    // The index counts from 0 and the level number from 1: indexes 4, 9 and 14 pass, being levels
    // 5, 10 and 15.
    if ((levelIndex + 1) % QuestionLevelsFrequency != 0) return std::nullopt;
    // The text is not compared with levelIndex, so it has to be cleared before another question
    // level asks for its sets.
    const std::string& saved = Saves::CachedLevelQuestionLayersConfig().Value();
    if (saved.empty()) return CreateLevelQuestionLayersConfig(levelManikins);
    LevelQuestionLayersConfig config;
    std::string error;
    if (LevelQuestionLayersConfig::TryFromJson(saved, config, error)) return config;
    Engine::Log::Warning("Saved question layers do not read (" + error + "); hiding the level's layers afresh");
    return CreateLevelQuestionLayersConfig(levelManikins);
}

LevelQuestionLayersConfig QuestionLayersService::CreateLevelQuestionLayersConfig(const Stacks& levelManikins) {
    LevelQuestionLayersConfig config;
    for (size_t m = 0; m < levelManikins.size(); ++m) {
        const std::vector<int32_t>& stack = levelManikins[m];
        // Cells of 0 or less at the top hold no thread and are skipped, so the top run starts at
        // the highest coloured cell.
        int top = static_cast<int>(stack.size()) - 1;
        while (top >= 0 && stack[static_cast<size_t>(top)] <= 0) --top;
        if (top < 0) continue;
        const int32_t color = stack[static_cast<size_t>(top)];
        // For {2, 1, 1, 0}, top is 2 and the colour 1; k passes the run at 2 and 1 and stops at 0,
        // so only layer 0 is hidden.
        int k = top;
        while (k >= 0 && stack[static_cast<size_t>(k)] == color) --k;
        if (k < 0) continue;  // one run: nothing below it
        ManikinQuestionLayersConfig entry;
        entry.ManikinIndex = static_cast<int32_t>(m);
        // Indexes go from the highest hidden layer down: {1, 2, 3, 3} gives 1, 0.
        for (int i = k; i >= 0; --i) entry.QuestionLayersIndexes.push_back(i);
        config.ManikinConfigs.push_back(std::move(entry));
    }
    return config;
}

LevelQuestionLayersConfig QuestionLayersService::ConvertManikinsToQuestionLayersConfig(
    const std::vector<Manikin*>& manikins) {
    LevelQuestionLayersConfig config;
    for (size_t m = 0; m < manikins.size(); ++m) {
        // Skipped manikins still advance m, so each entry keeps its real list position.
        if (!manikins[m] || manikins[m]->QuestionLayerIndexes().empty()) continue;
        config.ManikinConfigs.push_back({static_cast<int32_t>(m), manikins[m]->QuestionLayerIndexes()});
    }
    return config;
}

void QuestionLayersService::SaveManikinsAsQuestionLayersConfig(const std::vector<Manikin*>& manikins) {
    Saves::CachedLevelQuestionLayersConfig().SetValue(ConvertManikinsToQuestionLayersConfig(manikins).ToJson());
}

void QuestionLayersService::ClearSavedQuestionLayersConfig() { Saves::ClearCachedQuestionLayers(); }

void QuestionLayersService::FillQuestionLayers(const LevelQuestionLayersConfig& config,
                                               const std::vector<Manikin*>& manikins, int ropeSkin) {
    if (config.ManikinConfigs.empty()) return;
    // The first manikin's heights serve the whole level; without them the lines get height 0.
    const ManikinQuestionHeightsConfig* heights =
        !manikins.empty() && manikins.front() ? manikins.front()->QuestionHeightsConfig() : nullptr;
    auto materials = _questionMaterialsConfig.CreateManikinMaterials(ropeSkin, heights);
    const auto& base = _questionMaterialsConfig.MaterialBaseLayer();
    for (const ManikinQuestionLayersConfig& entry : config.ManikinConfigs) {
        // Entries may come from saved text, so the index is checked before use, and a bad one
        // costs only its own entry.
        if (entry.ManikinIndex < 0 || static_cast<size_t>(entry.ManikinIndex) >= manikins.size() ||
            !manikins[static_cast<size_t>(entry.ManikinIndex)]) {
            Engine::Log::Warning("Question layers name manikin " + std::to_string(entry.ManikinIndex) +
                                 ", which the level does not have");
            continue;
        }
        manikins[static_cast<size_t>(entry.ManikinIndex)]->SetupQuestionLayers(entry.QuestionLayersIndexes,
                                                                               materials, base);
    }
}

}  // namespace Woolvane
