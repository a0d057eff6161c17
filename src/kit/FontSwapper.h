#pragma once
// Gives its text an Asian font in the six languages that need one (Japanese, both Chinese,
// Korean, Hindi, Thai; names compared exactly) and its own font otherwise. The own font is
// captured on every enabling (unless the text shows the Asian font then: it keeps the one it had);
// the language is looked at then and on every MessageLanguageChanged.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "framework/FeatureMessages.h"
#include "framework/IMessageHandler.h"

namespace Engine {
class Text;
}

namespace Woolvane {

class FontSwapper : public Engine::Component, public IMessageHandler<Localization::MessageLanguageChanged> {
public:
    struct FontPreset {
        std::string Font;
        std::shared_ptr<Engine::Material> Material;
    };

    static constexpr const char* Japanese = "Japanese";
    static constexpr const char* ChineseSimplified = "Chinese (Simplified)";
    static constexpr const char* Chinese = "Chinese (Traditional)";
    static constexpr const char* Korean = "Korean";
    static constexpr const char* Hindi = "Hindi";
    static constexpr const char* Thai = "Thai";

    static bool IsAsianLanguage(const std::string& languageName);

    void SetFontAsian(FontPreset preset) { _fontAsian = std::move(preset); }
    const FontPreset& FontLatin() const { return _fontLatin; }

    void OnEnable() override;
    void OnDisable() override;
    void Handle(const Localization::MessageLanguageChanged& message) override;

private:
    void UpdateFont();

    Engine::Handle<Engine::Text> _targetText;
    FontPreset _fontLatin;
    FontPreset _fontAsian;
};

}  // namespace Woolvane
