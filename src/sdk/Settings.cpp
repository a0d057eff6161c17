/*
 * Reads the settings asset on the first call of Instance and keeps the result in one process-wide
 * slot. Instance parses the text, FromJson hands each section to the reader for its type, and
 * Section stands in an empty object for what is left out. At start-up a static initialiser gives
 * the core a function that reaches the same slot.
 */
#include "sdk/Settings.h"
#include "engine/ProcessState.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "sdk/core/Tarvix.h"
#include "sdk/privacy/PrivacyWindowTemplate.h"

namespace Tarvix {
namespace {

// A function-local static exists from its first use, so it works even when another file's static
// initialiser asks first. Instance and ResetInstance share the slot through this reference.
std::unique_ptr<Settings>& Loaded() {
    static std::unique_ptr<Settings> settings;
    return settings;
}

// Asks Instance on each call instead of keeping a reference, so the core follows a ResetInstance.
ISdkSettings& Current() { return Settings::Instance(); }
// The core reads these settings from the start of the process.
[[maybe_unused]] const bool sourceGiven = (Tarvix::SetSettingsSource(&Current), true);

// The logger is built from these settings: their own problems go to the engine log directly.
void ReportError(const std::string& text) { Engine::Log::Error("Tarvix:E: " + text); }

// An absent section and one written as null both give the shared empty object, whose readers then
// find no fields. The result may point into json, which must outlive it.
const nlohmann::json& Section(const nlohmann::json& json, std::string_view name, std::string_view file) {
    static const nlohmann::json none = nlohmann::json::object();
    auto found = json.find(name);
    if (found == json.end() || found->is_null()) return none;
    return Engine::Assets::AsObject(*found, name, file);
}

}  // namespace

Settings::Settings() { _privacyPolicySettings.SetWindowTemplate(&PrivacyWindowTemplate::Build); }

Settings& Settings::Instance() {
    auto& settings = Loaded();
    if (settings) return *settings;
    // The slot is filled with defaults before the file is touched, so every early return below has
    // an object to give, and a failed load is not tried again on the next call.
    settings = std::make_unique<Settings>();
    if (!Engine::Assets::Exists(AssetPath)) {
        ReportError(std::string(AssetPath) + " is missing; the SDK goes on with its default settings");
        return *settings;
    }
    try {
        // With exceptions switched off, malformed text comes back as a discarded value, tested
        // next, instead of a thrown parse error.
        nlohmann::json json = nlohmann::json::parse(Engine::Assets::ReadText(AssetPath), nullptr, false);
        if (json.is_discarded()) {
            // Not the parser's message: it quotes the text it stopped at, which may be a key.
            ReportError(std::string(AssetPath) + " is not valid JSON; the SDK goes on with its default settings");
            return *settings;
        }
        *settings = FromJson(json, AssetPath);
    } catch (const Engine::AssetError& e) {
        ReportError(std::string(e.what()) + "; the SDK goes on with its default settings");
    }
    return *settings;
}

// With null the next Instance call reads the asset again; with a replacement the file is not read.
// References taken from the old object end here.
void Settings::ResetInstance(std::unique_ptr<Settings> replacement) { Loaded() = std::move(replacement); }

// All or nothing: the sections gather in a local object, so a throw loses them all. One mistyped
// field in "_crossPromoSettings", the last section read, leaves Instance with defaults for every
// section.
Settings Settings::FromJson(const nlohmann::json& json, std::string_view file) {
    if (!json.is_object()) throw Engine::AssetError(file, "expected a JSON object");
    Settings s;
    s._appIconTexture = Engine::Assets::Optional<std::string>(json, "AppIconTexture", "", file);
    s._coreSettings = CoreSettings::FromJson(Section(json, "_coreSettings", file), file);
    PrivacyPolicySettings privacy = PrivacyPolicySettings::FromJson(Section(json, "_privacyPolicySettings", file), file);
    s._privacyPolicySettings = std::move(privacy);
    s._loggingSettings = LoggingSettings::FromJson(Section(json, "_loggingSettings", file), file);
    s._analyticsSettings = AnalyticsSettings::FromJson(Section(json, "_analyticsSettings", file), file);
    s._firebaseSettings = BackendSettingsReader::Firebase(Section(json, "_firebaseSettings", file), file);
    s._facebookSDKSettings = BackendSettingsReader::Facebook(Section(json, "_facebookSDKSettings", file), file);
    s._gameAnalyticsSettings = BackendSettingsReader::GameAnalytics(Section(json, "_gameAnalyticsSettings", file), file);
    s._appMetricaSettings = BackendSettingsReader::AppMetrica(Section(json, "_appMetricaSettings", file), file);
    s._appsFlyerSettings = BackendSettingsReader::AppsFlyer(Section(json, "_appsFlyerSettings", file), file);
    s._veltricsSettings = BackendSettingsReader::Veltrics(Section(json, "_veltricsSettings", file), file);
    s._advertisingSettings = AdvertisingSettingsReader::Advertising(Section(json, "_advertisingSettings", file), file);
    s._appLovinSdkSettings = AdvertisingSettingsReader::Mediation(Section(json, "_appLovinSdkSettings", file), file);
    s._crossPromoSettings = AdvertisingSettingsReader::CrossPromo(Section(json, "_crossPromoSettings", file), file);
    return s;
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::SdkCore, "Settings", [] { ::Tarvix::Settings::ResetInstance(); }};
}  // namespace

}  // namespace Tarvix
