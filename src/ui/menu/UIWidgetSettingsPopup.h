#pragma once
// The settings popup of the menu: the sound and vibration switches, the privacy policy and terms
// of use links, and, where the consent platform offers a form, the privacy-settings button with
// the row of extra buttons. Show(true) first shows or hides that button and row by whether a
// consent form is available; closing brings the player back to the main panel. Registered as
// itself while enabled (and hidden then); the vibration label follows the language.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/FeatureMessages.h"
#include "framework/IMessageHandler.h"
#include "framework/IService.h"

namespace Woolvane {

class UIWidgetSettingsPopup : public Engine::Component,
                              public IService,
                              public IMessageHandler<Localization::MessageLanguageChanged> {
public:
    // The label's text while no translation of the term is known.
    static constexpr const char* VibroTextDefault = "Vibration";

    void SetContent(Engine::GameObject* content) { _content = content; }
    void SetButtonsContent(Engine::GameObject* row) { _goButtonsContent = row; }
    void SetPrivacySettings(Engine::GameObject* button) { _goPrivacySettings = button; }
    void SetVibroText(Engine::Text* text, std::string term) {
        _vibroText = text;
        _localizedVibro = std::move(term);
    }
    bool IsShown() const { return _content && _content->ActiveSelf(); }

    void Show(bool status);
    void OpenPrivacyPolicyLink();
    void OpenTermsOfUseLink();
    void OnClickedPrivacySettings();
    void OnCloseButtonClicked();
    void UpdateVibroText();

    void Handle(const Localization::MessageLanguageChanged& message) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::GameObject> _content;
    Engine::Handle<Engine::GameObject> _goButtonsContent;
    Engine::Handle<Engine::GameObject> _goPrivacySettings;
    std::string _localizedVibro;
    Engine::Handle<Engine::Text> _vibroText;
};

}  // namespace Woolvane
