/*
 * Links the dropdown's change event to a delayed game message. Setup makes the link, and every
 * change then starts a routine that waits and dispatches the index. Visibility is kept in a flag
 * beside the part's active state, and Toggle goes by the flag.
 */
#include "meta/localization/ToggleLocalizationContainer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "framework/FeatureMessages.h"
#include "framework/MessageExt.h"
#include "meta/localization/LanguageDropdown.h"

namespace Woolvane {

void ToggleLocalizationContainer::Setup(Engine::GameObject* forShow, LanguageDropdown* dropDown) {
    // Drops the earlier subscription first, so a replaced dropdown no longer reports here.
    _dropDownListener.Reset();
    _forShow = forShow;
    _dropDown = dropDown;
    if (dropDown) _dropDownListener = dropDown->OnValueChanged().Subscribe([this](int index) { OnValueChangedEvent(index); });
    Hide();
}

void ToggleLocalizationContainer::Awake() { Hide(); }

// The listener captures a bare this, so it must not outlive the component.
void ToggleLocalizationContainer::OnDestroy() { _dropDownListener.Reset(); }

void ToggleLocalizationContainer::Show() {
    if (Engine::GameObject* part = _forShow.Get()) part->SetActive(true);
    _isShown = true;
}

void ToggleLocalizationContainer::Hide() {
    if (Engine::GameObject* part = _forShow.Get()) part->SetActive(false);
    _isShown = false;
}

void ToggleLocalizationContainer::Toggle() {
    if (_isShown)
        Hide();
    else
        Show();
}

void ToggleLocalizationContainer::NextLanguage() {
    LanguageDropdown* dropDown = _dropDown.Get();
    if (!dropDown) return;
    const auto names = Engine::Localization::EnabledLanguageNames();
    const auto found = std::find(names.begin(), names.end(), Engine::Localization::CurrentLanguage());
    const int next = found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
    // With three languages, index 2 gives 3, which wraps to 0. SetValue then stores the choice and
    // raises the event that leads to the announcement.
    dropDown->SetValue(next >= static_cast<int>(names.size()) ? 0 : next);
}

// Nothing here cancels an earlier wait, so two quick choices start two routines, each with its own
// index.
void ToggleLocalizationContainer::OnValueChangedEvent(int indexLanguage) { StartRoutine(CoAnnounce(indexLanguage)); }

Engine::Routine ToggleLocalizationContainer::CoAnnounce(int indexLanguage) {
    co_await Engine::WaitForSeconds{AnnounceDelay};
    MessageExt::DispatchMessage(this, Localization::MessageLanguageChanged{indexLanguage});
}

}  // namespace Woolvane
