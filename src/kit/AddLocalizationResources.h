#pragma once
// Gives the interface's shared font the fallbacks of the current language: first the font that
// the term "FONT_TMP" names in that language (the Latin fallback when it names none that the
// engine has), then the extra-symbols font. Done when created and on every
// MessageLanguageChanged while enabled; after a change every interface text of the scene, shown
// or not, is set empty and back so that it is laid out again with the new fallbacks. A shared
// font of another weight (titles) asks for the named font's variant of that weight, its name
// with the variant's suffix (such as "-Title"), where the engine has one.
#include <string>

#include "engine/Component.h"
#include "framework/FeatureMessages.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class AddLocalizationResources : public Engine::Component,
                                 public IMessageHandler<Localization::MessageLanguageChanged> {
public:
    static constexpr const char* FontTerm = "FONT_TMP";

    void Setup(std::string fontDynamic, std::string fontLatin, std::string fontExtraSymbols,
               std::string weightSuffix = "");
    // Sets the fallbacks now (the step done at creation and on a change).
    void UpdateFallbacks() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Handle(const Localization::MessageLanguageChanged& message) override;

private:
    std::string _fontDynamic;
    std::string _fontLatin;
    std::string _fontExtraSymbols;
    std::string _weightSuffix;
};

}  // namespace Woolvane
