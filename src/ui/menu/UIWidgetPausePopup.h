#pragma once
// The pause popup of a time-limited level: shown by the challenge service when the game loses
// focus; its continue button sends MessageUIPausePopupClickedContinue. Registered as itself
// while enabled.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/IService.h"

namespace Woolvane {

class UIWidgetPausePopup : public Engine::Component, public IService {
public:
    void SetContent(Engine::GameObject* content) { _content = content; }
    bool IsShown() const { return _content && _content->ActiveSelf(); }

    void Show(bool status);
    void OnClickedContinue();

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::GameObject> _content;
};

}  // namespace Woolvane
