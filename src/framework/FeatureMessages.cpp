/*
 * Writes the data of the feature messages into the JSON object the caller passes in, one entry per
 * member under the member's name. The bodies are here because the header sees only a forward
 * declaration of the JSON type. Entries keep the order of the assignments.
 */
#include "framework/FeatureMessages.h"

#include <nlohmann/json.hpp>

namespace Woolvane {

void ColorScheme::MessageColorSchemeShowCarouselBackground::ToJson(nlohmann::ordered_json& fields) const {
    fields["Status"] = Status;
}

void ExtraManikin::MessageExtraManikinLayersAcquired::ToJson(nlohmann::ordered_json& fields) const {
    fields["AcquiredLayersCount"] = AcquiredLayersCount;
}

void InternetConnection::MessageInternetConnectionCheckCompleted::ToJson(nlohmann::ordered_json& fields) const {
    fields["IsConnected"] = IsConnected;
}

void Localization::MessageLanguageChanged::ToJson(nlohmann::ordered_json& fields) const {
    fields["LanguageIndex"] = LanguageIndex;
}

void SkipLevel::MessageSkipLevelIsEnabled::ToJson(nlohmann::ordered_json& fields) const {
    fields["IsAfterRestart"] = IsAfterRestart;
}

void MessageDebugMetaSuitUpdateFillAmount::ToJson(nlohmann::ordered_json& fields) const {
    fields["FillAmount"] = FillAmount;
}

}  // namespace Woolvane
