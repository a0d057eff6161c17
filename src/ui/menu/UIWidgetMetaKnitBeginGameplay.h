#pragma once
// Begins the current level from the menu: a click leaves the knitting mode without opening the
// main panel, then the application flow begins the level. On the main panel it is the play
// button; on the knitting screen it also holds the play-a-level offer (its content), shown
// exactly while no ropes are left ("CurrencyRopes" 0 or less), following every change of them.
// Its button runs the click through its wrapper as a flow: locked from the press until the level
// stands, so a second press meanwhile begins nothing.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Woolvane {

class UIWidgetButtonWrapper;

class UIWidgetMetaKnitBeginGameplay : public Engine::Component {
public:
    void SetContent(Engine::GameObject* content) { _content = content; }
    // The play button (a scene value): its clicks run AsyncOnClicked, the button locked meanwhile.
    void SetButton(UIWidgetButtonWrapper* button);

    // Without waiting for the level to stand.
    void OnClicked();
    // Leaves the mode; the level's beginning, to be awaited.
    Engine::Task<void> AsyncOnClicked();
    void UpdateView(int count);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::GameObject> _content;
    Engine::Subscription _subscription;
};

}  // namespace Woolvane
