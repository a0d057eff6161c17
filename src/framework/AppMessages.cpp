/*
 * Turns the flow messages that carry data into JSON, writing each value under its member's own
 * name.
 */
#include "framework/AppMessages.h"

#include <nlohmann/json.hpp>

namespace Woolvane::AppMessages {

void MessageGameplayLevelConfigReceived::ToJson(nlohmann::ordered_json& fields) const {
    fields["ColorsCount"] = ColorsCount;
}

void MessageGameplaySessionEnded::ToJson(nlohmann::ordered_json& fields) const {
    fields["IsWin"] = IsWin;
    fields["IsSkip"] = IsSkip;
}

}  // namespace Woolvane::AppMessages
