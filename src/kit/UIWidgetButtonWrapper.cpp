/*
 * Routes a button's presses and state changes through one lock. SetInteractable writes the
 * button's flag and the chosen parts of the look, while the click lambdas test the lock at the
 * moment of the press. RunLocked joins the two: it disables, locks, awaits the flow, unlocks and
 * restores. Subscriptions live in _clickActions or, from ListenOnClick, with the caller.
 */
#include "kit/UIWidgetButtonWrapper.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace Woolvane {

void UIWidgetButtonWrapper::Setup(Engine::Button* targetButton, Look look) {
    _targetButton = targetButton ? targetButton : GetGameObject()->GetComponent<Engine::Button>();
    _look = std::move(look);
}

void UIWidgetButtonWrapper::Setup(Engine::Button* targetButton) { Setup(targetButton, Look{}); }

void UIWidgetButtonWrapper::Awake() {
    // A button given to Setup before waking is kept; the lookup is only a fallback.
    if (!_targetButton) _targetButton = GetGameObject()->GetComponent<Engine::Button>();
}

Engine::Button* UIWidgetButtonWrapper::TargetButton() const { return _targetButton.Get(); }

void UIWidgetButtonWrapper::SetInteractable(bool status, bool isIgnoreLock) {
    // A refused call is dropped, not remembered: unlocking does not replay it.
    if (_isLocked && !isIgnoreLock) return;
    Engine::Button* button = _targetButton.Get();
    if (!button) return;
    // A widget that holds the button's state sets it past a running flow's lock: that state is
    // the one the button comes back to when the flow ends.
    if (_isFlowRunning) _interactableAfterFlow = status;
    button->SetInteractable(status);
    if (_look.isSwitchSprites)
        if (auto* image = dynamic_cast<Engine::UIImage*>(button->TargetGraphic()))
            image->SetSprite(status ? _look.spriteButtonActive : _look.spriteButtonInactive);
    if (_look.isSwitchIconSprites)
        if (Engine::UIImage* icon = _look.targetIcon.Get())
            icon->SetSprite(status ? _look.spriteIconActive : _look.spriteIconInactive);
    if (_look.isSwitchTextColor)
        if (Engine::Text* text = _look.targetText.Get()) text->SetColor(status ? _look.colorActive : _look.colorInactive);
    if (_look.isSwitchIconColor)
        if (Engine::UIImage* icon = _look.targetIconColor.Get())
            icon->SetColor(status ? _look.iconColorActive : _look.iconColorInactive);
}

Engine::Subscription UIWidgetButtonWrapper::Listen(std::function<void()> action) {
    Engine::Button* button = _targetButton.Get();
    if (!button) return {};
    const Engine::Handle<UIWidgetButtonWrapper> self = this;
    return button->OnClick().Subscribe([self, action = std::move(action)] {
        // The handle is tested first, as the button's event may outlive the wrapper.
        if (self && !self->_isLocked) action();
    });
}

void UIWidgetButtonWrapper::AddListenerOnClick(std::function<void()> action) {
    if (Engine::Subscription click = Listen(std::move(action)); click.Active())
        _clickActions.push_back(std::move(click));
}

void UIWidgetButtonWrapper::AddFlowOnClick(std::function<Engine::Task<void>()> flow) {
    Engine::Button* button = _targetButton.Get();
    if (!button) return;
    const Engine::Handle<UIWidgetButtonWrapper> self = this;
    _clickActions.push_back(button->OnClick().Subscribe([self, flow = std::move(flow)] {
        if (!self || self->_isLocked) return;
        self->RunLocked(flow);
    }));
}

// The flow is taken by value, so the coroutine keeps its own copy alive across the awaits even if
// the click subscription is cleared meanwhile.
Engine::Task<void> UIWidgetButtonWrapper::RunLocked(std::function<Engine::Task<void>()> flow) {
    co_await Engine::BindTo(*this);
    const Engine::Button* button = _targetButton.Get();
    const bool interactable = button && button->Interactable();
    // Has to precede Lock(true), after which this call would be refused; at the end Lock(false)
    // precedes the restoring call for the same reason.
    SetInteractable(false);
    Lock(true);
    _isFlowRunning = true;
    _interactableAfterFlow = interactable;
    try {
        co_await flow();
    } catch (const Engine::OwnerDestroyedException&) {
        // With the owner gone the members below must not be touched, so this exception leaves the
        // coroutine, while other standard exceptions are logged and the button is restored.
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("UIWidgetButtonWrapper: the button's action failed: ") + e.what());
    }
    _isFlowRunning = false;
    Lock(false);
    // If the button was interactable at the press and a widget called SetInteractable(false, true)
    // during the flow, the stored value went from true to false and the button stays off.
    SetInteractable(_interactableAfterFlow);
}

Engine::Subscription UIWidgetButtonWrapper::ListenOnClick(Engine::Button* button, std::function<void()> action) {
    if (!button || !action) return {};
    // The wrapper counts only if it drives this very button; otherwise the lock of a different
    // button would decide.
    if (auto* wrapper = button->GetGameObject()->GetComponent<UIWidgetButtonWrapper>();
        wrapper && wrapper->TargetButton() == button)
        return wrapper->Listen(std::move(action));
    return button->OnClick().Subscribe(std::move(action));
}

void UIWidgetButtonWrapper::RemoveAllListenersOnClick() {
    _clickActions.clear();
    if (Engine::Button* button = _targetButton.Get()) button->OnClick().RemoveAllListeners();
}

}  // namespace Woolvane
