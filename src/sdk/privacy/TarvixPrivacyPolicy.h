#pragma once
// The game's way into the SDK's privacy module: the settings popup's privacy buttons and the
// developer panel's consent reset. The consent manager and the privacy service are resolved from
// the SDK's container on first use and kept; while one is not bound its operations do nothing and
// answer false. Main thread only.
#include "engine/Event.h"

namespace Tarvix {

class TarvixPrivacyPolicy {
public:
    // Raised (after the information line "CMP form closed.") whenever a consent form closes.
    static Engine::Event<> OnConsentFormClosed;

    // Once, at application load: when the SDK starts, follow the consent manager's closed forms.
    static void Setup();

    static bool IsConsentFormAvailable();
    static void ShowUpdateConsentForm();
    static void ResetConsentFormStatus();
    static void ShowPrivacyPolicy();
    static void ShowTermsOfUse();

    // Tests: forget the subscriptions and the services.
    static void Reset();
};

}  // namespace Tarvix
