#pragma once
// The dropdown of the game's languages, bound to the localisation package: its options are the
// enabled languages, its value the index of the current one; setting a value makes that
// language current, keeps it as the player's choice (the preference "SelectedLanguage", the
// language's name) and raises OnValueChanged with the index (a value out of range is clamped).
// ApplyStoredLanguage, once the terms are loaded, makes the kept choice current again; a choice
// the game no longer has is logged and the language stays as it is.
#include "engine/Component.h"
#include "engine/Event.h"

namespace Woolvane {

class LanguageDropdown : public Engine::Component {
public:
    static constexpr const char* StoredLanguageKey = "SelectedLanguage";
    static void ApplyStoredLanguage();

    int Value() const;
    void SetValue(int index);
    Engine::Event<int>& OnValueChanged() { return _onValueChanged; }

private:
    Engine::Event<int> _onValueChanged;
};

}  // namespace Woolvane
