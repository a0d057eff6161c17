#pragma once
// Stand-in for the consent-management platform of the advertising library: the consent status
// (updated from the "server"), whether a consent form is available, loading a form (ConsentForm)
// and the reset of the stored consent.
//
// It is scripted by <data-dir>/platform/consent.json, read at the first call of a run:
//   "status"              the status the update answers: "Unknown", "NotRequired" (default),
//                         "Required" or "Obtained"
//   "form_available"      whether the platform has a form for this user (default true)
//   "update_error", "load_error", "close_error"
//                         {"code": N, "message": "..."}: the update, the form load or the closing
//                         of a shown form fails with that error
//   "tc_string", "additional_consents"
//                         what a closed form leaves in the phone's shared preferences as
//                         "IABTCF_TCString" and "IABTCF_AddtlConsent"
// The status is Unknown until an update succeeds; a form closed without error makes it Obtained
// for the rest of the run (nothing is kept between runs: script the status a run starts with).
//
// Answers (update, load) come on the next frame through the main-thread dispatcher. Every call is
// recorded in <data-dir>/sinks/consent.jsonl. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/EnumNames.h"

namespace Platform::Consent {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// ToString gives the member's name; "Unknown" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

struct RequestParameters {
    bool TagForUnderAgeOfConsent = false;
};

class ConsentForm;

class ConsentPlatform {
public:
    static constexpr std::string_view Vendor = "consent";
    static constexpr std::string_view ScriptFileName = "platform/consent.json";
    static constexpr std::string_view Version = "2.2.0-standin";

    using UpdateDone = std::function<void(std::optional<FormError> error)>;
    using LoadDone = std::function<void(std::shared_ptr<ConsentForm> form, std::optional<FormError> error)>;

    // The library raises its callbacks on the main thread (the stand-in always does).
    static void SetRaiseEventsOnMainThread(bool onMainThread);
    static void Update(const RequestParameters& parameters, UpdateDone done);
    static ConsentStatus Status();
    static bool IsConsentFormAvailable();
    static void LoadForm(LoadDone done);
    // Forgets the stored consent: the status is Unknown until the next update.
    static void Reset();

    // Tests: drop answers not yet given and forget the status and the script.
    static void ResetForTests();

private:
    friend class ConsentForm;
    // A shown form was closed with this choice; the error (if any) comes from the script.
    static std::optional<FormError> CloseForm(std::string_view choice);
};

}  // namespace Platform::Consent

template <>
struct Engine::EnumNames<Platform::Consent::ConsentStatus> {
    using ConsentStatus = Platform::Consent::ConsentStatus;
    static constexpr const char* unknown = "Unknown";
    static constexpr std::pair<ConsentStatus, const char*> rows[] = {
        {ConsentStatus::Unknown, "Unknown"}, {ConsentStatus::NotRequired, "NotRequired"},
        {ConsentStatus::Required, "Required"}, {ConsentStatus::Obtained, "Obtained"},
    };
};
