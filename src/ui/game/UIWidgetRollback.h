#pragma once
// The undo button of the game screen. While the undo stock holds steps, a counter badge shows
// the stock, in its active colours when there is a move to undo and its inactive ones when not,
// and the button can be pressed exactly when there is a move to undo. With an empty stock a
// video badge shows instead and the rewarded-availability widget on the same object (placement
// "step_back") alone decides whether the button can be pressed. While the counter shows, the
// button's wrapper is locked, so that nothing but this widget changes the button. A press asks the undo module to
// undo (or, with an empty stock, to offer the video).
//
// The view follows GpMessageRollbacksStateUpdated while enabled; when enabled during a level
// (the undo module registered) it first shows the module's state; outside a level it keeps its
// last look.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/GameplayMessages.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class UIWidgetAdsAvailability;
class UIWidgetButtonWrapper;

class UIWidgetRollback : public Engine::Component, public IMessageHandler<Gameplay::GpMessageRollbacksStateUpdated> {
public:
    struct Parts {
        UIWidgetButtonWrapper* buttonRollback = nullptr;
        Engine::Text* textCounter = nullptr;
        Engine::GameObject* contentCounter = nullptr;
        Engine::Graphic* counterUnderlay = nullptr;
        Engine::GameObject* contentAds = nullptr;
        // The badge's background with and without a move to undo.
        Engine::Color underlayActive = Engine::Color::White();
        Engine::Color underlayInactive{0.75f, 0.75f, 0.75f, 1.f};
        Engine::Color colorCounterTextActive = Engine::Color::White();
        Engine::Color colorCounterTextInactive{0.9f, 0.9f, 0.9f, 1.f};
    };

    // Scene values; the button's clicks are listened to from here on.
    void SetParts(const Parts& parts);

    void UpdateView(int count, bool hasStepsBack);
    void OnClickedRollback();
    void Handle(const Gameplay::GpMessageRollbacksStateUpdated& message) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<UIWidgetButtonWrapper> _buttonRollback;
    Engine::Handle<Engine::Text> _textCounter;
    Engine::Handle<Engine::GameObject> _contentCounter;
    Engine::Handle<Engine::Graphic> _counterUnderlay;
    Engine::Handle<Engine::GameObject> _contentAds;
    Engine::Color _underlayActive = Engine::Color::White();
    Engine::Color _underlayInactive = Engine::Color::White();
    Engine::Color _colorCounterTextActive = Engine::Color::White();
    Engine::Color _colorCounterTextInactive = Engine::Color::White();
    Engine::Handle<UIWidgetAdsAvailability> _widgetAdsAvailability;
    Engine::Subscription _clickListener;
};

}  // namespace Woolvane
