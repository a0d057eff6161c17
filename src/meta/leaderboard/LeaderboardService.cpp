/*
 * Keeps one sorted board in memory and answers the screens' questions about it by row index.
 * ReceiveLeaderboardData fills _cachedLeaderboardData, or TryHandlePlayerPointsChange does so
 * through it; until then the queries find no rows, no league and no points. _cachedPlayerIndex and
 * _cachedLeagueTypeIndexes are positions in that list, so a change of points runs in a fixed
 * order: write the row, SortDataList, CacheIndexes, SaveData. AddLeaderPoints touches only the
 * stored counter; the player's row takes the new total later, from a receive that checks it or
 * from the climb.
 */
#include "meta/leaderboard/LeaderboardService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "framework/LogStream.h"
#include "framework/MathUtility.h"
#include "framework/Saves.h"
#include "framework/Serializer.h"
#include "framework/ServiceLocator.h"

namespace Woolvane::Leaderboard {
namespace {

void LogLine(Engine::LogLevel level, const std::string& text) {
    const std::string line = std::string(LogStream::Leaderboard) + ": " + text;
    if (level >= Engine::LogLevel::Error) {
        Engine::Log::Error(line);
    } else {
        Engine::Log::Warning(line);
    }
}

// The player's stored points as a row holds them (0 to MaxPoints).
int32_t StoredPlayerPoints() {
    return Saves::ClampCounter(Saves::LeaderPoints(), 0, LeaderboardData::MaxPoints, LogStream::Leaderboard);
}

// A random integer from range.Min to range.Max, both included.
int32_t RandomInclusive(const MinMaxConfigInt& range) {
    // An empty or reversed range gives Min without a roll. Range leaves its upper bound out, hence
    // the + 1 below: 3 to 5 rolls 3, 4 or 5.
    if (range.Max <= range.Min) return range.Min;
    return Engine::Random::Range(range.Min, range.Max + 1);
}

}  // namespace

void LeaderboardService::Load() {
    ServiceLocator::Register<LeaderboardService>(this);
    ServiceLocator::Register<ILeaderboardService>(this);
}

void LeaderboardService::UnLoad() {
    ServiceLocator::UnRegister<ILeaderboardService>(this);
    ServiceLocator::UnRegister<LeaderboardService>(this);
}

// The two deductions are independent of each other and of the restart base. The lowest result is
// 30 - 10 - 15 = 5, so a win always adds something.
int32_t LeaderboardService::LeaderPointsFor(bool isUsedRestarts, bool isUsedRollbacks, bool isAcquiredExtraLayers) {
    int32_t points = isUsedRestarts ? RestartsPoints : BasePoints;
    if (isUsedRollbacks) points -= RollbacksDeduction;
    if (isAcquiredExtraLayers) points -= ExtraLayersDeduction;
    return points;
}

int32_t LeaderboardService::AddLeaderPoints(bool isUsedRestarts, bool isUsedRollbacks, bool isAcquiredExtraLayers) {
    const int32_t points = LeaderPointsFor(isUsedRestarts, isUsedRollbacks, isAcquiredExtraLayers);
    PrefsInt& total = Saves::LeaderPoints();
    // Taken before SetValue below. With 400 stored and a win of 35 this keeps 400, the height from
    // which a board created for the climb has to start.
    _leaderPointsBeforeWin = total.Value();
    // A stored total near the integer limit stays at the limit rather than wrapping round.
    const int64_t sum = static_cast<int64_t>(total.Value()) + points;
    total.SetValue(static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
    return points;
}

void LeaderboardService::SortDataList(std::vector<LeaderboardEntryData>& list) {
    // Sorts ascending with separators first among equals, then reverses the whole list, which
    // turns both rules round. A person with exactly a league's required points thus ends above its
    // separator and belongs to that league. The reverse also swaps tied persons, so sorting a
    // sorted board again changes their order.
    std::stable_sort(list.begin(), list.end(), [](const LeaderboardEntryData& a, const LeaderboardEntryData& b) {
        if (a.Points != b.Points) return a.Points < b.Points;
        return a.IsSeparator() && !b.IsSeparator();
    });
    std::reverse(list.begin(), list.end());
}

LeaderboardData LeaderboardService::CreateLeaderboardData() const {
    const LeaderboardConfig& config = _settings.Leaderboard;
    LeaderboardData data;
    data.LastRecalculationTime = Engine::WallClock::Now();
    std::vector<LeaderboardEntryData> list;
    for (int32_t i = 0; i < config.UsersCount; ++i) {
        // The player takes one of the UsersCount places and starts at 0 points;
        // ReceiveLeaderboardData writes the real points afterwards and sorts again.
        if (i == 0) {
            list.push_back({config.PlayerName, true, 0, _settings.Flags.GetPlayerFlagType(), LeagueType::None});
            continue;
        }
        // Spreads the rivals evenly from Min to Max. With 11 users, Min 100 and Max 1000, rival 1
        // gets 100, rival 4 gets 100 + 3/9 * 900 = 400 and rival 10 gets 1000, each before the
        // random addition.
        const float base = MathUtility::RemapUnclamped(static_cast<float>(i), 1.0f,
                                                       static_cast<float>(config.UsersCount - 1),
                                                       static_cast<float>(config.UserBasePointsOnCreate.Min),
                                                       static_cast<float>(config.UserBasePointsOnCreate.Max));
        // Unlike RandomInclusive, this roll leaves UserPointsRandomAdd.Max out.
        const int add = Engine::Random::Range(config.UserPointsRandomAdd.Min, config.UserPointsRandomAdd.Max);
        // Within the points a stored row may hold, also when a setting starts below 0.
        const int32_t points = std::clamp(static_cast<int32_t>(base + static_cast<float>(add)), 0, LeaderboardData::MaxPoints);
        list.push_back({_settings.Names.GetRandomName(), false, points, _settings.Flags.GetRandomFlagType(),
                        LeagueType::None});
    }
    // A league becomes a row with its required points as Points, so the ordinary sort puts it just
    // below the last person who has reached it.
    for (const LeagueConfig& league : config.LeagueConfigs)
        list.push_back({"", false, league.RequiredPoints, FlagType::None, league.LeagueType});
    SortDataList(list);
    data.DataList = std::move(list);
    return data;
}

// Changes points in place and leaves the rows where they are: after true the caller has to sort
// and cache the indexes again. False leaves the data untouched, the time included, so several
// short visits add up until the short interval has passed.
bool LeaderboardService::TryRecalculateData(LeaderboardData& data) const {
    if (_debugIsDisableRecalculation) return false;
    const LeaderboardConfig& config = _settings.Leaderboard;
    const auto now = Engine::WallClock::Now();
    // In seconds on each side first: two far-apart instants (a clock set back by centuries) would
    // overflow a difference in the time point's nanoseconds.
    using Seconds = std::chrono::duration<double>;
    // The absolute value makes a clock set back count as elapsed time too; a stored time in the
    // future can't stop the rivals for good.
    const double elapsed = std::abs(Seconds(now.time_since_epoch()).count() -
                                    Seconds(data.LastRecalculationTime.time_since_epoch()).count());
    if (elapsed <= static_cast<double>(config.RecalculateConfigShort.DiffTimeInSeconds)) return false;

    const int32_t playsMax = elapsed > static_cast<double>(config.RecalculateConfigLong.DiffTimeInSeconds)
                                 ? config.RecalculateConfigLong.PlaysCountMax
                                 : config.RecalculateConfigShort.PlaysCountMax;
    for (LeaderboardEntryData& row : data.DataList) {
        if (row.IsPlayer || row.IsSeparator()) continue;
        // Each rival rolls its own number of plays, from 0 to playsMax; a negative setting counts
        // as 0.
        const int plays = Engine::Random::Range(0, std::max(playsMax, 0) + 1);
        for (int play = 0; play < plays; ++play) {
            const int r = Engine::Random::Range(0, 100);
            if (r > config.RecalculateWinProbability) {
                row.Points = std::max(0, row.Points - RandomInclusive(config.RecalculatePointsLose));
            } else {
                row.Points = std::min(LeaderboardData::MaxPoints,
                                      std::max(0, row.Points + RandomInclusive(config.RecalculatePointsWin)));
            }
        }
        // A rival that has climbed too far returns lower down as somebody else, checked once after
        // all its plays. With Max 1000 the limit is 1100: a row at 1150 becomes 150 with a new
        // name and flag. What remains is always above 100.
        if (row.Points > config.UserBasePointsOnCreate.Max + 100) {
            row.Points -= config.UserBasePointsOnCreate.Max;
            row.UserName = _settings.Names.GetRandomName();
            row.FlagType = _settings.Flags.GetRandomFlagType();
        }
    }
    data.LastRecalculationTime = now;
    return true;
}

// Has to follow every sort, as the old positions then point at other rows. Walking from the top
// leaves the separators in ascending Index order, on which GetPlaceIndexAndLeagueType relies.
void LeaderboardService::CacheIndexes() {
    _cachedLeagueTypeIndexes.clear();
    _cachedPlayerIndex = -1;
    const auto& list = _cachedLeaderboardData.DataList;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].IsSeparator()) _cachedLeagueTypeIndexes.push_back({list[i].LeagueMark, static_cast<int32_t>(i)});
        if (list[i].IsPlayer) _cachedPlayerIndex = static_cast<int32_t>(i);
    }
}

