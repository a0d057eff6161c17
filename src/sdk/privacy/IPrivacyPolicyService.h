#pragma once
// The privacy service: the player's two stored acceptances, the consent window during the SDK's
// start, and the policy links.
#include <string>

#include "engine/Routine.h"

namespace Tarvix {

class IPrivacyPolicyService {
public:
    virtual ~IPrivacyPolicyService() = default;

    virtual std::string PrivacyPolicyLink() const = 0;
    virtual std::string TermsOfUseLink() const = 0;
    virtual bool IsGdprAccepted() const = 0;
    virtual bool IsTcfGdprAccepted() const = 0;
    virtual bool IsTcfGdprNeeded() const = 0;
    virtual Engine::Routine InitializeGDPR() = 0;
    virtual void AcceptPrivacyPolicy() = 0;
    virtual void OpenPrivacyPolicyLink() = 0;
    virtual void OpenTermsOfUseLink() = 0;
    virtual void AcceptTcfPrivacyPolicy() = 0;
};

}  // namespace Tarvix
