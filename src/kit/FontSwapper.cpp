/*
 * Holds two presets of font and material and puts one of them on the text. Enabling captures the
 * Latin preset, applies the right one and subscribes to language changes; disabling unsubscribes.
 */
#include "kit/FontSwapper.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/ui/Text.h"
#include "framework/MessageExt.h"

namespace Woolvane {

// Anything but an exact match gives false: plain "Chinese" without its bracketed part counts as
// not Asian.
bool FontSwapper::IsAsianLanguage(const std::string& languageName) {
    static constexpr std::array<const char*, 6> Names{Japanese, ChineseSimplified, Chinese, Korean, Hindi, Thai};
    for (const char* name : Names)
        if (languageName == name) return true;
    return false;
}

void FontSwapper::OnEnable() {
    _targetText = GetGameObject()->GetComponent<Engine::Text>();
    // A text enabled again while it shows the Asian font keeps the Latin font it had before.
    if (Engine::Text* text = _targetText.Get(); text && (_fontLatin.Font.empty() || text->FontName() != _fontAsian.Font))
        _fontLatin = {text->FontName(), text->HasCustomMaterial() ? text->GetMaterial() : nullptr};
    // Must follow the capture: UpdateFont overwrites the text's font, and on a first enabling in
    // Japanese its own font would be lost.
    UpdateFont();
    MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this);
}

void FontSwapper::OnDisable() { MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this); }

void FontSwapper::Handle(const Localization::MessageLanguageChanged&) { UpdateFont(); }

void FontSwapper::UpdateFont() {
    Engine::Text* text = _targetText.Get();
    if (!text) return;
    const FontPreset& preset = IsAsianLanguage(Engine::Localization::CurrentLanguage()) ? _fontAsian : _fontLatin;
    // A preset without a font leaves the text as it is, so until SetFontAsian is called a change
    // to Korean does nothing.
    if (preset.Font.empty()) return;
    text->SetFontName(preset.Font);
    text->SetMaterial(preset.Material);
}

}  // namespace Woolvane