void LeaderboardService::SaveData() {
    try {
        Serializer::Save(FileName, _cachedLeaderboardData);
    } catch (const std::exception& e) {
        // The previous file is kept; the board in memory serves this run.
        LogLine(Engine::LogLevel::Error, std::string("the board could not be saved: ") + e.what());
    }
}

void LeaderboardService::ReceiveLeaderboardData(const std::function<void()>& callback, bool isIgnoreRecalculation,
                                                bool isIgnorePlayerPointsCheck) {
    bool isLoaded = HasCachedLeaderboardData();
    // The file is looked at only while memory holds no rows, so a board already in use is never
    // replaced by the saved one.
    if (!isLoaded && Serializer::IsFileExist(FileName)) {
        if (std::optional<LeaderboardData> stored = Serializer::Load<LeaderboardData>(FileName)) {
            _cachedLeaderboardData = std::move(*stored);
            isLoaded = true;
        } else {
            LogLine(Engine::LogLevel::Warning, "the saved board cannot be read; starting a new board");
        }
    }

    if (!isLoaded) {
        _cachedLeaderboardData = CreateLeaderboardData();
        // A new board shows the player's points at once, not 0 until the next change. One made
        // for the climb after a win (the points check skipped) shows the points held before that
        // win: the climb then plays the win's points, not the whole total from the bottom.
        const int32_t points = isIgnorePlayerPointsCheck
                                   ? _leaderPointsBeforeWin.value_or(StoredPlayerPoints())
                                   : StoredPlayerPoints();
        // Writing the points breaks the order that CreateLeaderboardData set up with the player at
        // 0, so the list is sorted a second time. No recalculation follows, since the new board
        // carries the current time.
        for (LeaderboardEntryData& row : _cachedLeaderboardData.DataList) {
            if (!row.IsPlayer) continue;
            row.Points = points;
            break;
        }
        SortDataList(_cachedLeaderboardData.DataList);
        CacheIndexes();
        SaveData();
    } else {
        bool isChanged = false;
        // Both optional steps only mark the board as changed, so that one sort and one save serve
        // them together.
        if (!isIgnorePlayerPointsCheck) {
            for (LeaderboardEntryData& row : _cachedLeaderboardData.DataList) {
                if (!row.IsPlayer) continue;
                const int32_t points = StoredPlayerPoints();
                if (row.Points != points) {
                    row.Points = points;
                    isChanged = true;
                }
                break;
            }
        }
        if (!isIgnoreRecalculation && TryRecalculateData(_cachedLeaderboardData)) isChanged = true;
        if (isChanged) {
            SortDataList(_cachedLeaderboardData.DataList);
            CacheIndexes();
            SaveData();
        } else if (_cachedLeagueTypeIndexes.empty() || _cachedPlayerIndex == -1) {
            // A board just read from the file with nothing to change keeps its saved order, but
            // its indexes are not known yet.
            CacheIndexes();
        }
    }
    // Called before this method returns, with the board and its indexes ready; an empty callback
    // is skipped.
    if (callback) callback();
}

