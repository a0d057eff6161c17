#pragma once
// The new-challenge game panel's own widgets and the main panel's ladder badge:
//
//   UIWidgetExitGameplayNewChallenge           the exit leaves the rung (and locks the ladder)
//   UIWidgetRestartGameplayNewChallenge        a restart costs a video
//                                              ("new_challenge_gameplay_restart"), then the rung
//                                              begins again; no lock
//   UIWidgetNewChallengeQuestionLayersContent  enabled, it shows its parts for a question-layer
//                                              rung (and hides the others), the reverse otherwise
//   UIWidgetAvailableNewChallengeNotification  while enabled, the badge shows the unseen end of a
//                                              lock, looked at once and then every second
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "sdk/VideoAdsService.h"

namespace Woolvane {

class UIWidgetAdsAvailability;

class UIWidgetExitGameplayNewChallenge : public Engine::Component {
public:
    void OnClicked();
};

class UIWidgetRestartGameplayNewChallenge : public Engine::Component {
public:
    static constexpr const char* Placement = VideoAdsService::PlacementRewardNewChallengeRestart;

    void SetWidgetAdsAvailability(UIWidgetAdsAvailability* availability);
    Engine::Task<void> AsyncOnClickedRestart();

private:
    Engine::Handle<UIWidgetAdsAvailability> _widgetAdsAvailability;
};

class UIWidgetNewChallengeQuestionLayersContent : public Engine::Component {
public:
    void SetParts(std::vector<Engine::GameObject*> toShow, std::vector<Engine::GameObject*> toHide);
    void OnEnable() override;

private:
    std::vector<Engine::Handle<Engine::GameObject>> _goElementsToShow;
    std::vector<Engine::Handle<Engine::GameObject>> _goElementsToHide;
};

class UIWidgetAvailableNewChallengeNotification : public Engine::Component {
public:
    void SetGoIndicator(Engine::GameObject* indicator) { _goIndicator = indicator; }
    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void UpdateView();
    static Engine::Routine CoPoll(Engine::Handle<UIWidgetAvailableNewChallengeNotification> self);

    Engine::Handle<Engine::GameObject> _goIndicator;
    Engine::RoutineHandle _poll;
};

}  // namespace Woolvane
