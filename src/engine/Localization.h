#pragma once
// The localisation package: the game's languages and its terms, each term a text per language,
// read from one asset (localization/Terms.json):
//
//   {"languages": [{"name": "English", "code": "en"}, {"name": "Thai", "code": "th", "enabled": false}],
//    "terms": {"LEVEL": {"English": "Level {0}", "Thai": "ด่าน {0}"}}}
//
// One current language, first the system's own (by its locale's language code) when the game
// has it, else the first language. A translation missing in the current language is the first
// language's; an unknown term has none. A broken asset is logged and leaves one language,
// English, without terms. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace Engine {

class Localization {
public:
    static constexpr const char* TermsAsset = "localization/Terms.json";

    struct Language {
        std::string name;
        std::string code;
        bool enabled = true;
    };

    static void Load(const std::string& path = TermsAsset);
    static const std::vector<Language>& Languages();
    // The names of the enabled languages, in the asset's order.
    static std::vector<std::string> EnabledLanguageNames();
    static const std::string& CurrentLanguage();
    // Makes the named language current and raises OnLanguageChanged when it changes; false (and
    // nothing changes) for a name the game does not have.
    static bool SetCurrentLanguage(const std::string& name);
    static std::optional<std::string> Translate(std::string_view term);
    // The term's translation in the named language (a language selector shows each language's
    // own name in that language), with the same fallback to the first language.
    static std::optional<std::string> TranslateIn(std::string_view term, const std::string& language);
    static bool HasTerm(std::string_view term);
    static Event<>& OnLanguageChanged();

    static void Reset();
};

}  // namespace Engine
