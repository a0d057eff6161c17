/*
 * Builds a ConsentScript from the parsed script object, field by field, inside one try block. An
 * AssetError raised by one field ends the reading at once, so the caller gets either the complete
 * script or a default-constructed one, not a mixture of both.
 */
#include "platform/consent/ConsentScript.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace Platform::Consent {
namespace {

// A missing key and an explicit null both mean that the step succeeds. The presence of the object
// decides, not its code: {} already yields an error, with code 0 and an empty message.
std::optional<FormError> ReadError(const nlohmann::json& script, const char* field) {
    auto found = script.find(field);
    if (found == script.end() || found->is_null()) return std::nullopt;
    std::string name = std::string(ConsentPlatform::ScriptFileName);
    const nlohmann::json& error = Engine::Assets::AsObject(*found, field, name);
    return FormError{Engine::Assets::Optional<int>(error, "code", 0, name),
                     Engine::Assets::Optional<std::string>(error, "message", "", name)};
}

}  // namespace

ConsentScript ConsentScript::Read(const nlohmann::json& json) {
    const std::string file(ConsentPlatform::ScriptFileName);
    try {
        ConsentScript script;
        std::string status = Engine::Assets::Optional<std::string>(json, "status", "NotRequired", file);
        // An unknown name joins the wrong-kind path by throwing, so it also discards the other
        // keys of the script.
        if (!TryParse(status, script.status))
            throw Engine::AssetError(file, "field \"status\": \"" + status + "\" is not a consent status");
        script.formAvailable = Engine::Assets::Optional<bool>(json, "form_available", true, file);
        script.updateError = ReadError(json, "update_error");
        script.loadError = ReadError(json, "load_error");
        script.closeError = ReadError(json, "close_error");
        // Read only when present, which keeps a key that was left out (nullopt) apart from one
        // scripted as an empty text.
        if (json.contains("tc_string")) script.tcString = Engine::Assets::Require<std::string>(json, "tc_string", file);
        if (json.contains("additional_consents"))
            script.additionalConsents = Engine::Assets::Require<std::string>(json, "additional_consents", file);
        return script;
    } catch (const Engine::AssetError& e) {
        Engine::Log::Error(std::string(e.what()) + "; the consent platform answers with its defaults");
        return {};
    }
}

}  // namespace Platform::Consent
