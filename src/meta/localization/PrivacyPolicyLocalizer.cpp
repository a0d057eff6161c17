/*
 * Looks up the consent texts afresh at each BuildTexts call, so they follow the language current
 * at that moment. Awake puts them into the configuration and starts listening, Handle passes a new
 * set to a window already there, and OnDestroy ends the listening.
 */
#include "meta/localization/PrivacyPolicyLocalizer.h"

#include "engine/GameObject.h"
#include "framework/MessageExt.h"
#include "kit/LocalizationUtility.h"
#include "sdk/core/Tarvix.h"
#include "sdk/privacy/PrivacyPolicyController.h"
#include "sdk/privacy/PrivacyPolicyExtensions.h"
#include "sdk/privacy/PrivacyPolicyTexts.h"

namespace Woolvane {

Tarvix::PrivacyPolicyTexts PrivacyPolicyLocalizer::BuildTexts() const {
    auto text = [](const std::string& term) { return LocalizationUtility::GetLocalizedString(term); };
    // The arguments go by position: the text for the change from default to TCF comes last, unlike
    // in the order of the fields.
    return Tarvix::PrivacyPolicyTexts(text(_header), text(_descriptionDefault), text(_descriptionTcf),
                                      text(_privacyPolicyLink), text(_termsOfUseLink), text(_accept),
                                      text(_descriptionDefaultToTcf));
}

void PrivacyPolicyLocalizer::Awake() {
    Tarvix::PrivacyPolicyExtensions::SetPrivacyPolicyTexts(Tarvix::Tarvix::Configuration(), BuildTexts());
    MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this);
}

// Pairs with the registration in Awake, which handed out this.
void PrivacyPolicyLocalizer::OnDestroy() { MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this); }

void PrivacyPolicyLocalizer::Handle(const Localization::MessageLanguageChanged&) {
    if (auto* window = Engine::GameObject::FindObjectOfType<Tarvix::PrivacyPolicyController>(true))
        window->DebugSetupTexts(BuildTexts());
}

}  // namespace Woolvane
