#pragma once
// Begins the current level from the menu: a click leaves the knitting mode without opening the
// main panel, then the application flow begins the level. On the main panel it is the play
// button; on the knitting screen it also holds the play-a-level offer (its content), shown
// exactly while no ropes are left ("CurrencyRopes" 0 or less), following every change of them.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Woolvane {

class UIWidgetMetaKnitBeginGameplay : public Engine::Component {
public:
    void SetContent(Engine::GameObject* content) { _content = content; }

    void OnClicked();
    void UpdateView(int count);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::GameObject> _content;
    int _subscription = 0;
};

}  // namespace Woolvane
