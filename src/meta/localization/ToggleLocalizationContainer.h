#pragma once
// The language selector: a part that shows and hides (hidden from creation) holding the
// languages' dropdown. Choosing a language (the dropdown's value change) announces it to the
// game 0.05 s of game time later as MessageLanguageChanged with the language's index;
// NextLanguage steps the dropdown to the next enabled language, after the last to the first.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class GameObject;
}

namespace Woolvane {

class LanguageDropdown;

class ToggleLocalizationContainer : public Engine::Component {
public:
    static constexpr float AnnounceDelay = 0.05f;

    void Setup(Engine::GameObject* forShow, LanguageDropdown* dropDown);

    void Show();
    void Hide();
    void Toggle();
    bool IsShown() const { return _isShown; }
    void NextLanguage();
    void OnValueChangedEvent(int indexLanguage);

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine CoAnnounce(int indexLanguage);

    Engine::Handle<Engine::GameObject> _forShow;
    Engine::Handle<LanguageDropdown> _dropDown;
    Engine::Subscription _dropDownListener;
    bool _isShown = false;
};

}  // namespace Woolvane
