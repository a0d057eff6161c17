/*
 * Chooses the fallback fonts of one dynamic font from the current language's translation of
 * FontTerm. Setup, Awake and the language message all go through UpdateFallbacks, and the message
 * handler is registered only between OnEnable and OnDisable.
 */
#include "kit/AddLocalizationResources.h"

#include <vector>

#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/ui/Text.h"
#include "framework/MessageExt.h"

namespace Woolvane {

void AddLocalizationResources::Setup(std::string fontDynamic, std::string fontLatin, std::string fontExtraSymbols,
                                     std::string weightSuffix) {
    _fontDynamic = std::move(fontDynamic);
    _fontLatin = std::move(fontLatin);
    _fontExtraSymbols = std::move(fontExtraSymbols);
    _weightSuffix = std::move(weightSuffix);
    UpdateFallbacks();
}

void AddLocalizationResources::UpdateFallbacks() const {
    // Without a dynamic font name, as before Setup, there is nothing to attach fallbacks to.
    if (_fontDynamic.empty()) return;
    std::string named = Engine::Localization::Translate(FontTerm).value_or("");
    // The suffixed name is used only if such a font exists; otherwise the plain name is kept.
    if (!named.empty() && !_weightSuffix.empty() && Engine::Fonts::Exists(named + _weightSuffix)) named += _weightSuffix;
    const bool exists = !named.empty() && Engine::Fonts::Exists(named);
    // An untranslated term or an unknown font falls back to the Latin one.
    Engine::Fonts::SetFallbacks(_fontDynamic, {exists ? named : _fontLatin, _fontExtraSymbols});
}

void AddLocalizationResources::Awake() { UpdateFallbacks(); }

void AddLocalizationResources::OnEnable() { MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this); }

void AddLocalizationResources::OnDisable() {
    MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this);
}

void AddLocalizationResources::Handle(const Localization::MessageLanguageChanged&) {
    UpdateFallbacks();
    for (Engine::Text* text : Engine::GameObject::FindObjectsOfType<Engine::Text>(true)) {
        // Copied before clearing, which would lose the string; the text is then assigned again
        // under the new fallbacks.
        std::string kept = text->GetText();
        text->SetText({});
        text->SetText(std::move(kept));
    }
}

}  // namespace Woolvane
