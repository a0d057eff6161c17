/*
 * Runs the settings popup by switching a content object on and off, while the component itself
 * stays enabled and registered in the service locator for whoever wants to open it. The privacy
 * handlers pass straight on to the privacy policy class. The vibration label is written at start
 * and again on each language change heard between enable and disable.
 */
#include "ui/UIWidgetSettingsPopup.h"

#include "framework/MessageExt.h"
#include "framework/PanelId.h"
#include "framework/ServiceLocator.h"
#include "sdk/events/VeltricsEvents.h"
#include "sdk/privacy/TarvixPrivacyPolicy.h"

namespace Woolvane {

void UIWidgetSettingsPopup::Show(bool status) {
    // The consent form is asked about at every opening, before the content appears, so the privacy
    // button and its row follow the current answer. Hiding leaves both as they are.
    if (status) {
        const bool formAvailable = Tarvix::TarvixPrivacyPolicy::IsConsentFormAvailable();
        if (Engine::GameObject* button = _goPrivacySettings.Get()) button->SetActive(formAvailable);
        if (Engine::GameObject* row = _goButtonsContent.Get()) row->SetActive(formAvailable);
    }
    if (Engine::GameObject* content = _content.Get()) content->SetActive(status);
}

void UIWidgetSettingsPopup::OpenPrivacyPolicyLink() { Tarvix::TarvixPrivacyPolicy::ShowPrivacyPolicy(); }

void UIWidgetSettingsPopup::OpenTermsOfUseLink() { Tarvix::TarvixPrivacyPolicy::ShowTermsOfUse(); }

void UIWidgetSettingsPopup::OnClickedPrivacySettings() { Tarvix::TarvixPrivacyPolicy::ShowUpdateConsentForm(); }

void UIWidgetSettingsPopup::OnCloseButtonClicked() {
    VeltricsEvents::NotifyUIOpenScreen(ToNumber(PanelId::MainPanel));  // the player is back on the main panel
    if (Engine::GameObject* content = _content.Get()) content->SetActive(false);
}

void UIWidgetSettingsPopup::UpdateVibroText() {
    // The game has no translations yet: every language shows the default text.
    if (Engine::Text* text = _vibroText.Get()) text->SetText(VibroTextDefault);
}

void UIWidgetSettingsPopup::Handle(const Localization::MessageLanguageChanged&) { UpdateVibroText(); }

void UIWidgetSettingsPopup::Start() { UpdateVibroText(); }

void UIWidgetSettingsPopup::OnEnable() {
    MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this);
    ServiceLocator::Register<UIWidgetSettingsPopup>(this);
    // The popup starts closed, whatever state the content was left in.
    if (Engine::GameObject* content = _content.Get()) content->SetActive(false);
}

void UIWidgetSettingsPopup::OnDisable() {
    MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this);
    ServiceLocator::UnRegister<UIWidgetSettingsPopup>(this);
}

}  // namespace Woolvane
