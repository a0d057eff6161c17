/*
 * Decides which layers of a level are hidden and applies that choice to its manikins.
 * GetLevelQuestionLayersConfig gives either a fresh choice worked out from the stacks or the saved
 * one, cut down to what fits the level; FillQuestionLayers then hands indexes and materials to the
 * manikins. SaveManikinsAsQuestionLayersConfig writes the live state to the same preference that
 * GetLevelQuestionLayersConfig reads.
 */
#include "gameplay/questions/QuestionLayersService.h"

#include <string>

#include "engine/Log.h"
#include "framework/services/IRemoteConfigSwitches.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/manikin/QuestionMaterialsConfig.h"

namespace Woolvane {

namespace {

// Two upper bounds hold at once: the number of question materials and the stack's size. The sign
// is tested before the cast, which would turn -1 into a huge size.
bool IsHideableLayer(int32_t index, size_t stackSize) {
    return index >= 0 && index < QuestionMaterialsConfig::MaterialsCount && static_cast<size_t>(index) < stackSize;
}

}  // namespace

void QuestionLayersService::Load() { ServiceLocator::Register<QuestionLayersService>(this); }

void QuestionLayersService::UnLoad() { ServiceLocator::UnRegister<QuestionLayersService>(this); }

bool QuestionLayersService::IsQuestionLevel(int32_t levelIndex) {
    // Levels are counted from 1 here: with a frequency of 5, say, indexes 4, 9 and 14 would pass.
    // Negative indexes are turned away first because -1 would give a remainder of 0 and pass too.
    if (levelIndex < 0 || (levelIndex + 1) % QuestionLevelsFrequency != 0) return false;
    // Before the remote configuration is there, no level hides layers.
    return ServiceLocator::Resolve<IRemoteConfigSwitches>()->GetNewModeType() == NewModeType::Question;
}

std::optional<LevelQuestionLayersConfig> QuestionLayersService::GetLevelQuestionLayersConfig(
    int32_t levelIndex, Stacks levelStacks) const {
    if (!IsQuestionLevel(levelIndex)) return std::nullopt;
    const std::string& saved = Saves::CachedLevelQuestionLayersConfig().Value();
    // Empty means nothing was stored. A saved level with no hidden layers left is the non-empty
    // text {"ManikinConfigs":[]}, so layers already uncovered are not hidden anew.
    if (saved.empty()) return CreateLevelQuestionLayersConfig(levelStacks);

    LevelQuestionLayersConfig restored;
    std::string error;
    if (!LevelQuestionLayersConfig::TryFromJson(saved, restored, error)) {
        Engine::Log::Warning("Question layers: the saved record of the unfinished level is unreadable (" + error +
                             "); no layer is hidden");
        // No fresh choice is made here, as it could hide layers that were already uncovered. The
        // unreadable text stays in the preference.
        return CreatEmptyLevelQuestionLayersConfig();
    }
    return DropInvalidEntries(restored, levelStacks);
}

// Hides everything below the top colour run of each manikin. For {2, 3, 1, 1} the run is layers 3
// and 2, so the entry lists 1, 0; for {2, 3, 1, 0} the empty top layer is passed over first and
// the entry is again 1, 0.
LevelQuestionLayersConfig QuestionLayersService::CreateLevelQuestionLayersConfig(Stacks levelStacks) {
    LevelQuestionLayersConfig config;
    for (size_t m = 0; m < levelStacks.size(); ++m) {
        const std::vector<int32_t>& stack = levelStacks[m];
        int32_t top = static_cast<int32_t>(stack.size()) - 1;
        while (top >= 0 && stack[static_cast<size_t>(top)] <= 0) --top;
        if (top < 0) continue;  // no colour
        const int32_t color = stack[static_cast<size_t>(top)];
        // Signed, so that it can reach -1 when no other colour lies under the run, as in {1, 1, 0,
        // 0}; that manikin gets no entry.
        int32_t k = top;
        while (k >= 0 && stack[static_cast<size_t>(k)] == color) --k;
        if (k < 0) continue;  // one run
        ManikinQuestionLayersConfig entry;
        entry.ManikinIndex = static_cast<int32_t>(m);
        for (int32_t i = k; i >= 0; --i) entry.QuestionLayersIndexes.push_back(i);
        config.ManikinConfigs.push_back(std::move(entry));
    }
    return config;
}

LevelQuestionLayersConfig QuestionLayersService::ConvertManikinsToQuestionLayersConfig(
    std::span<const Engine::Handle<Manikin>> manikins) {
    LevelQuestionLayersConfig config;
    for (size_t i = 0; i < manikins.size(); ++i) {
        const Manikin* manikin = manikins[i].Get();
        // An entry's index is the position in the span, so an empty handle has to keep its place
        // there: taking it out would shift every manikin after it.
        if (!manikin || manikin->QuestionLayerIndexes().empty()) continue;
        config.ManikinConfigs.push_back({static_cast<int32_t>(i), manikin->QuestionLayerIndexes()});
    }
    return config;
}

void QuestionLayersService::SaveManikinsAsQuestionLayersConfig(std::span<const Engine::Handle<Manikin>> manikins) {
    Saves::CachedLevelQuestionLayersConfig().SetValue(ConvertManikinsToQuestionLayersConfig(manikins).ToJson());
}

void QuestionLayersService::ClearSavedQuestionLayersConfig() { Saves::ClearCachedQuestionLayers(); }

LevelQuestionLayersConfig QuestionLayersService::DropInvalidEntries(const LevelQuestionLayersConfig& config,
                                                                    Stacks levelStacks) {
    LevelQuestionLayersConfig kept;
    for (const ManikinQuestionLayersConfig& entry : config.ManikinConfigs) {
        if (entry.ManikinIndex < 0 || static_cast<size_t>(entry.ManikinIndex) >= levelStacks.size()) {
            Engine::Log::Warning("Question layers: saved entry for manikin " + std::to_string(entry.ManikinIndex) +
                                 " dropped; the level has " + std::to_string(levelStacks.size()) + " manikins");
            continue;
        }
        const size_t stackSize = levelStacks[static_cast<size_t>(entry.ManikinIndex)].size();
        ManikinQuestionLayersConfig fitted{entry.ManikinIndex, {}};
        for (int32_t index : entry.QuestionLayersIndexes) {
            if (IsHideableLayer(index, stackSize)) {
                fitted.QuestionLayersIndexes.push_back(index);
            } else {
                Engine::Log::Warning("Question layers: saved layer " + std::to_string(index) + " of manikin " +
                                     std::to_string(entry.ManikinIndex) + " dropped; hidden layers are 0 to " +
                                     std::to_string(QuestionMaterialsConfig::MaterialsCount - 1));
            }
        }
        if (!fitted.QuestionLayersIndexes.empty()) kept.ManikinConfigs.push_back(std::move(fitted));
    }
    return kept;
}

void QuestionLayersService::FillQuestionLayers(const LevelQuestionLayersConfig& config,
                                               std::span<const Engine::Handle<Manikin>> manikins,
                                               RopeType ropeSkin) {
    if (config.ManikinConfigs.empty()) return;
    if (!_questionMaterialsConfig) {
        Engine::Log::Warning("Question layers: no question materials set; the layers stay visible");
        return;
    }
    const Manikin* first = manikins.empty() ? nullptr : manikins.front().Get();
    // One set of materials serves the whole level, made with the first manikin's heights config;
    // null is passed when there is no first manikin.
    const auto& materials =
        _questionMaterialsConfig->CreateManikinMaterials(ropeSkin, first ? first->QuestionHeightsConfig() : nullptr);
    const auto& base = _questionMaterialsConfig->MaterialBaseLayer();

    for (const ManikinQuestionLayersConfig& entry : config.ManikinConfigs) {
        Manikin* manikin = entry.ManikinIndex >= 0 && static_cast<size_t>(entry.ManikinIndex) < manikins.size()
                               ? manikins[static_cast<size_t>(entry.ManikinIndex)].Get()
                               : nullptr;
        if (!manikin) {
            Engine::Log::Warning("Question layers: no manikin " + std::to_string(entry.ManikinIndex) +
                                 " among " + std::to_string(manikins.size()) + "; its entry is skipped");
            continue;
        }
        std::vector<int32_t> indexes;
        for (int32_t index : entry.QuestionLayersIndexes) {
            // Checked against the live manikin because a config from
            // CreateLevelQuestionLayersConfig has not gone through DropInvalidEntries.
            if (IsHideableLayer(index, manikin->CurrentColors().size())) indexes.push_back(index);
            else
                Engine::Log::Warning("Question layers: layer " + std::to_string(index) + " of manikin " +
                                     std::to_string(entry.ManikinIndex) + " cannot be hidden; skipped");
        }
        // Called even when every index of the entry was skipped; manikins without an entry are not
        // touched.
        manikin->SetupQuestionLayers(indexes, materials, base);
    }
}

}  // namespace Woolvane
