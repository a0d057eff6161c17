/*
 * Turns the undo state into JSON and back, and filters out records that could not be replayed.
 * Checking has two stages: reading tests each record on its own, for ranges, counts and colour,
 * and DropRecordsThatDoNotFit later tests the records against the level's actual stacks. In both
 * stages a bad record is removed with a reason and the others remain. Damage outside the records,
 * such as a missing counter, makes the whole read fail instead.
 */
#include "gameplay/modules/StepRollbackState.h"

#include <cstddef>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "framework/Saves.h"
#include "gameplay/rules/ColorStack.h"
#include "gameplay/rules/ManikinTransitionParam.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {
namespace {

using Gameplay::GpMessageManikinTransitionStarted;
// Passed with every AssetError thrown here, so that a message names the document it is about.
constexpr std::string_view Source = "CachedStepRollbackState";

// Both ends are inclusive, so a single layer has bottom equal to top. A negative top needs no test
// of its own: with bottom at 0 or more it already fails bottom > top.
void RequireLayerRange(int32_t bottom, int32_t top, const std::string& field) {
    if (bottom < 0 || top >= Rules::ManikinLayersCount || bottom > top)
        throw Engine::AssetError(Source, "field \"" + field + "\": layers " + std::to_string(bottom) + ".." +
                                             std::to_string(top) + " are not a range of a manikin's " +
                                             std::to_string(Rules::ManikinLayersCount) + " layers");
}

// Throws AssetError at the first fault found. Only what the record itself can show is tested;
// whether its manikins exist on the level and hold the right colours is left to WhyNotUndoable.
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
    for (const int32_t index : {record->FromManikinIndex, record->ToManikinIndex})
        if (index < 0)
            throw Engine::AssetError(Source, "manikin " + std::to_string(index) + " is not a manikin index");
    if (record->FromManikinIndex == record->ToManikinIndex)
        throw Engine::AssetError(Source, "manikin " + std::to_string(record->FromManikinIndex) + " moves onto itself");
    RequireLayerRange(record->FromBottomIndex, record->FromTopIndex, "FromBottomIndex..FromTopIndex");
    RequireLayerRange(record->ToBottomIndex, record->ToTopIndex, "ToBottomIndex..ToTopIndex");
    // The ranges may sit at different heights but must be equally long. Layers 1..2 leaving and
    // 0..2 arriving compare as 1 against 2, and the message adds one to each to report 2 and 3
    // layers.
    if (record->FromTopIndex - record->FromBottomIndex != record->ToTopIndex - record->ToBottomIndex)
        throw Engine::AssetError(Source, std::to_string(record->FromTopIndex - record->FromBottomIndex + 1) +
                                             " layers leave but " +
                                             std::to_string(record->ToTopIndex - record->ToBottomIndex + 1) + " arrive");
    if (record->ToColorId < 1 || record->ToColorId > Rules::MaxColorId)
        throw Engine::AssetError(Source, "field \"ToColorId\": colour " +
                                             std::to_string(record->ToColorId) + " is not one of 1.." +
                                             std::to_string(Rules::MaxColorId));
    return record;
}

// Why the record cannot be taken back on these stacks, or empty when it can.
std::string WhyNotUndoable(const GpMessageManikinTransitionStarted& record,
                           const std::vector<std::vector<int32_t>>& stacks) {
    // Take colour 3 moved from manikin 0 layers 1..2 to manikin 1 layers 0..1. It can be undone
    // when manikin 1 holds 3 on layers 0 and 1 with no colour above, and manikin 0 has colour on
    // layer 0, empty layers 1 and 2, and no colour above.
    const auto count = static_cast<int64_t>(stacks.size());
    for (const int32_t index : {record.FromManikinIndex, record.ToManikinIndex})
        if (index < 0 || index >= count)
            return "manikin " + std::to_string(index) + " is not one of the level's " + std::to_string(count);
    const std::vector<int32_t>& to = stacks[static_cast<size_t>(record.ToManikinIndex)];
    const std::vector<int32_t>& from = stacks[static_cast<size_t>(record.FromManikinIndex)];
    // A layer past the end of a stack reads as locked, so a short stack is never read out of
    // bounds.
    const auto layer = [](const std::vector<int32_t>& stack, int32_t k) {
        return k >= 0 && static_cast<size_t>(k) < stack.size() ? stack[static_cast<size_t>(k)] : Rules::LockedColorId;
    };
    const std::string arrived = "manikin " + std::to_string(record.ToManikinIndex) + " layers " +
                                std::to_string(record.ToBottomIndex) + ".." + std::to_string(record.ToTopIndex);
    const std::string left = "manikin " + std::to_string(record.FromManikinIndex) + " layers " +
                             std::to_string(record.FromBottomIndex) + ".." + std::to_string(record.FromTopIndex);
    for (int32_t k = record.ToBottomIndex; k <= record.ToTopIndex; ++k)
        if (layer(to, k) != record.ToColorId)
            return arrived + " do not hold colour " + std::to_string(record.ToColorId);
    // The thread has to be the topmost on its manikin. Any id up to EmptyColorId passes here,
    // since only a greater one counts as colour.
    for (int32_t k = record.ToTopIndex + 1; k < Rules::ManikinLayersCount; ++k)
        if (layer(to, k) > Rules::EmptyColorId) return arrived + " have colour above them";
    // Stricter than the test for colour above: the layers to be refilled must be exactly
    // EmptyColorId.
    for (int32_t k = record.FromBottomIndex; k <= record.FromTopIndex; ++k)
        if (layer(from, k) != Rules::EmptyColorId) return left + " are not empty";
    for (int32_t k = record.FromTopIndex + 1; k < Rules::ManikinLayersCount; ++k)
        if (layer(from, k) > Rules::EmptyColorId) return left + " have colour above them";
    // The refilled layers may not leave a gap below them. A FromBottomIndex of 2 needs colour on
    // layers 0 and 1; at 0 there is nothing to check.
    for (int32_t k = 0; k < record.FromBottomIndex; ++k)
        if (layer(from, k) <= Rules::EmptyColorId) return left + " do not rest on coloured layers";
    return {};
}

}  // namespace

