#pragma once
// The new-challenge win panel. With its record it climbs the leaderboard strip with the stored
// "LeaderPoints" (the win's points already in), shows the points won in the you-earned block and
// counts them down onto the board, then offers the increase: "+N" (ten times the points less
// those paid) for a video ("new_challenge_get_x_cups"), the skip link after the settings' skip
// delay. Skip: the panel closes. Increase, once the video rewards: the difference is added to
// "LeaderPoints", the strip climbs again, the count goes up to the total, and the continue button
// pops in; it closes the panel. Closing opens the record's panel (the ladder) and shows the banner.
#include <cstdint>
#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IDataConsumer.h"
#include "framework/PanelId.h"
#include "sdk/VideoAdsService.h"

namespace Woolvane {

class UIWidgetAdsAvailability;
class UIWidgetEarnedContainer;
namespace Leaderboard {
class UIWidgetLeaderboardSpinner;
}

class UIWidgetNewChallengePanelWin : public Engine::Component, public IDataConsumer {
public:
    enum class SelectionType : int32_t { None = 0, Increase = 1, Skip = 2 };
    static constexpr const char* PlacementIncrease = VideoAdsService::PlacementRewardNewChallengeGetXCups;
    static constexpr const char* TagSkip = "tag_new_challenge_increase_skip";

    struct Parts {
        Leaderboard::UIWidgetLeaderboardSpinner* widgetLeaderboardSpinner = nullptr;
        UIWidgetEarnedContainer* widgetEarnedContainer = nullptr;
        Engine::Button* buttonContinue = nullptr;
        Engine::Button* buttonIncrease = nullptr;
        UIWidgetAdsAvailability* increaseAvailability = nullptr;
        Engine::AnimationCurve buttonCurve;
        Engine::GameObject* goButtonSkip = nullptr;
        Engine::Text* textIncreasedLeaderPoints = nullptr;
        std::function<float()> skipAdDelay;
    };
    void SetParts(Parts parts);

    void SetData(const std::shared_ptr<IDataProvider>& data) override;
    Engine::Task<void> AsyncOnClickedIncrease();
    void OnClickedSkip();
    void OnClickedContinue();

    SelectionType Selection() const { return _selectionType; }
    void DumpFields(nlohmann::json& fields) const override;

private:
    static Engine::Routine CoShow(Engine::Handle<UIWidgetNewChallengePanelWin> self, int32_t received, int32_t increased);
    static Engine::Routine CoShowSkip(Engine::Handle<UIWidgetNewChallengePanelWin> self);
    void ShowEarnButtons();
    void HideEarnButtons();
    void Close();

    Engine::Handle<Leaderboard::UIWidgetLeaderboardSpinner> _widgetLeaderboardSpinner;
    Engine::Handle<UIWidgetEarnedContainer> _widgetEarnedContainer;
    Engine::Handle<Engine::Button> _buttonContinue;
    Engine::Handle<Engine::Button> _buttonIncrease;
    Engine::AnimationCurve _buttonCurve;
    Engine::Handle<Engine::GameObject> _goButtonSkip;
    Engine::Handle<Engine::Text> _textIncreasedLeaderPoints;
    std::function<float()> _skipAdDelay;
    SelectionType _selectionType = SelectionType::None;
    PanelId _cachedPanelIdOnClose = PanelId::NewChallengesPanel;
    bool _isReadyToBeClosed = false;
    bool _isOfferOpen = false;
    int32_t _increase = 0;
    Engine::RoutineHandle _show;
};

}  // namespace Woolvane
