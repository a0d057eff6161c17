/*
 * Writes the data of the level's messages into the caller's JSON object, using member names as
 * keys. Numbers and flags go in directly, while positions pass through the Vector helpers first.
 * Entries keep the order of the assignments.
 */
#include "framework/GameplayMessages.h"

#include <nlohmann/json.hpp>

namespace Woolvane::Gameplay {
namespace {

// A braced list of plain numbers becomes a JSON array, so (3, 4) is written as [3.0,4.0] without
// axis names.
nlohmann::ordered_json Vector(Engine::Vector2 v) { return {v.x, v.y}; }
nlohmann::ordered_json Vector(Engine::Vector3 v) { return {v.x, v.y, v.z}; }

}  // namespace

void GpMessageInputDown::ToJson(nlohmann::ordered_json& fields) const {
    fields["inputPosition"] = Vector(inputPosition);
}

void GpMessageInputDrag::ToJson(nlohmann::ordered_json& fields) const {
    fields["inputPosition"] = Vector(inputPosition);
    fields["normalizedDeltaInput"] = Vector(normalizedDeltaInput);
}

void GpMessageInputUp::ToJson(nlohmann::ordered_json& fields) const { fields["inputPosition"] = Vector(inputPosition); }

// Both layer ranges include their ends: a bottom index of 2 and a top index of 3 describe two
// layers.
void GpMessageManikinTransitionStarted::ToJson(nlohmann::ordered_json& fields) const {
    fields["FromManikinIndex"] = FromManikinIndex;
    fields["ToManikinIndex"] = ToManikinIndex;
    fields["FromBottomIndex"] = FromBottomIndex;
    fields["FromTopIndex"] = FromTopIndex;
    fields["ToBottomIndex"] = ToBottomIndex;
    fields["ToTopIndex"] = ToTopIndex;
    fields["ToColorId"] = ToColorId;
    fields["IsRollback"] = IsRollback;
}

void GpMessageResultTrackingHasAnalyzedTransition::ToJson(nlohmann::ordered_json& fields) const {
    fields["IsLevelCompleted"] = IsLevelCompleted;
}

void GpMessageChallengeMovesUpdated::ToJson(nlohmann::ordered_json& fields) const {
    fields["CurrentCount"] = CurrentCount;
    fields["IsCloseToEnd"] = IsCloseToEnd;
}

// The flag's key is IsCloseEnd here but IsCloseToEnd in the moves message, so code reading both
// needs both spellings.
void GpMessageChallengeTimeUpdated::ToJson(nlohmann::ordered_json& fields) const {
    fields["CurrentTimeInSec"] = CurrentTimeInSec;
    fields["IsCloseEnd"] = IsCloseEnd;
}

void GpMessageKeyChestFound::ToJson(nlohmann::ordered_json& fields) const {
    fields["DelayInSec"] = DelayInSec;
    fields["WorldPosition"] = Vector(WorldPosition);
}

void GpMessageRollbacksStateUpdated::ToJson(nlohmann::ordered_json& fields) const {
    fields["CurrentCount"] = CurrentCount;
    fields["HasStepsBack"] = HasStepsBack;
}

}  // namespace Woolvane::Gameplay