bool LeaderboardService::TryHandlePlayerPointsChange(int32_t playerPoints,
                                                     std::vector<UILeaderboardEntryData>& entriesBefore,
                                                     std::vector<std::string>& namesBefore, int32_t& bottomIndex,
                                                     int32_t& topIndex) {
    // Both steps are skipped: copying the stored points now would leave no difference to climb,
    // and a recalculation would move the rivals.
    if (!HasCachedLeaderboardData()) ReceiveLeaderboardData(nullptr, true, true);
    const int32_t p = _cachedPlayerIndex;
    entriesBefore.clear();
    namesBefore.clear();
    // Taken before the row is changed, because the entries are built from the live list. With the
    // player at 10 the rows are 13 down to 8 and the player is the fourth. At 0 the last two are
    // rows -1 and -2, which come back as empty entries.
    for (int32_t i = p + 3; i >= p - 2; --i) {
        std::string name;
        entriesBefore.push_back(CreateUILeaderboardEntryData(i, name));
        namesBefore.push_back(std::move(name));
    }
    bottomIndex = p + 3;
    playerPoints = std::clamp(playerPoints, 0, LeaderboardData::MaxPoints);
    // The test for a missing player comes first, as the index right after it would be invalid.
    if (p < 0 || _cachedLeaderboardData.DataList[static_cast<size_t>(p)].Points == playerPoints) {
        topIndex = p - 2;
        return false;
    }
    _cachedLeaderboardData.DataList[static_cast<size_t>(p)].Points = playerPoints;
    SortDataList(_cachedLeaderboardData.DataList);
    CacheIndexes();
    SaveData();
    // Counted from the new position, while bottomIndex stays with the old one. A climb from row 40
    // to row 31 gives bottom 43 and top 29.
    topIndex = std::max(0, _cachedPlayerIndex - 2);
    return true;
}

