/*
 * Converts the undo state to and from JSON and checks it in two stages. Reading verifies the
 * structure and the layer ranges, which need no level, while FitsLevel checks the manikin indexes
 * once the number of manikins is known. Failed reads are reported through AssetError inside the
 * helpers and turned into a false result with a text at TryFromJson. ReadCached builds on that and
 * falls back to an empty state.
 */
#include "gameplay/modules/StepRollbackState.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "framework/Saves.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {
namespace {

using Gameplay::GpMessageManikinTransitionStarted;
constexpr std::string_view Source = "CachedStepRollbackState";

// Both ends are inclusive, so bottom equal to top is a valid range of one layer. The three tests
// together also keep top from being negative and bottom from passing the last layer.
void RequireLayerRange(int32_t bottom, int32_t top, const std::string& field) {
    if (bottom < 0 || top >= Rules::ManikinLayersCount || bottom > top)
        throw Engine::AssetError(Source, "field \"" + field + "\": layers " + std::to_string(bottom) + ".." +
                                             std::to_string(top) + " are not a range of a manikin's " +
                                             std::to_string(Rules::ManikinLayersCount) + " layers");
}

// The field argument is the record's path, such as TransitionStack[3], and serves the error texts.
// Manikin indexes are read here without a range check.
std::shared_ptr<GpMessageManikinTransitionStarted> ReadRecord(const nlohmann::json& item, const std::string& field) {
    using Engine::Assets;
    Assets::AsObject(item, field, Source);
    auto record = std::make_shared<GpMessageManikinTransitionStarted>();
    record->FromManikinIndex = Assets::Require<int32_t>(item, "FromManikinIndex", Source);
    record->ToManikinIndex = Assets::Require<int32_t>(item, "ToManikinIndex", Source);
    record->FromBottomIndex = Assets::Require<int32_t>(item, "FromBottomIndex", Source);
    record->FromTopIndex = Assets::Require<int32_t>(item, "FromTopIndex", Source);
    record->ToBottomIndex = Assets::Require<int32_t>(item, "ToBottomIndex", Source);
    record->ToTopIndex = Assets::Require<int32_t>(item, "ToTopIndex", Source);
    record->ToColorId = Assets::Require<int32_t>(item, "ToColorId", Source);
    record->IsRollback = Assets::Require<bool>(item, "IsRollback", Source);
    RequireLayerRange(record->FromBottomIndex, record->FromTopIndex, field + ".FromBottomIndex..FromTopIndex");
    RequireLayerRange(record->ToBottomIndex, record->ToTopIndex, field + ".ToBottomIndex..ToTopIndex");
    return record;
}

}  // namespace

std::string StepRollbackState::ToJson() const {
    nlohmann::ordered_json stack = nlohmann::ordered_json::array();
    for (const auto& record : TransitionStack) {
        // Null entries are left out, since ReadRecord accepts nothing but objects and one bad
        // entry makes the whole text unreadable.
        if (!record) continue;
        nlohmann::ordered_json item;
        // The record writes its own fields; the keys must match the ones ReadRecord requires, or a
        // saved state cannot be loaded again.
        record->ToJson(item);
        stack.push_back(std::move(item));
    }
    nlohmann::ordered_json root;
    root["TransitionStack"] = std::move(stack);
    root["UsedRollbacksCount"] = UsedRollbacksCount;
    root["RewardedRollbackClicks"] = RewardedRollbackClicks;
    return root.dump();
}

bool StepRollbackState::TryFromJson(std::string_view text, StepRollbackState& out, std::string& error) {
    using Engine::Assets;
    try {
        const nlohmann::json root = Assets::ParseJson(text, Source);
        const nlohmann::json& stack = Assets::RequireArray(root, "TransitionStack", Source);
        // Everything is read into a local state and moved to out at the very end, so a failure
        // halfway leaves out unchanged.
        StepRollbackState read;
        for (size_t i = 0; i < stack.size(); ++i)
            read.TransitionStack.push_back(ReadRecord(stack[i], "TransitionStack[" + std::to_string(i) + "]"));
        read.UsedRollbacksCount = Assets::Require<int32_t>(root, "UsedRollbacksCount", Source);
        read.RewardedRollbackClicks = Assets::Require<int32_t>(root, "RewardedRollbackClicks", Source);
        out = std::move(read);
        return true;
    } catch (const Engine::AssetError& e) {
        error = e.what();
        return false;
    }
}

bool StepRollbackState::FitsLevel(size_t manikinsCount, std::string& error) const {
    // The count is widened to a signed 64-bit value so that a negative index compares as negative
    // instead of wrapping to a large unsigned number.
    const auto count = static_cast<int64_t>(manikinsCount);
    for (const auto& record : TransitionStack) {
        if (!record) continue;
        for (const int32_t index : {record->FromManikinIndex, record->ToManikinIndex}) {
            // With 5 manikins the indexes 0 to 4 pass, while -1 and 5 are refused. An empty stack
            // fits a level of whatever size.
            if (index >= 0 && index < count) continue;
            error = "manikin " + std::to_string(index) + " is not one of the level's " + std::to_string(count);
            return false;
        }
    }
    return true;
}

StepRollbackState StepRollbackState::ReadCached() {
    const std::string& saved = Saves::CachedStepRollbackState().Value();
    StepRollbackState state;
    if (saved.empty()) return state;
    std::string error;
    // A failed read has not touched state, so the return below still hands back the default one.
    // The saved text is cleared so that the next start does not trip over it again.
    if (!TryFromJson(saved, state, error)) {
        Engine::Log::Warning("Undo: the saved undo state of the unfinished level is unreadable (" + error +
                             "); cleared, the level begins with nothing to undo");
        Saves::CachedStepRollbackState().SetValue("");
    }
    return state;
}

}  // namespace Woolvane
