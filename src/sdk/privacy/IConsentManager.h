#pragma once
// The consent manager over the consent-management platform: the player's consent status, the
// consent forms (the first one during the SDK's start, the update form from the settings) and the
// reset of the stored consent.
#include <string>

#include "engine/Event.h"
#include "engine/Routine.h"

namespace Tarvix {

class IConsentManager {
public:
    virtual ~IConsentManager() = default;

    virtual Engine::Event<>& OnConsentStatusUpdate() = 0;
    virtual Engine::Event<>& OnConsentFormShowed() = 0;
    virtual Engine::Event<>& OnConsentFormClosed() = 0;

    virtual std::string PluginVersion() const = 0;
    // The platform says the player must choose (Required).
    virtual bool IsUserConsentRequired() const = 0;
    // The player can make or change choices (Required or Obtained).
    virtual bool IsUserConsentMutable() const = 0;
    // A form is loaded and the platform has one for this player.
    virtual bool IsConsentFormAvailable() const = 0;
    // The consent flag that advertising partners take: true only once the platform knows that no
    // consent is needed (NotRequired). It reads false while the status is Unknown (not asked yet, or
    // the platform could not be reached), and for Required and Obtained, where the consent string
    // carries the player's choices.
    virtual bool IsConsentGiven() const = 0;

    virtual Engine::Routine Initialize() = 0;
    virtual Engine::Routine LoadConsentForm() = 0;
    virtual Engine::Routine ShowInitialConsentForm() = 0;
    virtual void TryShowUpdateConsentForm() = 0;
    virtual void ResetConsentStatus() = 0;
};

}  // namespace Tarvix
