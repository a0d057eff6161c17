#pragma once
// The climb strip of the win screens: six rows of the board around the player, bottom first,
// each row one spacing above the one before. HandleDashboard sets the player's stored leader
// points on the board; when they changed, the rows up to the player's new place are laid above
// the strip and, once IsReadyToPlayMoveAnimation is set, the player's row is lifted out, shows
// its new place, the strip slides down to it and the league header changes when the league did.
// Points that did not change just show the six rows.
//
// Reset (at every climb's start and when the strip is switched off) stops the climb, destroys
// the rows it made and puts the strip back.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "meta/leaderboard/LeaderboardService.h"
#include "meta/leaderboard/UIWidgetLeaderboardEntry.h"
#include "meta/leaderboard/UIWidgetLeaderboardLeague.h"
#include "meta/leaderboard/UIWidgetLeaderboardSpinnerPlayer.h"

namespace Woolvane::Leaderboard {

class UIWidgetLeaderboardSpinner : public Engine::Component {
public:
    static constexpr const char* RoutineTag = "leaderboard_spinner";
    static constexpr float MoveAnimationWaitDuration = 2.8f;
    static constexpr float StripMoveDuration = 1.f;

    struct Parts {
        bool isHandleOnEnable = false;
        Engine::GameObject* trWidgetsContainer = nullptr;
        // Builds one row (an object with a UIWidgetLeaderboardEntry) under the given parent.
        Engine::GameObject::Factory prefabWidgetLeaderboardEntry;
        UIWidgetLeaderboardLeague* widgetLeague = nullptr;
        UIWidgetLeaderboardSpinnerPlayer* widgetPlayerSeparate = nullptr;
        float widgetsOffset = UILeaderboardConfig::LineHeight;
    };
    void SetParts(Parts parts);

    void HandleDashboard();
    void ResetView();
    bool IsReadyToPlayMoveAnimation() const { return _isReadyToPlayMoveAnimation; }
    void SetIsReadyToPlayMoveAnimation(bool value) { _isReadyToPlayMoveAnimation = value; }

    // The rows made so far, bottom first.
    std::vector<UIWidgetLeaderboardEntry*> CreatedWidgets() const;
    Engine::GameObject* Container() const { return _trWidgetsContainer.Get(); }
    bool IsClimbing() const;

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Routine CoHandleDashboard(int32_t points);
    UIWidgetLeaderboardEntry* CreateWidget();
    void SetupRow(UIWidgetLeaderboardEntry* row, const UILeaderboardEntryData& data, const std::string& name);

    bool _isHandleOnEnable = false;
    Engine::Handle<Engine::GameObject> _trWidgetsContainer;
    Engine::GameObject::Factory _prefabWidgetLeaderboardEntry;
    Engine::Handle<UIWidgetLeaderboardLeague> _widgetLeague;
    Engine::Handle<UIWidgetLeaderboardSpinnerPlayer> _widgetPlayerSeparate;
    float _widgetsOffset = UILeaderboardConfig::LineHeight;
    std::vector<Engine::Handle<UIWidgetLeaderboardEntry>> _createdWidgets;
    bool _isReadyToPlayMoveAnimation = false;
    Engine::RoutineHandle _climb;
};

}  // namespace Woolvane::Leaderboard
