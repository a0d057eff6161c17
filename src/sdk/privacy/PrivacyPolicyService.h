#pragma once
// The privacy service of the SDK's privacy module.
//
// InitializeGDPR, during the SDK's start: without a consent manager only the consent window;
// otherwise the manager's status update, the first form's load started alongside when the player
// can choose, the consent window, then the first consent form. The window shows unless the terms
// are accepted and no consent-framework acceptance is needed; it is created from the settings'
// template, stays until both hold, and has no time limit. The acceptances are the integer
// preferences "TarvixGDPR" and "TarvixTcfGDPR", which only ever go from 0 to 1. The links open
// through the SDK's web presenter. Main thread only.
#include <memory>

#include "sdk/privacy/IPrivacyPolicyService.h"

namespace Tarvix {

class IConsentManager;
class IInitObserver;

class PrivacyPolicyService final : public IPrivacyPolicyService {
public:
    std::string PrivacyPolicyLink() const override;
    std::string TermsOfUseLink() const override;
    bool IsGdprAccepted() const override;
    bool IsTcfGdprAccepted() const override;
    bool IsTcfGdprNeeded() const override;
    Engine::Routine InitializeGDPR() override;
    void AcceptPrivacyPolicy() override;
    void OpenPrivacyPolicyLink() override;
    void OpenTermsOfUseLink() override;
    void AcceptTcfPrivacyPolicy() override;

private:
    Engine::Routine ShowGdpr();
    void Open(const std::string& url) const;

    std::shared_ptr<IConsentManager> _consentManager;
    std::shared_ptr<IInitObserver> _initObserver;
};

}  // namespace Tarvix
