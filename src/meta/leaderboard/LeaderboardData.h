#pragma once
// The stored local leaderboard: the rows in board order (top first) and when the rivals' points
// were last recalculated. Kept in the object file "WoolvaneLeaderboard" (see Serializer).
//
// The rows are written in field order: UserName, IsPlayer, Points, FlagType, LeagueMark (the two
// kinds as their 32-bit values), after the time (milliseconds of the wall clock) and the row
// count. The file is the player's to edit, so the reader trusts none of it: the row count and
// every name are bounded, the time must lie within the clock's range and the points within 0 to
// MaxPoints, and a board that does not have exactly one player row is rejected as damaged
// (SerializationException). Kinds beyond their lists are kept; the looks clamp them.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ObjectReader.h"
#include "framework/ObjectWriter.h"

namespace Woolvane::Leaderboard {

enum class LeagueType : int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3, Platinum = 4, Ruby = 5, Emerald = 6, Diamond = 7 };

enum class FlagType : int32_t {
    None = 0, China = 1, England = 2, France = 3, Germany = 4, India = 5, Indonesia = 6, Italy = 7,
    Japan = 8, Korea = 9, Portugal = 10, Russia = 11, Spain = 12, Thailand = 13, Turkey = 14, Vietnam = 15,
};

struct LeaderboardEntryData {
    std::string UserName;  // empty for a league separator
    bool IsPlayer = false;
    int32_t Points = 0;  // a separator: the league's required points
    Leaderboard::FlagType FlagType = Leaderboard::FlagType::None;
    Leaderboard::LeagueType LeagueMark = Leaderboard::LeagueType::None;  // a separator's league, else None

    bool IsSeparator() const { return LeagueMark != Leaderboard::LeagueType::None; }
    bool operator==(const LeaderboardEntryData&) const = default;
};

struct LeaderboardData {
    using TimePoint = std::chrono::system_clock::time_point;
    static constexpr std::string_view SerialName = "Woolvane.Leaderboard.LeaderboardData";
    // Bounds of a stored board: far above any configured board, far below what hurts.
    static constexpr uint32_t MaxRows = 10000;
    static constexpr uint32_t MaxUserNameBytes = 256;
    // The most points a row holds: far above any real score, and far enough below the integer
    // limit that a recalculation's plays cannot overflow.
    static constexpr int32_t MaxPoints = 1'000'000'000;

    TimePoint LastRecalculationTime{};
    std::vector<LeaderboardEntryData> DataList;

    bool operator==(const LeaderboardData&) const = default;

    void Serialize(ObjectWriter& writer) const;
    static LeaderboardData Deserialize(ObjectReader& reader);
};

}  // namespace Woolvane::Leaderboard
