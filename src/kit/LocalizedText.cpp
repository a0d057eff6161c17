/*
 * Keeps a neighbouring text in step with the language: the setters, enabling and the language
 * message all lead to UpdateText, which translates the stored term afresh.
 */
#include "kit/LocalizedText.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/MessageExt.h"
#include "kit/LocalizationUtility.h"

namespace Woolvane {

void LocalizedText::SetTerm(std::string term, std::vector<std::string> parameters) {
    // Parameters are replaced too, so leaving them out clears the earlier ones.
    _term = std::move(term);
    _parameters = std::move(parameters);
    UpdateText();
}

void LocalizedText::SetParameters(std::vector<std::string> parameters) {
    _parameters = std::move(parameters);
    UpdateText();
}

void LocalizedText::UpdateText() const {
    Engine::Text* text = GetGameObject() ? GetGameObject()->GetComponent<Engine::Text>() : nullptr;
    // An empty term leaves the text's present content alone.
    if (!text || _term.empty()) return;
    const std::string translation = LocalizationUtility::GetLocalizedString(_term);
    text->SetText(_parameters.empty() ? translation : LocalizationUtility::Format(translation, _parameters));
}

void LocalizedText::OnEnable() {
    // Language messages are not handled while disabled, so the text is brought up to date here.
    UpdateText();
    MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this);
}

void LocalizedText::OnDisable() { MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this); }

void LocalizedText::Handle(const Localization::MessageLanguageChanged&) { UpdateText(); }

void LocalizedText::DumpFields(nlohmann::json& fields) const { fields["term"] = _term; }

}  // namespace Woolvane
