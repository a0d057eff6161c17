#pragma once
// The dropdown of the game's languages, bound to the localisation package: its options are the
// enabled languages, its value the index of the current one; setting a value makes that
// language current, keeps it as the player's choice (the preference "SelectedLanguage", the
// language's name) and raises OnValueChanged with the index (a value out of range is clamped).
// ApplyStoredLanguage, once the terms are loaded, makes the kept choice current again; a choice
// the game no longer has is logged and the language stays as it is.
//
// Its list, when it has one on screen: one option a language, in the enabled languages' order,
// each a button that chooses its language and a mark shown on the current one (set when enabled
// and at every choice).
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Engine {
class Button;
}

namespace Woolvane {

class LanguageDropdown : public Engine::Component {
public:
    static constexpr const char* StoredLanguageKey = "SelectedLanguage";
    static void ApplyStoredLanguage();

    struct Option {
        Engine::Button* button = nullptr;
        Engine::GameObject* mark = nullptr;
    };
    // Scene values: the options of the enabled languages, in their order.
    void SetOptions(const std::vector<Option>& options);

    int Value() const;
    void SetValue(int index);
    Engine::Event<int>& OnValueChanged() { return _onValueChanged; }

    void OnEnable() override;

private:
    void UpdateMarks() const;

    std::vector<Engine::Handle<Engine::GameObject>> _marks;
    Engine::Event<int> _onValueChanged;
    std::vector<Engine::Subscription> _optionListeners;
};

}  // namespace Woolvane
