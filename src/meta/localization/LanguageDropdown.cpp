/*
 * Keeps no selected index of its own: Value looks the current language up among the enabled names,
 * and the marks and SetValue both build on that answer. An option's click goes through SetValue,
 * the same path as a call from code. The i-th option stands for the i-th enabled name, so both
 * lists must keep the same order.
 */
#include "meta/localization/LanguageDropdown.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace Woolvane {

void LanguageDropdown::SetOptions(const std::vector<Option>& options) {
    _marks.clear();
    _optionListeners.clear();
    const Engine::Handle<LanguageDropdown> self(this);
    for (size_t i = 0; i < options.size(); ++i) {
        // A null mark is stored too, so that later marks keep their language's index.
        _marks.emplace_back(options[i].mark);
        // Captures a handle, not this, so a click after the dropdown is gone does nothing.
        auto choose = [self, index = static_cast<int>(i)] {
            if (LanguageDropdown* dropDown = self.Get()) dropDown->SetValue(index);
        };
        _optionListeners.push_back(UIWidgetButtonWrapper::ListenOnClick(options[i].button, std::move(choose)));
    }
    UpdateMarks();
}

void LanguageDropdown::OnEnable() { UpdateMarks(); }

void LanguageDropdown::UpdateMarks() const {
    const int current = Value();
    for (size_t i = 0; i < _marks.size(); ++i)
        if (Engine::GameObject* mark = _marks[i].Get()) mark->SetActive(static_cast<int>(i) == current);
}

int LanguageDropdown::Value() const {
    const auto names = Engine::Localization::EnabledLanguageNames();
    const auto found = std::find(names.begin(), names.end(), Engine::Localization::CurrentLanguage());
    return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

void LanguageDropdown::SetValue(int index) {
    const auto names = Engine::Localization::EnabledLanguageNames();
    // Must come before the clamp, whose upper bound would be -1, below its lower bound.
    if (names.empty()) return;
    // With five languages, 7 becomes 4 and -2 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(names.size()) - 1);
    if (index == Value()) return;
    const std::string& name = names[static_cast<size_t>(index)];
    Engine::Localization::SetCurrentLanguage(name);
    Engine::PreferenceStore::SetString(StoredLanguageKey, name);
    Engine::PreferenceStore::Save();
    // Runs after the language is set, because the marks read it back through Value; listeners come
    // last and find language, preference and marks updated.
    UpdateMarks();
    _onValueChanged.Invoke(index);
}

void LanguageDropdown::ApplyStoredLanguage() {
    if (!Engine::PreferenceStore::HasKey(StoredLanguageKey)) return;
    const std::string name = Engine::PreferenceStore::GetString(StoredLanguageKey);
    const auto names = Engine::Localization::EnabledLanguageNames();
    // The name is looked up first, so SetCurrentLanguage is tried only with an enabled one. No
    // event is raised here.
    if (std::find(names.begin(), names.end(), name) == names.end() || !Engine::Localization::SetCurrentLanguage(name))
        Engine::Log::Warning("Localization: the chosen language \"" + name + "\" is not one of the game's; " +
                             Engine::Localization::CurrentLanguage() + " is kept");
}

}  // namespace Woolvane
