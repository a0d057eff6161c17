#pragma once
// Small components placed on panels: the panel's buttons call their operations, and each sends
// the button's "screen_action" for the handler's panel through VeltricsEvents. One subclass per
// panel, one operation per button. They keep nothing between calls but the clicks bound to them.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "sdk/events/AnalyticsEnums.h"

namespace Woolvane {

// The clicks bound to a handler (BindAnalytics): they end with it.
class AnalyticsClickHolder {
public:
    void KeepClick(Engine::Subscription click) { _clicks.push_back(std::move(click)); }

private:
    std::vector<Engine::Subscription> _clicks;
};

class PanelAnalyticsHandlerBase : public Engine::Component, public AnalyticsClickHolder {
public:
    virtual int32_t GetCurrentPanelId() const = 0;
    void RegisterAction(UIScreensAnalyticsActions action);
};

class MainPanelAnalyticsHandler : public PanelAnalyticsHandlerBase {
public:
    int32_t GetCurrentPanelId() const override;
    void OnStoreClicked() { RegisterAction(UIScreensAnalyticsActions::Store); }
    void OnMetaClicked() { RegisterAction(UIScreensAnalyticsActions::Meta); }
    void OnSettingsClicked() { RegisterAction(UIScreensAnalyticsActions::Settings); }
    void OnChallengeClicked() { RegisterAction(UIScreensAnalyticsActions::Challenge); }
    void OnDailyBonusClicked() { RegisterAction(UIScreensAnalyticsActions::DailyBonus); }
    void OnPlayClicked() { RegisterAction(UIScreensAnalyticsActions::Play); }
};

class GamePanelAnalyticsHandler : public PanelAnalyticsHandlerBase {
public:
    int32_t GetCurrentPanelId() const override;
    void OnStoreClicked() { RegisterAction(UIScreensAnalyticsActions::Store); }
    void OnHomeClicked() { RegisterAction(UIScreensAnalyticsActions::Home); }
    void OnStepBackClicked() { RegisterAction(UIScreensAnalyticsActions::Step_Back); }
};

class WinPanelAnalyticsHandler : public PanelAnalyticsHandlerBase {
public:
    int32_t GetCurrentPanelId() const override;
    void OnContinueClicked() { RegisterAction(UIScreensAnalyticsActions::Continue); }
    void OnGetItClicked() { RegisterAction(UIScreensAnalyticsActions::Get_It); }
    void OnLoseItClicked() { RegisterAction(UIScreensAnalyticsActions::Lose_It); }
};

class MetaPanelAnalyticsHandler : public PanelAnalyticsHandlerBase {
public:
    int32_t GetCurrentPanelId() const override;
    void OnCloseClicked() { RegisterAction(UIScreensAnalyticsActions::Close); }
    void OnContinueClicked() { RegisterAction(UIScreensAnalyticsActions::Continue); }
};

class ChallengePanelAnalyticsHandler : public PanelAnalyticsHandlerBase {
public:
    int32_t GetCurrentPanelId() const override;
    void OnCloseClicked() { RegisterAction(UIScreensAnalyticsActions::Close); }
};

class WinChallengePanelAnalyticsHandler : public PanelAnalyticsHandlerBase {
public:
    int32_t GetCurrentPanelId() const override;
    void OnGetItClicked() { RegisterAction(UIScreensAnalyticsActions::Get_It); }
    void OnClaimClicked() { RegisterAction(UIScreensAnalyticsActions::Claim); }
};

// The continue offer of a lost challenge: "next" names what the offer adds, by the running
// session's challenge (moves or time; nothing for other challenges or without a session).
class LoseChallengePanelAnalyticsHandler : public PanelAnalyticsHandlerBase {
public:
    int32_t GetCurrentPanelId() const override;
    void OnNextClicked();
    void OnNoClicked() { RegisterAction(UIScreensAnalyticsActions::No_Thanks); }
};

class DailyBonusPanelAnalyticsHandler : public PanelAnalyticsHandlerBase {
public:
    int32_t GetCurrentPanelId() const override;
    void OnCloseClicked() { RegisterAction(UIScreensAnalyticsActions::Close); }
};

// The store's buttons; the store is not a panel, so these go out as the store's actions.
class StorePanelAnalyticsHandler : public Engine::Component, public AnalyticsClickHolder {
public:
    void OnItemsClicked();
    void OnRopesClicked();
    void OnCloseClicked();
};

// Every click of the button on buttonObject also calls the handler's operation, while the handler
// lives. Nothing when either is missing.
template <class H>
void BindAnalytics(Engine::GameObject* buttonObject, H* handler, void (H::*operation)()) {
    Engine::Button* button = buttonObject ? buttonObject->GetComponent<Engine::Button>() : nullptr;
    if (!button || !handler) return;
    Engine::Handle<H> alive(handler);
    handler->KeepClick(button->OnClick().SubscribePersistent([alive, operation] {
        if (H* h = alive.Get()) (h->*operation)();
    }));
}

}  // namespace Woolvane
