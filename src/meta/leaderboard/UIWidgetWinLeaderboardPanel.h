#pragma once
// The leaderboard win panel, shown after a won level with its UIWinLeaderboardData (other data
// is ignored). It pays the level's coins and rope prize and shows them with the level's leader
// points in the you-earned block, plays the player's climb on the strip, then offers the reward
// multiplier (rewarded, or free). After a multiply the climb plays again with the multiplied
// points and the continue button appears; after a skip the panel is done at once. Once done
// (continue pressed, or skipped) coins fly from the block and the panel sends
// MessageUIWinLeaderboardPanelIsReadyToBeClosed; the application flow then closes it.
#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "framework/IDataConsumer.h"
#include "framework/UIWinLeaderboardData.h"
#include "meta/leaderboard/UIWidgetLeaderboardSpinner.h"
#include "ui/win/UIWidgetEarnedContainer.h"
#include "ui/win/UIWidgetEarnedMultiplier.h"

namespace Woolvane::Leaderboard {

class UIWidgetWinLeaderboardPanel : public Engine::Component, public IDataConsumer {
public:
    static constexpr const char* RoutineTag = "win_leaderboard_panel";
    static constexpr float EarnedShowDelay = 0.375f;
    static constexpr float ButtonShowDelay = 1.f;
    static constexpr float ButtonShowDuration = 0.4f;
    static constexpr float CloseDelay = 0.35f;

    struct Parts {
        UIWidgetEarnedContainer* widgetEarnedContainer = nullptr;
        UIWidgetLeaderboardSpinner* widgetLeaderboardSpinner = nullptr;
        UIWidgetEarnedMultiplier* widgetEarnedMultiplier = nullptr;
        Engine::Button* buttonMain = nullptr;
        Engine::AnimationCurve buttonCurve;
    };
    // Scene values; the continue button's click is listened to from here on.
    void SetParts(Parts parts);
    // The coins a won level pays (the game's setting).
    void SetLevelMoney(std::function<int()> levelMoney) { _levelMoney = std::move(levelMoney); }

    void SetData(const std::shared_ptr<IDataProvider>& data) override;
    void OnClickedMain();
    bool IsReadyToBeClosed() const { return _isReadyToBeClosed; }

    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Routine CoShow(UIWinLeaderboardData data);

    Engine::Handle<UIWidgetEarnedContainer> _widgetEarnedContainer;
    Engine::Handle<UIWidgetLeaderboardSpinner> _widgetLeaderboardSpinner;
    Engine::Handle<UIWidgetEarnedMultiplier> _widgetEarnedMultiplier;
    Engine::Handle<Engine::Button> _buttonMain;
    Engine::AnimationCurve _buttonCurve;
    std::function<int()> _levelMoney;
    bool _isReadyToBeClosed = false;
    Engine::Subscription _mainListener;
};

}  // namespace Woolvane::Leaderboard