void LeaderboardService::GetPlaceIndexAndLeagueType(int32_t index, int32_t& placeIndex, LeagueType& leagueType) const {
    placeIndex = index;
    leagueType = LeagueType::None;
    for (size_t k = 0; k < _cachedLeagueTypeIndexes.size(); ++k) {
        // At the first separator below the row, k separators stand above it and are not counted as
        // places. With separators at 3, 8 and 15, row 5 stops at 8 with k = 1: zero-based place 4,
        // in the league of row 8.
        if (_cachedLeagueTypeIndexes[k].Index > index) {
            placeIndex = index - static_cast<int32_t>(k);
            leagueType = _cachedLeagueTypeIndexes[k].LeagueType;
            return;
        }
    }
}

UILeaderboardEntryData LeaderboardService::CreateUILeaderboardEntryData(int32_t index, std::string& userName) const {
    userName.clear();
    UILeaderboardEntryData entry;
    // Callers may ask past either end, as the climb's six rows do, or with -1 when there is no
    // player.
    if (index < 0 || index >= DataListCount()) {
        entry.IsEmpty = true;
        return entry;
    }
    const LeaderboardEntryData& row = _cachedLeaderboardData.DataList[static_cast<size_t>(index)];
    userName = row.UserName;
    entry.Points = row.Points;
    if (row.IsSeparator()) {
        // A separator has no place among the persons and carries its plain list index; its Points
        // are the league's requirement.
        entry.PlaceIndex = index;
        entry.LeagueType = row.LeagueMark;
        entry.IsLeagueMark = true;
        return entry;
    }
    GetPlaceIndexAndLeagueType(index, entry.PlaceIndex, entry.LeagueType);
    entry.IsPlayer = row.IsPlayer;
    entry.FlagType = row.FlagType;
    return entry;
}

