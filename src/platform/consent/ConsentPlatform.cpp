/*
 * Plays the consent flow from a script: Update settles the status, LoadForm hands out a form, and
 * closing that form comes back through CloseForm, which stores the outcome. The script is read
 * once and cached with the status in one shared state. Update and LoadForm choose their answer at
 * the call and deliver it later through Answer, while the status queries answer at once. A closed
 * form outranks later updates until Reset.
 */
#include "platform/consent/ConsentPlatform.h"

#include "engine/Assets.h"
#include "engine/CallSink.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "platform/ScriptFile.h"
#include "platform/android/AndroidPreferences.h"
#include "platform/consent/ConsentForm.h"

namespace Platform::Consent {
namespace {

// These initial values are also the answers used when the script cannot be read properly.
struct Script {
    ConsentStatus status = ConsentStatus::NotRequired;
    bool formAvailable = true;
    std::optional<FormError> updateError, loadError, closeError;
    std::optional<std::string> tcString, additionalConsents;
};

struct PlatformState {
    std::optional<Script> script;
    ConsentStatus status = ConsentStatus::Unknown;
    bool decided = false;   // a form was closed in this run: the choice stands
    unsigned generation = 0;  // bumped by ResetForTests
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

Engine::CallSink& Sink() {
    static Engine::CallSink sink(std::string(ConsentPlatform::Vendor));
    return sink;
}

// Matches the exact names given by ToString, so "Required" is found but "required" gives no value.
std::optional<ConsentStatus> ParseStatus(std::string_view text) {
    for (ConsentStatus s : {ConsentStatus::Unknown, ConsentStatus::NotRequired, ConsentStatus::Required,
                            ConsentStatus::Obtained})
        if (text == ToString(s)) return s;
    return std::nullopt;
}

// A missing or null field means no error, but an empty object is one, with code 0 and an empty
// message.
std::optional<FormError> ReadError(const nlohmann::json& script, const char* field) {
    auto found = script.find(field);
    if (found == script.end() || found->is_null()) return std::nullopt;
    std::string name = std::string(ConsentPlatform::ScriptFileName);
    const nlohmann::json& error = Engine::Assets::AsObject(*found, field, name);
    return FormError{Engine::Assets::Optional<int>(error, "code", 0, name),
                     Engine::Assets::Optional<std::string>(error, "message", "", name)};
}

const Script& CurrentScript() {
    auto& state = State();
    if (state.script) return *state.script;
    // The defaults are stored before the file is read, so after a failure later calls find them
    // here and neither read the file nor log again.
    state.script.emplace();
    nlohmann::json json = ScriptFile::Load(ConsentPlatform::ScriptFileName);
    const std::string file(ConsentPlatform::ScriptFileName);
    try {
        // Filled separately and moved into the state only once complete: if "close_error" fails
        // after "status" was accepted, that status is dropped too and all the defaults hold.
        Script script;
        std::string status = Engine::Assets::Optional<std::string>(json, "status", "NotRequired", file);
        std::optional<ConsentStatus> parsed = ParseStatus(status);
        if (!parsed) throw Engine::AssetError(file, "field \"status\": \"" + status + "\" is not a consent status");
        script.status = *parsed;
        script.formAvailable = Engine::Assets::Optional<bool>(json, "form_available", true, file);
        script.updateError = ReadError(json, "update_error");
        script.loadError = ReadError(json, "load_error");
        script.closeError = ReadError(json, "close_error");
        // An absent key leaves the optional empty, and CloseForm then does not touch the
        // preference. An empty text is a value and is written.
        if (json.contains("tc_string")) script.tcString = Engine::Assets::Require<std::string>(json, "tc_string", file);
        if (json.contains("additional_consents"))
            script.additionalConsents = Engine::Assets::Require<std::string>(json, "additional_consents", file);
        *state.script = std::move(script);
    } catch (const Engine::AssetError& e) {
        Engine::Log::Error(std::string(e.what()) + "; the consent platform answers with its defaults");
    }
    return *state.script;
}

nlohmann::ordered_json ErrorJson(const std::optional<FormError>& error) {
    // Recorded as an explicit JSON null, so the "error" field is present on success too.
    if (!error) return nullptr;
    return {{"code", error->ErrorCode}, {"message", error->Message}};
}

// Runs answer on the next frame, unless ResetForTests comes first.
void Answer(std::function<void()> answer) {
    Engine::MainThread::Post([generation = State().generation, answer = std::move(answer)] {
        if (generation == State().generation) answer();
    });
}

}  // namespace

const char* ToString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "Unknown";
}

void ConsentPlatform::SetRaiseEventsOnMainThread(bool onMainThread) {
    Sink().Record("MobileAds.RaiseEventsOnMainThread", {{"value", onMainThread}});
}

void ConsentPlatform::Update(const RequestParameters& parameters, UpdateDone done) {
    Sink().Record("ConsentInformation.Update", {{"tag_for_under_age_of_consent", parameters.TagForUnderAgeOfConsent}});
    const Script& script = CurrentScript();
    // Copied, because the answer runs later and ResetForTests may have dropped the cached script
    // by then.
    std::optional<FormError> error = script.updateError;
    ConsentStatus answered = script.status;
    Answer([error, answered, done = std::move(done)] {
        auto& state = State();
        // A failed update leaves the status as it was. After a form was closed, a scripted
        // "Required" no longer replaces Obtained, though the callback still reports success.
        if (!error && !state.decided) state.status = answered;
        if (done) done(error);
    });
}

ConsentStatus ConsentPlatform::Status() { return State().status; }

bool ConsentPlatform::IsConsentFormAvailable() {
    // Before an update has succeeded this is false whatever the script says, and the script is not
    // even read.
    return State().status != ConsentStatus::Unknown && CurrentScript().formAvailable;
}

void ConsentPlatform::LoadForm(LoadDone done) {
    Sink().Record("ConsentForm.Load");
    const Script& script = CurrentScript();
    std::optional<FormError> error = script.loadError;
    // A scripted load error takes precedence over the missing form. The status is not looked at,
    // so a form can load before any update.
    if (!error && !script.formAvailable) error = FormError{1, "No available form"};
    Answer([error, done = std::move(done)] {
        if (!done) return;
        if (error) done(nullptr, error);
        else done(std::make_shared<ConsentForm>(), std::nullopt);
    });
}

void ConsentPlatform::Reset() {
    Sink().Record("ConsentInformation.Reset");
    auto& state = State();
    // The cached script stays, and so does the generation, so an update already queued still
    // arrives and can set the status again.
    state.status = ConsentStatus::Unknown;
    state.decided = false;
    Android::AndroidPreferences::Remove("IABTCF_TCString");
    Android::AndroidPreferences::Remove("IABTCF_AddtlConsent");
}

std::optional<FormError> ConsentPlatform::CloseForm(std::string_view choice) {
    const Script& script = CurrentScript();
    Sink().Record("ConsentForm.Closed", {{"choice", choice}, {"error", ErrorJson(script.closeError)}});
    // A scripted error leaves the status, the decision and the preferences untouched, so the form
    // can be loaded and closed again with the same result.
    if (script.closeError) return script.closeError;
    auto& state = State();
    state.status = ConsentStatus::Obtained;
    // From here on Update keeps Obtained, until Reset clears the flag.
    state.decided = true;
    if (script.tcString) Android::AndroidPreferences::SetString("IABTCF_TCString", *script.tcString);
    if (script.additionalConsents) Android::AndroidPreferences::SetString("IABTCF_AddtlConsent", *script.additionalConsents);
    return std::nullopt;
}

void ConsentPlatform::ResetForTests() {
    auto& state = State();
    // Carried over the fresh state: if it fell back to 0, an answer queued under generation 0
    // would match again and run. The stored preferences are not removed here, unlike in Reset.
    unsigned generation = state.generation + 1;
    state = PlatformState{};
    state.generation = generation;
}

}  // namespace Platform::Consent
