/*
 * Builds a vertical strip of leaderboard rows and plays the player's move along it as a coroutine.
 * HandleDashboard clears the strip and starts the coroutine with the saved points; the coroutine
 * has the service apply them, lays out the rows, and holds until the ready flag is raised from
 * outside. Then a separate player widget stands still while the container slides beneath it. The
 * rows live in _createdWidgets, bottom first, and that order ties a row's position to its board
 * index. After each wait, widgets are fetched again through their handles, because they may have
 * gone in the meantime.
 */
#include "meta/leaderboard/UIWidgetLeaderboardSpinner.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Tween.h"
#include "engine/ui/RectLayout.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/ISoundService.h"

namespace Woolvane::Leaderboard {
namespace {

constexpr const char* SoundRiseUp = "RISE_UP_IN_LEADERBOARD";
constexpr const char* SoundApply = "LEADERBOARD_APPLY";

// Falls back to a default Vector2 when the object or its layout is missing, so callers need no
// check of their own.
Engine::Vector2 Anchored(const Engine::GameObject* o) {
    const auto* rect = o ? o->GetComponent<Engine::RectLayout>() : nullptr;
    return rect ? rect->AnchoredPosition() : Engine::Vector2{};
}

void SetAnchored(Engine::GameObject* o, Engine::Vector2 position) {
    if (!o) return;
    Engine::RectLayout::Ensure(*o)->SetAnchoredPosition(position);
}

}  // namespace

void UIWidgetLeaderboardSpinner::SetParts(Parts parts) {
    _isHandleOnEnable = parts.isHandleOnEnable;
    _trWidgetsContainer = parts.trWidgetsContainer;
    _prefabWidgetLeaderboardEntry = std::move(parts.prefabWidgetLeaderboardEntry);
    _widgetLeague = parts.widgetLeague;
    _widgetPlayerSeparate = parts.widgetPlayerSeparate;
    _widgetsOffset = parts.widgetsOffset;
}

void UIWidgetLeaderboardSpinner::OnEnable() {
    // With the flag off, a climb starts only through a direct HandleDashboard call.
    if (_isHandleOnEnable) HandleDashboard();
}

void UIWidgetLeaderboardSpinner::OnDisable() { ResetView(); }

void UIWidgetLeaderboardSpinner::HandleDashboard() {
    ResetView();
    // The reset has already run by now, so an inactive strip ends up empty with no climb started.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    _climb = Engine::Routines::Start(CoHandleDashboard(Saves::LeaderPoints().Value()), RoutineTag, GetGameObject());
}

void UIWidgetLeaderboardSpinner::ResetView() {
    // The coroutine stops before the rows go, so it can't resume over a half-cleared list. The
    // ready flag is left as it is; whoever starts a climb has to lower it.
    Engine::Routines::Stop(RoutineTag);
    if (UIWidgetLeaderboardSpinnerPlayer* player = _widgetPlayerSeparate.Get()) player->ResetView();
    Engine::GameObject* container = _trWidgetsContainer.Get();
    // The slide must end before the container returns to zero below, or the tween would go on
    // moving it.
    if (container) Engine::Tweens::Kill(container);
    for (auto it = _createdWidgets.rbegin(); it != _createdWidgets.rend(); ++it)
        if (UIWidgetLeaderboardEntry* row = it->Get()) Engine::GameObject::Destroy(row->GetGameObject());
    _createdWidgets.clear();
    SetAnchored(container, {0.f, 0.f});
}

bool UIWidgetLeaderboardSpinner::IsClimbing() const { return Engine::Routines::IsRunning(_climb); }

std::vector<UIWidgetLeaderboardEntry*> UIWidgetLeaderboardSpinner::CreatedWidgets() const {
    std::vector<UIWidgetLeaderboardEntry*> rows;
    // Entries can be null where a row has gone; they are kept so that positions in the result
    // match the strip.
    for (const auto& handle : _createdWidgets) rows.push_back(handle.Get());
    return rows;
}

UIWidgetLeaderboardEntry* UIWidgetLeaderboardSpinner::CreateWidget() {
    Engine::GameObject* container = _trWidgetsContainer.Get();
    if (!container || !_prefabWidgetLeaderboardEntry) return nullptr;
    // Counts the rows made before this one, so the first row sits one spacing up, not at zero.
    // With a spacing of 100, six rows stand at 100, 200 and so on to 600.
    const float y = _widgetsOffset * static_cast<float>(_createdWidgets.size() + 1);
    Engine::GameObject* object = Engine::GameObject::Instantiate(_prefabWidgetLeaderboardEntry, container, {0, 0, 0});
    SetAnchored(object, {0.f, y});
    auto* row = object->GetComponent<UIWidgetLeaderboardEntry>();
    _createdWidgets.emplace_back(row);
    return row;
}

void UIWidgetLeaderboardSpinner::SetupRow(UIWidgetLeaderboardEntry* row, const UILeaderboardEntryData& data,
                                          const std::string& name) {
    auto* service = ServiceLocator::Resolve<LeaderboardService>();
    // A null row is skipped, so the result of CreateWidget can be passed straight in.
    if (row) row->SetupView(data, name, service->GetUILeaderboardConfig(), service->GetFlagsConfig());
}

// Runs the whole climb: apply the points, lay out the old board, wait for the flag, lift the
// player, refill the rows with the new board, slide, and put the player back. The points come in
// by value, so a later change to the save doesn't affect a running climb.
Engine::Routine UIWidgetLeaderboardSpinner::CoHandleDashboard(int32_t points) {
    if (UIWidgetLeaderboardSpinnerPlayer* player = _widgetPlayerSeparate.Get()) player->SetVisible(false);
    std::vector<UILeaderboardEntryData> before;
    std::vector<std::string> namesBefore;
    int32_t bottom = 0;
    int32_t top = 0;
    // Fills the old rows and names along with the range of board indexes the climb covers. Bottom
    // is the larger number, since a higher place has a smaller index.
    const bool isChanged = ServiceLocator::Resolve<LeaderboardService>()->TryHandlePlayerPointsChange(
        points, before, namesBefore, bottom, top);

    Engine::Handle<UIWidgetLeaderboardEntry> oldPlayerRow;
    UILeaderboardEntryData oldPlayerData;
    for (size_t i = 0; i < before.size(); ++i) {
        UIWidgetLeaderboardEntry* row = CreateWidget();
        SetupRow(row, before[i], namesBefore[i]);
        if (before[i].IsPlayer) {
            // Kept for the lift after the wait. If no row is the player's, the handle stays empty
            // and the data stays at its defaults.
            oldPlayerRow = row;
            oldPlayerData = before[i];
        }
    }
    auto* service = ServiceLocator::Resolve<LeaderboardService>();
    const UILeaderboardConfig& looks = service->GetUILeaderboardConfig();
    // The header names the player's league also when there is no climb to play.
    if (UIWidgetLeaderboardLeague* league = _widgetLeague.Get())
        league->SetupView(looks.GetLeagueConfig(oldPlayerData.LeagueType), true);
    // With unchanged points the rows stay as laid out and the ready flag is never looked at.
    if (!isChanged) co_return;

    // Continues upward from the old rows. With bottom 20, top 9 and six old rows, those stand for
    // indexes 20 to 15 and this adds 14 down to 9, making twelve rows.
    for (int32_t index = bottom - static_cast<int32_t>(before.size()); index >= top; --index) {
        std::string name;
        const UILeaderboardEntryData data = service->CreateUILeaderboardEntryData(index, name);
        SetupRow(CreateWidget(), data, name);
    }

    // Passes at once if the flag is already up, so it must be lowered before HandleDashboard for
    // the climb to hold here.
    co_await Engine::WaitUntil([this] { return _isReadyToPlayMoveAnimation; });

    // The player's row leaves the strip and stands over it.
    Engine::Vector2 oldPosition;
    if (UIWidgetLeaderboardEntry* row = oldPlayerRow.Get()) {
        oldPosition = Anchored(row->GetGameObject());
        row->GetGameObject()->SetActive(false);
    }
    std::string playerName;
    const UILeaderboardEntryData playerData =
        (service = ServiceLocator::Resolve<LeaderboardService>())->CreatePlayerUILeaderboardEntryData(playerName);
    UIWidgetLeaderboardSpinnerPlayer* player = _widgetPlayerSeparate.Get();
    if (player) {
        std::string oldName;
        for (size_t i = 0; i < before.size(); ++i)
            if (before[i].IsPlayer) oldName = namesBefore[i];
        // The lifted row starts with the old place and name; the new data replaces them only after
        // the star burst.
        SetupRow(player->Entry(), oldPlayerData, oldName);
        const Engine::Vector2 container = Anchored(_trWidgetsContainer.Get());
        // Row positions are relative to the container, so the container's own position is added.
        // With the container at 0, a row at 300 and a spacing of 100, the widget lands at 300 - 50
        // + 1 = 251.
        player->SetLocalPosition({container.x + oldPosition.x, container.y + oldPosition.y - _widgetsOffset * 0.5f + 1.f, 0.f});
        player->SetVisible(true);
    }
    co_await Engine::WaitForSeconds{0.2f};

    if ((player = _widgetPlayerSeparate.Get()))
        player->PlayGoal(service->GetUILeaderboardConfig().GetLeagueConfig(playerData.LeagueType).ColorCup);
    ServiceLocator::Resolve<ISoundService>()->PlayOneShot(SoundRiseUp);
    // Slightly longer than the 0.6 s the stars fly.
    co_await Engine::WaitForSeconds{0.7f};

    if ((player = _widgetPlayerSeparate.Get())) {
        SetupRow(player->Entry(), playerData, playerName);
        player->PlayShow();
    }
    co_await Engine::WaitForSeconds{0.3f};

    service = ServiceLocator::Resolve<LeaderboardService>();
    float newHeight = oldPosition.y;
    // Rewrites the existing rows with the board after the change: row i takes index bottom - i, so
    // with bottom 20 the first row shows 20 and the fourth 17. It stops at top or when the rows
    // run out.
    for (int32_t i = 0; i < static_cast<int32_t>(_createdWidgets.size()) && bottom - i >= top; ++i) {
        UIWidgetLeaderboardEntry* row = _createdWidgets[static_cast<size_t>(i)].Get();
        if (!row) continue;
        std::string name;
        const UILeaderboardEntryData data = service->CreateUILeaderboardEntryData(bottom - i, name);
        SetupRow(row, data, name);
        const bool isPlayer = data.IsPlayer && !data.IsEmpty;
        // The row at the player's new place stays hidden, because the lifted widget stands in for
        // it. The other rows are switched on, which also brings back the one hidden at the lift.
        row->GetGameObject()->SetActive(!isPlayer);
        if (isPlayer) newHeight = Anchored(row->GetGameObject()).y;
    }
    // A new place at the same height needs no slide, only a short pause.
    if (std::abs(newHeight - oldPosition.y) > 0.1f) {
        Engine::GameObject* container = _trWidgetsContainer.Get();
        if (container) {
            Engine::Handle<Engine::GameObject> handle(container);
            Engine::Tweens::To([handle] { return Anchored(handle.Get()); },
                               [handle](Engine::Vector2 p) { SetAnchored(handle.Get(), p); },
                               Engine::Vector2{0.f, -(newHeight - oldPosition.y)}, StripMoveDuration)
                .SetEase(Engine::Ease::OutQuad)
                .SetTarget(container)
                .SetLink(container);
        }
        // Waits out the slide, which runs on its own beside this coroutine.
        co_await Engine::WaitForSeconds{StripMoveDuration};
    } else {
        co_await Engine::WaitForSeconds{0.25f};
    }

    if (UIWidgetLeaderboardLeague* league = _widgetLeague.Get()) {
        // Used as the instant flag: staying in the league just reapplies the look, while a new
        // league plays the header's change animation.
        const bool isSameLeague = playerData.LeagueType == oldPlayerData.LeagueType;
        league->SetupView(ServiceLocator::Resolve<LeaderboardService>()->GetUILeaderboardConfig().GetLeagueConfig(
                              playerData.LeagueType),
                          isSameLeague);
    }
    if ((player = _widgetPlayerSeparate.Get())) player->PlayHide();
    ServiceLocator::Resolve<ISoundService>()->PlayOneShot(SoundApply);
    // Matches the player widget's ShowDuration, so the shrink can finish before the swap.
    co_await Engine::WaitForSeconds{0.3f};

    // The lifted widget goes and the strip's own player row appears without a wait between, so the
    // player doesn't vanish for a moment.
    if ((player = _widgetPlayerSeparate.Get())) player->SetVisible(false);
    for (const auto& handle : _createdWidgets)
        if (UIWidgetLeaderboardEntry* row = handle.Get(); row && row->Data().IsPlayer)
            row->GetGameObject()->SetActive(true);
}

void UIWidgetLeaderboardSpinner::DumpFields(nlohmann::json& fields) const {
    fields["isReadyToPlayMoveAnimation"] = _isReadyToPlayMoveAnimation;
    fields["createdWidgets"] = _createdWidgets.size();
    fields["containerY"] = Anchored(_trWidgetsContainer.Get()).y;
}

}  // namespace Woolvane::Leaderboard
