#pragma once
// Hands the maker SDK's consent window its seven texts in the current language: to the SDK's
// configuration when created, and on every MessageLanguageChanged to the window when one stands
// in the scene. The terms are the component's (the defaults are the game's own).
#include <string>

#include "engine/Component.h"
#include "framework/FeatureMessages.h"
#include "framework/IMessageHandler.h"

namespace Tarvix {
class PrivacyPolicyTexts;
}

namespace Woolvane {

class PrivacyPolicyLocalizer : public Engine::Component, public IMessageHandler<Localization::MessageLanguageChanged> {
public:
    Tarvix::PrivacyPolicyTexts BuildTexts() const;

    void Awake() override;
    void OnDestroy() override;
    void Handle(const Localization::MessageLanguageChanged& message) override;

private:
    std::string _header = "PRIVACY_HEADER";
    std::string _descriptionDefault = "PRIVACY_DESCRIPTION";
    std::string _descriptionTcf = "PRIVACY_DESCRIPTION_TCF";
    std::string _descriptionDefaultToTcf = "PRIVACY_DESCRIPTION_TO_TCF";
    std::string _privacyPolicyLink = "PRIVACY_POLICY_LINK";
    std::string _termsOfUseLink = "TERMS_OF_USE_LINK";
    std::string _accept = "PRIVACY_ACCEPT";
};

}  // namespace Woolvane
