#pragma once
// The leaderboard panel: the player's league with its three leaders in the header, and below
// it the whole board in a scrolling list that opens with the player's row in view. Each time the
// panel is switched on it receives the board (recalculated, with the player's stored points) and
// puts the list at the player; switching it off clears the list's cells.
#include <array>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/RecyclableScrollRect.h"
#include "meta/leaderboard/LeaderboardService.h"
#include "meta/leaderboard/UIWidgetLeaderboardEntry.h"
#include "meta/leaderboard/UIWidgetLeaderboardLeague.h"

namespace Woolvane::Leaderboard {

class UIWidgetLeaderboardPanel : public Engine::Component, public Engine::IRecyclableScrollRectDataSource {
public:
    void SetParts(UIWidgetLeaderboardLeague* header, std::array<UIWidgetLeaderboardEntry*, 3> leaders,
                  Engine::RecyclableScrollRect* list);

    int GetItemCount() const override;
    void SetCell(Engine::GameObject& cell, int index) override;

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void OnLeaderboardReceived();

    Engine::Handle<UIWidgetLeaderboardLeague> _widgetHeaderLeague;
    std::array<Engine::Handle<UIWidgetLeaderboardEntry>, 3> _widgetLeaders;
    Engine::Handle<Engine::RecyclableScrollRect> _recyclableScrollRect;
    bool _isRecyclableScrollRectInitialized = false;
    Engine::Handle<LeaderboardService> _cachedLeaderboardService;
};

}  // namespace Woolvane::Leaderboard
