/*
 * Plays the consent flow from a script: Update sets the status, LoadForm hands out a form, and
 * CloseForm stores the decision and writes the consent strings to the Android preferences. Update
 * and LoadForm fix their result when called but deliver it through Answer on a later main-thread
 * turn; CloseForm returns at once. All of them share one process-wide state. Once a form has been
 * closed without an error, later updates leave the status alone until a reset.
 */
#include "platform/consent/ConsentPlatform.h"
#include "engine/ProcessState.h"

#include "engine/CallSink.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "platform/ScriptFile.h"
#include "platform/android/AndroidPreferences.h"
#include "platform/consent/ConsentForm.h"
#include "platform/consent/ConsentScript.h"

namespace Platform::Consent {
namespace {

struct PlatformState {
    std::optional<ConsentScript> script;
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

const ConsentScript& CurrentScript() {
    auto& state = State();
    // Read once and kept, so a changed script file has no effect until ResetForTests empties the
    // state; Reset keeps the script.
    if (!state.script) state.script = ConsentScript::Read(ScriptFile::Load(ConsentPlatform::ScriptFileName));
    return *state.script;
}

nlohmann::ordered_json ErrorJson(const std::optional<FormError>& error) {
    if (!error) return nullptr;
    return {{"code", error->ErrorCode}, {"message", error->Message}};
}

// Runs answer on the next frame, unless ResetForTests comes first.
void Answer(std::function<void()> answer) {
    // The generation is captured when the answer is queued and compared when it runs, so an answer
    // asked for before ResetForTests cannot alter the fresh state or call an old callback.
    Engine::MainThread::Post([generation = State().generation, answer = std::move(answer)] {
        if (generation == State().generation) answer();
    });
}

}  // namespace

void ConsentPlatform::SetRaiseEventsOnMainThread(bool onMainThread) {
    Sink().Record("MobileAds.RaiseEventsOnMainThread", {{"value", onMainThread}});
}

void ConsentPlatform::Update(const RequestParameters& parameters, UpdateDone done) {
    Sink().Record("ConsentInformation.Update", {{"tag_for_under_age_of_consent", parameters.TagForUnderAgeOfConsent}});
    const ConsentScript& script = CurrentScript();
    // Copied because the answer runs later and must not refer into the stored script.
    std::optional<FormError> error = script.updateError;
    ConsentStatus answered = script.status;
    Answer([error, answered, done = std::move(done)] {
        auto& state = State();
        // A scripted error leaves the status as it was. After a closed form has set Obtained, an
        // update scripted as Unknown leaves Obtained too. The callback is called in all these
        // cases.
        if (!error && !state.decided) state.status = answered;
        if (done) done(error);
    });
}

ConsentStatus ConsentPlatform::Status() { return State().status; }

bool ConsentPlatform::IsConsentFormAvailable() {
    // Until an update has set a status, this is false even when the script offers a form.
    return State().status != ConsentStatus::Unknown && CurrentScript().formAvailable;
}

void ConsentPlatform::LoadForm(LoadDone done) {
    Sink().Record("ConsentForm.Load");
    const ConsentScript& script = CurrentScript();
    std::optional<FormError> error = script.loadError;
    // A scripted load error takes precedence; this one is made up only when the script has no
    // error and no form.
    if (!error && !script.formAvailable) error = FormError{1, "No available form"};
    Answer([error, done = std::move(done)] {
        if (!done) return;
        // The callback gets either a form or an error, never both; each successful load makes a
        // new form owned by whoever keeps the pointer.
        if (error) done(nullptr, error);
        else done(std::make_shared<ConsentForm>(), std::nullopt);
    });
}

void ConsentPlatform::Reset() {
    Sink().Record("ConsentInformation.Reset");
    auto& state = State();
    state.status = ConsentStatus::Unknown;
    // Without this the next Update could not change the status. The generation stays, so an Update
    // still waiting for its answer will deliver it after the reset.
    state.decided = false;
    Android::AndroidPreferences::Remove("IABTCF_TCString");
    Android::AndroidPreferences::Remove("IABTCF_AddtlConsent");
}

std::optional<FormError> ConsentPlatform::CloseForm(std::string_view choice) {
    const ConsentScript& script = CurrentScript();
    Sink().Record("ConsentForm.Closed", {{"choice", choice}, {"error", ErrorJson(script.closeError)}});
    // On an error nothing is decided: the status, the decided flag and the preferences stay as
    // they were, and a later Update can still set the status.
    if (script.closeError) return script.closeError;
    auto& state = State();
    // Both choices lead here: the choice text goes only into the record, and the strings written
    // below come from the script whichever button was clicked.
    state.status = ConsentStatus::Obtained;
    state.decided = true;
    // A string the script leaves out is not written, so an earlier value under that key remains.
    if (script.tcString) Android::AndroidPreferences::SetString("IABTCF_TCString", *script.tcString);
    if (script.additionalConsents) Android::AndroidPreferences::SetString("IABTCF_AddtlConsent", *script.additionalConsents);
    return std::nullopt;
}

void ConsentPlatform::ResetForTests() {
    auto& state = State();
    // Carried over the wipe of the state: going from 3 to 4 makes answers queued under 3 stale,
    // while a return to 0 could match an answer queued under 0.
    unsigned generation = state.generation + 1;
    state = PlatformState{};
    state.generation = generation;
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Platform, "ConsentPlatform", &::Platform::Consent::ConsentPlatform::ResetForTests};
}  // namespace

}  // namespace Platform::Consent
