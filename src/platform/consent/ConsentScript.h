#pragma once
// What <data-dir>/platform/consent.json scripts for the consent platform (see ConsentPlatform for
// the keys), read from the file's JSON object. A key of the wrong kind is logged and the whole
// script answers with its defaults: no choices asked for, a form available, nothing failing.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/consent/ConsentPlatform.h"

namespace Platform::Consent {

struct ConsentScript {
    ConsentStatus status = ConsentStatus::NotRequired;
    bool formAvailable = true;
    std::optional<FormError> updateError, loadError, closeError;
    std::optional<std::string> tcString, additionalConsents;

    static ConsentScript Read(const nlohmann::json& script);
};

}  // namespace Platform::Consent
