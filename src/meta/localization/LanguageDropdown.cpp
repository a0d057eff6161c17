#include "meta/localization/LanguageDropdown.h"

#include <algorithm>

#include "engine/Localization.h"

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
    if (index == Value()) return;
    Engine::Localization::SetCurrentLanguage(names[static_cast<size_t>(index)]);
    _onValueChanged.Invoke(index);
}

}  // namespace Woolvane
