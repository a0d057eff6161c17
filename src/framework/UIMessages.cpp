#include "framework/UIMessages.h"

#include <nlohmann/json.hpp>

namespace Woolvane::UIMessages {

void MessageUIChallengeLoseNextActionSelected::ToJson(nlohmann::ordered_json& fields) const {
    // The name when the value is one of the enumeration's, else the number.
    if (const char* name = ToString(SelectedActionType)) {
        fields["SelectedActionType"] = name;
    } else {
        fields["SelectedActionType"] = static_cast<int32_t>(SelectedActionType);
    }
}

}  // namespace Woolvane::UIMessages
