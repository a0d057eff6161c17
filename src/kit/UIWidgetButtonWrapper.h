#pragma once
// The styling of a button that turns interactable and back: the button's flag and, each when
// switched on, the button's sprite, its icon's sprite, its label's colour and its icon's colour,
// the first of each pair when interactable. A locked wrapper keeps its look and takes no press
// unless asked to ignore the lock. Click actions added through it run only while it is not
// locked; an asynchronous action locks it (and makes the button not interactable) until the
// action ends, so a second press while it runs does nothing; then the button is as interactable
// as before the press (or as a widget that set it past the lock meanwhile left it).
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Button;
class Text;
class UIImage;
}  // namespace Engine

namespace Woolvane {

class UIWidgetButtonWrapper : public Engine::Component {
public:
    struct Look {
        bool isSwitchSprites = false;
        Engine::SpritePtr spriteButtonActive, spriteButtonInactive;
        bool isSwitchIconSprites = false;
        Engine::Handle<Engine::UIImage> targetIcon;
        Engine::SpritePtr spriteIconActive, spriteIconInactive;
        bool isSwitchTextColor = false;
        Engine::Handle<Engine::Text> targetText;
        Engine::Color colorActive, colorInactive;
        bool isSwitchIconColor = false;
        Engine::Handle<Engine::UIImage> targetIconColor;
        Engine::Color iconColorActive, iconColorInactive;
    };

    // The button (null: the one on this object) and what switches with it.
    void Setup(Engine::Button* targetButton, Look look);
    void Setup(Engine::Button* targetButton);
    Engine::Button* TargetButton() const;

    virtual void SetInteractable(bool status, bool isIgnoreLock = false);
    void Lock(bool value) { _isLocked = value; }
    bool IsLocked() const { return _isLocked; }

    // Runs the action on a click while the wrapper is not locked. The wrapper keeps these click
    // actions of its screen's set-up: they end with it, or with RemoveAllListenersOnClick.
    void AddListenerOnClick(std::function<void()> action);
    // Runs the flow on a click while the wrapper is not locked, locked and not interactable
    // until the flow ends (also when it fails); then unlocked, its interactable state restored.
    void AddFlowOnClick(std::function<Engine::Task<void>()> flow);
    // Ends the kept click actions and every run-time listener of the button.
    void RemoveAllListenersOnClick();

    // A widget's click action on the button, for as long as the returned subscription lives:
    // through the button's wrapper when its object has one (so a locked wrapper takes no press),
    // else on the button itself.
    [[nodiscard]] static Engine::Subscription ListenOnClick(Engine::Button* button, std::function<void()> action);

    void Awake() override;

protected:
    bool _isLocked = false;

private:
    // The action on a click while not locked, for as long as the returned subscription lives.
    Engine::Subscription Listen(std::function<void()> action);
    Engine::Task<void> RunLocked(std::function<Engine::Task<void>()> flow);

    Engine::Handle<Engine::Button> _targetButton;
    Look _look;
    bool _isFlowRunning = false;
    bool _interactableAfterFlow = true;
    std::vector<Engine::Subscription> _clickActions;
};

}  // namespace Woolvane
