/*
 * Keeps one process-wide package of languages and terms, which every call reaches through State.
 * Load fills a separate package first and moves it in when reading has ended, then picks the
 * current language. Translate looks a term up in that language through TranslateIn, which falls
 * back to the first language. The list of languages is never empty, and the fallback depends on
 * that.
 */
#include "engine/Localization.h"
#include "engine/ProcessState.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace Engine {
namespace {

struct Package {
    std::vector<Localization::Language> languages{{"English", "en", true}};
    // Term, then language name, then text. The transparent std::less<> lets find take a
    // string_view without building a string.
    std::map<std::string, std::map<std::string, std::string>, std::less<>> terms;
    std::string current = "English";
    Event<> changed;
};

Package& State() {
    static Package package;
    return package;
}

// "en_GB.UTF-8" -> "en".
std::string LanguageCode(const std::string& locale) { return locale.substr(0, locale.find_first_of("_.@")); }

}  // namespace

// Subscribers to the change event survive a load, since only the languages, terms and current name
// are replaced. The event is not raised here, even if the current language comes out different.
void Localization::Load(const std::string& path) {
    Package& package = State();
    Package loaded;
    try {
        const nlohmann::json json = Assets::LoadJson(path);
        loaded.languages.clear();
        for (const nlohmann::json& entry : Assets::RequireArray(json, "languages", path)) {
            Language language{Assets::Require<std::string>(entry, "name", path),
                              Assets::Require<std::string>(entry, "code", path),
                              Assets::Optional<bool>(entry, "enabled", true, path)};
            loaded.languages.push_back(std::move(language));
        }
        // Keeps the rule that a first language exists; front() below and in TranslateIn would be
        // undefined on an empty list.
        if (loaded.languages.empty()) throw AssetError(path, "no languages");
        // Needs to be a named local: items() refers to the object it is called on, which must
        // outlive the loop.
        const nlohmann::json terms = Assets::Require<nlohmann::json>(json, "terms", path);
        for (const auto& [term, texts] : terms.items())
            for (const auto& [language, text] : texts.items()) {
                if (!text.is_string()) throw AssetError(path, "term \"" + term + "\": expected text for " + language);
                loaded.terms[term][language] = text.get<std::string>();
            }
    } catch (const std::exception& e) {
        Log::Error(std::string("Localization: ") + e.what() + "; the texts stay untranslated");
        // Throws away whatever was read before the error, so a half-read asset leaves no partial
        // terms behind, and brings back the default English entry.
        loaded = Package{};
    }
    package.languages = std::move(loaded.languages);
    package.terms = std::move(loaded.terms);
    package.current = package.languages.front().name;
    // "en_GB.UTF-8" is cut to "en" and compared with each enabled language's code; a locale with
    // no separator is compared whole. Without a match the first language stays, even if it is
    // disabled. If two enabled languages share the code, the later one wins.
    const std::string system = LanguageCode(Application::SystemLanguage());
    for (const Language& language : package.languages)
        if (language.enabled && language.code == system) package.current = language.name;
}

const std::vector<Localization::Language>& Localization::Languages() { return State().languages; }

std::vector<std::string> Localization::EnabledLanguageNames() {
    std::vector<std::string> names;
    for (const Language& language : State().languages)
        if (language.enabled) names.push_back(language.name);
    return names;
}

const std::string& Localization::CurrentLanguage() { return State().current; }

// A disabled language is accepted too, as only the name is checked. The new name is stored before
// the event is raised, so subscribers that call Translate get the new texts.
bool Localization::SetCurrentLanguage(const std::string& name) {
    Package& package = State();
    bool known = false;
    for (const Language& language : package.languages) known = known || language.name == name;
    if (!known) {
        Log::Warning("Localization: no language \"" + name + "\"; the language stays " + package.current);
        return false;
    }
    if (package.current == name) return true;
    package.current = name;
    package.changed.Invoke();
    return true;
}

std::optional<std::string> Localization::Translate(std::string_view term) { return TranslateIn(term, State().current); }

// If "LEVEL" has only the English text "Level {0}" and English is listed first, asking for Thai
// returns "Level {0}". The result is empty when the term is unknown or has neither text;
// placeholders are returned as they stand.
std::optional<std::string> Localization::TranslateIn(std::string_view term, const std::string& language) {
    const Package& package = State();
    auto found = package.terms.find(term);
    if (found == package.terms.end()) return std::nullopt;
    if (auto text = found->second.find(language); text != found->second.end()) return text->second;
    if (auto text = found->second.find(package.languages.front().name); text != found->second.end())
        return text->second;
    return std::nullopt;
}

bool Localization::HasTerm(std::string_view term) { return State().terms.find(term) != State().terms.end(); }

Event<>& Localization::OnLanguageChanged() { return State().changed; }

void Localization::Reset() { State() = Package{}; }

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Engine, "Localization", &::Engine::Localization::Reset};
}  // namespace

}  // namespace Engine