UILeaderboardEntryData LeaderboardService::CreatePlayerUILeaderboardEntryData(std::string& userName) const {
    return CreateUILeaderboardEntryData(_cachedPlayerIndex, userName);
}

LeagueType LeaderboardService::GetPlayerLeagueType() const {
    int32_t place = 0;
    LeagueType league = LeagueType::None;
    GetPlaceIndexAndLeagueType(_cachedPlayerIndex, place, league);
    return league;
}

int32_t LeaderboardService::PlayerLeaderPoints() const {
    if (_cachedPlayerIndex < 0 || _cachedPlayerIndex >= DataListCount()) return 0;
    return _cachedLeaderboardData.DataList[static_cast<size_t>(_cachedPlayerIndex)].Points;
}

std::vector<int32_t> LeaderboardService::GetLeagueLeaderIndexes(LeagueType leagueType) const {
    // A league starts right under the separator of the next higher one: with that at row 8 the
    // leaders are 9, 10 and 11. This needs league values that rise by one up to Diamond.
    if (static_cast<int32_t>(leagueType) < static_cast<int32_t>(LeagueType::Diamond)) {
        const auto higher = static_cast<LeagueType>(static_cast<int32_t>(leagueType) + 1);
        for (const LeagueTypeIndex& separator : _cachedLeagueTypeIndexes) {
            if (separator.LeagueType == higher)
                return {separator.Index + 1, separator.Index + 2, separator.Index + 3};
        }
    }
    return {0, 1, 2};
}

int32_t LeaderboardService::GetEntriesOffsetForPlayerInCenter(int32_t linesCount, float& contentOffsetY) const {
    const int32_t p = std::max(_cachedPlayerIndex, 0);
    const int32_t below = DataListCount() - 1 - p;
    // With 8 lines and 100 rows, a player at 50 has 49 rows below, more than 11, so the view
    // starts at row 47.
    if (below > linesCount + 3) {
        contentOffsetY = CenteredContentOffsetY;
        return std::max(0, p - 3);
    }
    // Near the end p + below is the last index, so the first row no longer depends on the player;
    // only the offset does. In the same example a player at 95 has 4 below: offset 7 line heights,
    // first row 99 - 14 = 85. At exactly 11 below the offset is 0 and the first row is again p -
    // 3.
    contentOffsetY = static_cast<float>(linesCount + 3 - below) * UILeaderboardConfig::LineHeight;
    // A board shorter than the view starts at its first row.
    return std::max(0, p + below - linesCount - 6);
}

void LeaderboardService::DeleteLeaderboardSave() {
    // Memory, indexes, file and counter go together. A file left behind would be read by the next
    // receive, and a kept _leaderPointsBeforeWin could give a new board the old points.
    _cachedLeaderboardData = LeaderboardData{};
    _cachedLeagueTypeIndexes.clear();
    _cachedPlayerIndex = -1;
    _leaderPointsBeforeWin.reset();
    Serializer::Delete(FileName);
    Saves::LeaderPoints().SetValue(0);
}

void LeaderboardService::DumpFields(nlohmann::json& fields) const {
    fields["DataListCount"] = DataListCount();
    fields["PlayerIndex"] = _cachedPlayerIndex;
    fields["PlayerLeaderPoints"] = PlayerLeaderPoints();
}

}  // namespace Woolvane::Leaderboard
