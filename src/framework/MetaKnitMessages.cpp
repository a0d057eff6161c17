/*
 * Turns the meta-knit messages into trace fields; MessageManager calls these only while the trace
 * is open. ordered_json keeps insertion order, so the order of the assignments is the order in the
 * written line, and the keys are its field names.
 */
#include "framework/MetaKnitMessages.h"

#include <nlohmann/json.hpp>

namespace Woolvane::MetaKnit {

void MetaMessageEnterMode::ToJson(nlohmann::ordered_json& fields) const { fields["Status"] = Status; }

void MetaMessageDrawLoopStarted::ToJson(nlohmann::ordered_json& fields) const { fields["LoopTime"] = LoopTime; }

void MetaMessageCachedRopesCountUpdated::ToJson(nlohmann::ordered_json& fields) const {
    fields["RopesCountNew"] = RopesCountNew;
    fields["RopesCountOld"] = RopesCountOld;
    fields["LoopTime"] = LoopTime;
}

void MetaMessageSuitFillAmountUpdated::ToJson(nlohmann::ordered_json& fields) const {
    fields["CurrentFillAmount"] = CurrentFillAmount;
    fields["TotalFillAmount"] = TotalFillAmount;
}

}  // namespace Woolvane::MetaKnit
