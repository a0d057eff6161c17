#pragma once
// The local leaderboard: the player against a board of generated rivals that lives only on this
// device, in the object file "WoolvaneLeaderboard". Won main levels add leader points to the
// stored "LeaderPoints", which the player's row copies; the rivals' points change by simulated
// plays whenever the board is received after enough wall-clock time. Separator rows mark the
// leagues: a row belongs to the league of the first separator below it.
//
// The board is read, created or recalculated only when a screen receives it; from then on the
// board in memory serves (it is never read again). A missing or damaged file gives a fresh
// board (the damage is logged); a save that fails is logged and the board in memory goes on.
//
// A component loaded by the application object: Load registers it under its own type and under
// ILeaderboardService, UnLoad unregisters both. Main thread only; file access is synchronous.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "framework/ILoadableAppService.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/services/ILeaderboardService.h"
#include "meta/leaderboard/LeaderboardConfig.h"
#include "meta/leaderboard/LeaderboardData.h"

namespace Woolvane::Leaderboard {

// One row as the screens show it.
struct UILeaderboardEntryData {
    int32_t PlaceIndex = 0;
    int32_t Points = 0;
    Leaderboard::LeagueType LeagueType = Leaderboard::LeagueType::None;
    bool IsLeagueMark = false;
    bool IsPlayer = false;
    Leaderboard::FlagType FlagType = Leaderboard::FlagType::None;
    bool IsEmpty = false;  // the row asked for does not exist
    bool operator==(const UILeaderboardEntryData&) const = default;
};

struct LeagueTypeIndex {
    Leaderboard::LeagueType LeagueType = Leaderboard::LeagueType::None;
    int32_t Index = 0;
};

class LeaderboardService : public Engine::Component,
                           public ILeaderboardService,
                           public ILoadableAppService,
                           public IUnLoadableAppService {
public:
    static constexpr std::string_view FileName = "WoolvaneLeaderboard";
    static constexpr int32_t BasePoints = 35;
    static constexpr int32_t RestartsPoints = 30;
    static constexpr int32_t RollbacksDeduction = 10;
    static constexpr int32_t ExtraLayersDeduction = 15;
    static constexpr float CenteredContentOffsetY = 50.0f;

    void SetSettings(LeaderboardSettings settings) { _settings = std::move(settings); }
    const LeaderboardSettings& Settings() const { return _settings; }

    void Load() override;
    void UnLoad() override;

    // Makes the board ready (read, created, the player's points copied, recalculated, sorted,
    // saved as needed), then calls callback. The climb after a win skips both optional steps.
    void ReceiveLeaderboardData(const std::function<void()>& callback, bool isIgnoreRecalculation,
                                bool isIgnorePlayerPointsCheck);
    int32_t AddLeaderPoints(bool isUsedRestarts, bool isUsedRollbacks, bool isAcquiredExtraLayers) override;
    // The points a won main level gives.
    static int32_t LeaderPointsFor(bool isUsedRestarts, bool isUsedRollbacks, bool isAcquiredExtraLayers);
    // Sets the player's row to playerPoints. Out: the six rows around the player before the
    // change (bottom first) and their names, the strip's bottom and top rows. True when the
    // player's points changed. A board that has to be created for it starts the player's row
    // from the points held before the last win that AddLeaderPoints counted (without one, from
    // the stored points), so that the climb plays that win and not the whole total.
    bool TryHandlePlayerPointsChange(int32_t playerPoints, std::vector<UILeaderboardEntryData>& entriesBefore,
                                     std::vector<std::string>& namesBefore, int32_t& bottomIndex, int32_t& topIndex);
    UILeaderboardEntryData CreateUILeaderboardEntryData(int32_t index, std::string& userName) const;
    UILeaderboardEntryData CreatePlayerUILeaderboardEntryData(std::string& userName) const;
    void GetPlaceIndexAndLeagueType(int32_t index, int32_t& placeIndex, LeagueType& leagueType) const;
    LeagueType GetPlayerLeagueType() const;
    // The top three rows of a league (Diamond: rows 0, 1, 2).
    std::vector<int32_t> GetLeagueLeaderIndexes(LeagueType leagueType) const;
    // The first row to show with linesCount rows visible and the content offset that centres the
    // player, or keeps the board's end at the bottom when the player is near it.
    int32_t GetEntriesOffsetForPlayerInCenter(int32_t linesCount, float& contentOffsetY) const;
    void DeleteLeaderboardSave();

    int32_t DataListCount() const { return static_cast<int32_t>(_cachedLeaderboardData.DataList.size()); }
    int32_t PlayerLeaderPoints() const;
    const FlagsConfig& GetFlagsConfig() const { return _settings.Flags; }
    const UILeaderboardConfig& GetUILeaderboardConfig() const { return _settings.UILeaderboard; }
    bool HasCachedLeaderboardData() const { return !_cachedLeaderboardData.DataList.empty(); }
    const LeaderboardData& CachedLeaderboardData() const { return _cachedLeaderboardData; }
    int32_t CachedPlayerIndex() const { return _cachedPlayerIndex; }
    const std::vector<LeagueTypeIndex>& CachedLeagueTypeIndexes() const { return _cachedLeagueTypeIndexes; }

    // Points descending; at equal points ordinary rows above separators, and of equal ordinary
    // rows the later one in the list first.
    static void SortDataList(std::vector<LeaderboardEntryData>& list);
    LeaderboardData CreateLeaderboardData() const;
    // Simulated plays of the rivals once enough time has passed; true when it ran.
    bool TryRecalculateData(LeaderboardData& data) const;

    bool DebugIsDisableRecalculation() const { return _debugIsDisableRecalculation; }
    void SetDebugIsDisableRecalculation(bool value) { _debugIsDisableRecalculation = value; }

    void DumpFields(nlohmann::json& fields) const override;

private:
    void CacheIndexes();
    void SaveData();

    LeaderboardSettings _settings = LeaderboardSettings::BuiltIn();
    LeaderboardData _cachedLeaderboardData;
    std::vector<LeagueTypeIndex> _cachedLeagueTypeIndexes;
    int32_t _cachedPlayerIndex = -1;
    std::optional<int32_t> _leaderPointsBeforeWin;  // "LeaderPoints" before the last AddLeaderPoints
    bool _debugIsDisableRecalculation = false;
};

}  // namespace Woolvane::Leaderboard
