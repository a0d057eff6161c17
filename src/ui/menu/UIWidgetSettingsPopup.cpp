/*
 * Shows or hides the settings content and forwards its privacy and terms presses to the privacy
 * policy code. The vibration label is set on start and again on each language message, for which
 * the widget is registered only while enabled.
 */
#include "ui/menu/UIWidgetSettingsPopup.h"

#include <string>

#include "engine/Localization.h"
#include "framework/MessageExt.h"
#include "framework/PanelId.h"
#include "framework/ServiceLocator.h"
#include "kit/LocalizationUtility.h"
#include "sdk/events/VeltricsEvents.h"
#include "sdk/privacy/TarvixPrivacyPolicy.h"

namespace Woolvane {

void UIWidgetSettingsPopup::Show(bool status) {
    if (status) {
        // Asked anew on each showing and applied before the content turns on, so the popup does
        // not appear with the buttons of an earlier answer.
        const bool formAvailable = Tarvix::TarvixPrivacyPolicy::IsConsentFormAvailable();
        if (Engine::GameObject* button = _goPrivacySettings.Get()) button->SetActive(formAvailable);
        if (Engine::GameObject* row = _goButtonsContent.Get()) row->SetActive(formAvailable);
    }
    if (Engine::GameObject* content = _content.Get()) content->SetActive(status);
}

void UIWidgetSettingsPopup::OpenPrivacyPolicyLink() { Tarvix::TarvixPrivacyPolicy::ShowPrivacyPolicy(); }

void UIWidgetSettingsPopup::OpenTermsOfUseLink() { Tarvix::TarvixPrivacyPolicy::ShowTermsOfUse(); }

void UIWidgetSettingsPopup::OnClickedPrivacySettings() { Tarvix::TarvixPrivacyPolicy::ShowUpdateConsentForm(); }

// Of the ways to hide the content, only this one reports the main panel as the open screen;
// Show(false) hides it without a report.
void UIWidgetSettingsPopup::OnCloseButtonClicked() {
    VeltricsEvents::NotifyUIOpenScreen(ToNumber(PanelId::MainPanel));  // the player is back on the main panel
    if (Engine::GameObject* content = _content.Get()) content->SetActive(false);
}

// An empty term is ruled out before the lookup, so it leads straight to VibroTextDefault. Without
// a label the call does nothing.
void UIWidgetSettingsPopup::UpdateVibroText() {
    Engine::Text* text = _vibroText.Get();
    if (!text) return;
    // A term the game has no translation of shows the default label rather than nothing.
    text->SetText(!_localizedVibro.empty() && Engine::Localization::HasTerm(_localizedVibro)
                      ? LocalizationUtility::GetLocalizedString(_localizedVibro)
                      : std::string(VibroTextDefault));
}

void UIWidgetSettingsPopup::Handle(const Localization::MessageLanguageChanged&) { UpdateVibroText(); }

void UIWidgetSettingsPopup::Start() { UpdateVibroText(); }

void UIWidgetSettingsPopup::OnEnable() {
    MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this);
    ServiceLocator::Register<UIWidgetSettingsPopup>(this);
    // Only the content is switched off. The widget stays registered, so a later Show(true) can
    // still reach it through the service locator.
    if (Engine::GameObject* content = _content.Get()) content->SetActive(false);
}

void UIWidgetSettingsPopup::OnDisable() {
    MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this);
    ServiceLocator::UnRegister<UIWidgetSettingsPopup>(this);
}

}  // namespace Woolvane
