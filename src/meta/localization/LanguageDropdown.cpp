/*
 * Translates between positions in the enabled list and language names. The localisation package
 * holds the current language and the preference store the player's choice, kept by name so that it
 * does not depend on the list's order.
 */
#include "meta/localization/LanguageDropdown.h"

#include <algorithm>
#include <string>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace Woolvane {

int LanguageDropdown::Value() const {
    const auto names = Engine::Localization::EnabledLanguageNames();
    const auto found = std::find(names.begin(), names.end(), Engine::Localization::CurrentLanguage());
    return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

void LanguageDropdown::SetValue(int index) {
    const auto names = Engine::Localization::EnabledLanguageNames();
    if (names.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(names.size()) - 1);
    // Compared after the clamp: with three languages, 7 becomes 2, and if 2 is already current
    // nothing is saved or raised.
    if (index == Value()) return;
    const std::string& name = names[static_cast<size_t>(index)];
    Engine::Localization::SetCurrentLanguage(name);
    Engine::PreferenceStore::SetString(StoredLanguageKey, name);
    Engine::PreferenceStore::Save();
    // Raised last, so listeners already find the new language current and stored.
    _onValueChanged.Invoke(index);
}

void LanguageDropdown::ApplyStoredLanguage() {
    if (!Engine::PreferenceStore::HasKey(StoredLanguageKey)) return;
    const std::string name = Engine::PreferenceStore::GetString(StoredLanguageKey);
    const auto names = Engine::Localization::EnabledLanguageNames();
    // The list is checked first, so a stored language that is no longer enabled is not passed to
    // the package.
    if (std::find(names.begin(), names.end(), name) == names.end() || !Engine::Localization::SetCurrentLanguage(name))
        Engine::Log::Warning("Localization: the chosen language \"" + name + "\" is not one of the game's; " +
                             Engine::Localization::CurrentLanguage() + " is kept");
}

}  // namespace Woolvane