// Null records are skipped, so the written array can be shorter than the stack. The root keys must
// match the ones TryFromJson requires.
std::string StepRollbackState::ToJson() const {
    nlohmann::ordered_json stack = nlohmann::ordered_json::array();
    for (const auto& record : TransitionStack) {
        if (!record) continue;
        nlohmann::ordered_json item;
        record->ToJson(item);
        stack.push_back(std::move(item));
    }
    nlohmann::ordered_json root;
    root["TransitionStack"] = std::move(stack);
    root["UsedRollbacksCount"] = UsedRollbacksCount;
    root["RewardedRollbackClicks"] = RewardedRollbackClicks;
    return root.dump();
}

// On success out is replaced and dropped, if given, gains the reasons; on failure only error is
// written. Exceptions other than AssetError pass through to the caller.
bool StepRollbackState::TryFromJson(std::string_view text, StepRollbackState& out, std::string& error,
                                    std::vector<std::string>* dropped) {
    using Engine::Assets;
    try {
        const nlohmann::json root = Assets::ParseJson(text, Source);
        const nlohmann::json& stack = Assets::RequireArray(root, "TransitionStack", Source);
        StepRollbackState read;
        std::vector<std::string> left;
        for (size_t i = 0; i < stack.size(); ++i) {
            // The inner try confines a fault to its own record. With three records and a broken
            // second one, two are kept in order and the reason begins with "TransitionStack[1] of
            // 3".
            try {
                read.TransitionStack.push_back(ReadRecord(stack[i], "TransitionStack[" + std::to_string(i) + "]"));
            } catch (const Engine::AssetError& e) {
                left.push_back("TransitionStack[" + std::to_string(i) + "] of " + std::to_string(stack.size()) +
                               ": " + e.what());
            }
        }
        read.UsedRollbacksCount = Assets::Require<int32_t>(root, "UsedRollbacksCount", Source);
        read.RewardedRollbackClicks = Assets::Require<int32_t>(root, "RewardedRollbackClicks", Source);
        // Assigned only after both counters have been read, so a failure there leaves the caller's
        // state and reasons untouched.
        out = std::move(read);
        if (dropped) dropped->insert(dropped->end(), left.begin(), left.end());
        return true;
    } catch (const Engine::AssetError& e) {
        error = e.what();
        return false;
    }
}

// Works from the newest record to the oldest on a private copy of the stacks. Each record that
// fits is undone on the copy, so the next older one is tested against the position it would meet
// in play. A dropped record leaves the copy as it is.
std::vector<std::string> StepRollbackState::DropRecordsThatDoNotFit(std::span<const std::vector<int32_t>> stacks) {
    std::vector<std::vector<int32_t>> level(stacks.begin(), stacks.end());
    std::vector<std::string> reasons;
    // Counts down with an unsigned index: the test comes before the decrement, so the last pass
    // has i = 0 and an empty stack has no pass.
    for (size_t i = TransitionStack.size(); i-- > 0;) {
        const auto& record = TransitionStack[i];
        std::string why = record ? WhyNotUndoable(*record, level) : "no record";
        // An empty reason also proves that the record is not null and that both manikin indices
        // are in range, which the unchecked indexing below relies on.
        if (why.empty()) {
            // Taken back as an undo would: the arrived layers empty, the left ones refilled.
            ColorStack::ApplyTransition(level[static_cast<size_t>(record->ToManikinIndex)],
                                        level[static_cast<size_t>(record->FromManikinIndex)],
                                        ManikinTransitionParam{record->ToBottomIndex, record->ToTopIndex,
                                                               record->FromBottomIndex, record->FromTopIndex,
                                                               record->ToColorId});
            continue;
        }
        // Inserting at the front returns the reasons oldest first although the walk runs the other
        // way. Moves are numbered from 1, so index 0 is reported as saved move 1.
        reasons.insert(reasons.begin(), "saved move " + std::to_string(i + 1) + " of " +
                                            std::to_string(TransitionStack.size()) + ": " + why);
        // The erase shifts only newer records, which are already checked, so the countdown stays
        // correct. It comes last because record refers into this vector.
        TransitionStack.erase(TransitionStack.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return reasons;
}

// Always returns a usable state: an absent or unreadable save gives the default one, with an empty
// stack. The level's stacks play no part here, so the records still have to go through
// DropRecordsThatDoNotFit.
StepRollbackState StepRollbackState::ReadCached() {
    const std::string& saved = Saves::CachedStepRollbackState().Value();
    StepRollbackState state;
    if (saved.empty()) return state;
    std::string error;
    std::vector<std::string> dropped;
    // After a failed read, state still has its default values, because TryFromJson writes to it
    // only on success.
    if (!TryFromJson(saved, state, error, &dropped)) {
        Engine::Log::Warning("Undo: the saved undo state of the unfinished level is unreadable (" + error +
                             "); cleared, the level begins with nothing to undo");
        Saves::CachedStepRollbackState().SetValue("");
        return state;
    }
    for (const std::string& reason : dropped)
        Engine::Log::Warning("Undo: a saved move is left out, it cannot be undone (" + reason + ")");
    return state;
}

}  // namespace Woolvane
