/*
 * Fills the leaderboard panel from the service each time the object is enabled. OnEnable stores
 * the service and asks it for the board; the callback then dresses the header and the leader rows
 * and starts or reloads the scrolling list. The list draws its rows back from the panel through
 * GetItemCount and SetCell. The callback and both of those methods read the same stored service
 * handle, so it has to be set before the request goes out.
 */
#include "meta/leaderboard/UIWidgetLeaderboardPanel.h"

#include <string>

#include <nlohmann/json.hpp>

#include "framework/ServiceLocator.h"

namespace Woolvane::Leaderboard {

void UIWidgetLeaderboardPanel::SetParts(UIWidgetLeaderboardLeague* header, std::array<UIWidgetLeaderboardEntry*, 3> leaders,
                                        Engine::RecyclableScrollRect* list) {
    _widgetHeaderLeague = header;
    for (size_t i = 0; i < leaders.size(); ++i) _widgetLeaders[i] = leaders[i];
    _recyclableScrollRect = list;
}

void UIWidgetLeaderboardPanel::OnEnable() {
    auto* service = ServiceLocator::Resolve<LeaderboardService>();
    _cachedLeaderboardService = service;
    // The callback holds a handle instead of the bare pointer, so an answer that comes after the
    // panel is gone does nothing.
    Engine::Handle<UIWidgetLeaderboardPanel> self(this);
    service->ReceiveLeaderboardData(
        [self] {
            if (UIWidgetLeaderboardPanel* panel = self.Get()) panel->OnLeaderboardReceived();
        },
        false, false);
}

void UIWidgetLeaderboardPanel::OnLeaderboardReceived() {
    LeaderboardService* service = _cachedLeaderboardService.Get();
    if (!service) return;
    const UILeaderboardConfig& looks = service->GetUILeaderboardConfig();
    int32_t place = 0;
    LeagueType league = LeagueType::None;
    service->GetPlaceIndexAndLeagueType(service->CachedPlayerIndex(), place, league);
    if (UIWidgetLeaderboardLeague* header = _widgetHeaderLeague.Get()) header->SetupView(looks.GetLeagueConfig(league), true);
    const std::vector<int32_t> leaders = service->GetLeagueLeaderIndexes(league);
    // The shorter list ends the loop: with two leaders in the league only rows 0 and 1 are set up
    // and the third is left as it was.
    for (size_t i = 0; i < _widgetLeaders.size() && i < leaders.size(); ++i) {
        UIWidgetLeaderboardEntry* row = _widgetLeaders[i].Get();
        if (!row) continue;
        std::string name;
        const UILeaderboardEntryData data = service->CreateUILeaderboardEntryData(leaders[i], name);
        row->SetupView(data, name, looks, service->GetFlagsConfig());
    }

    Engine::RecyclableScrollRect* list = _recyclableScrollRect.Get();
    if (!list) return;
    const int lines = list->MaxVisibleCells();
    float offsetY = 0.f;
    const int first = service->GetEntriesOffsetForPlayerInCenter(lines, offsetY);
    // The list is given its data source once. The flag outlives OnDisable, so later openings only
    // reload, with the first row and the offset worked out again for the player's present place.
    if (!_isRecyclableScrollRectInitialized) {
        list->Initialize(this, first, offsetY);
        _isRecyclableScrollRectInitialized = true;
    } else {
        list->ReloadData(first, offsetY);
    }
}

int UIWidgetLeaderboardPanel::GetItemCount() const {
    LeaderboardService* service = _cachedLeaderboardService.Get();
    return service ? service->DataListCount() : 0;
}

// Dresses one list cell for the board row at index; a cell without the wrapper or its row is left
// unchanged.
void UIWidgetLeaderboardPanel::SetCell(Engine::GameObject& cell, int index) {
    auto* wrapper = cell.GetComponent<UIWidgetLeaderboardEntryWrapperCell>();
    LeaderboardService* service = _cachedLeaderboardService.Get();
    if (!wrapper || !service) return;
    UIWidgetLeaderboardEntry* row = wrapper->LeaderboardEntry();
    if (!row) return;
    std::string name;
    const UILeaderboardEntryData data = service->CreateUILeaderboardEntryData(index, name);
    row->SetupView(data, name, service->GetUILeaderboardConfig(), service->GetFlagsConfig());
}

void UIWidgetLeaderboardPanel::OnDisable() {
    if (Engine::RecyclableScrollRect* list = _recyclableScrollRect.Get()) list->Clear();
}

void UIWidgetLeaderboardPanel::DumpFields(nlohmann::json& fields) const {
    fields["isRecyclableScrollRectInitialized"] = _isRecyclableScrollRectInitialized;
}

}  // namespace Woolvane::Leaderboard
