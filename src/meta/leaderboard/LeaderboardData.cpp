/*
 * Writes a board field by field and reads it back in the same order, so the two methods must
 * change together, and MinRowBytes with them. Reading checks values as they arrive and counts the
 * player rows last. A failed check throws, so the caller gets a whole board or none.
 */
#include "meta/leaderboard/LeaderboardData.h"

#include <algorithm>

#include "engine/Time.h"

namespace Woolvane::Leaderboard {
namespace {

// Text length (4) + IsPlayer (1) + Points, FlagType, LeagueMark (4 each).
constexpr size_t MinRowBytes = 4 + 1 + 4 * 3;

}  // namespace

void LeaderboardData::Serialize(ObjectWriter& writer) const {
    using namespace std::chrono;
    // Anything finer than a millisecond is cut off here, so on a clock with finer ticks a board
    // read back can compare unequal to the one written.
    writer.WriteInt64(duration_cast<milliseconds>(LastRecalculationTime.time_since_epoch()).count());
    writer.WriteCount(DataList.size());
    for (const LeaderboardEntryData& row : DataList) {
        writer.WriteString(row.UserName);
        writer.WriteBool(row.IsPlayer);
        writer.WriteInt32(row.Points);
        writer.WriteInt32(static_cast<int32_t>(row.FlagType));
        writer.WriteInt32(static_cast<int32_t>(row.LeagueMark));
    }
}

LeaderboardData LeaderboardData::Deserialize(ObjectReader& reader) {
    using namespace std::chrono;
    LeaderboardData data;
    const int64_t time = reader.ReadInt64();
    // This has to come before the cast below: on a clock that counts nanoseconds, a 64-bit tick
    // count overflows beyond about 9.2e12 ms.
    if (!Engine::WallClock::HoldsUnixMilliseconds(time))
        throw SerializationException("the recalculation time " + std::to_string(time) +
                                     " ms lies outside the clock's range");
    data.LastRecalculationTime = TimePoint(duration_cast<TimePoint::duration>(milliseconds(time)));
    const uint32_t count = reader.ReadCount(MaxRows, MinRowBytes);
    // The count is already bounded here, so a damaged one cannot make this reserve room for more
    // than MaxRows rows.
    data.DataList.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        LeaderboardEntryData row;
        row.UserName = reader.ReadString();
        if (row.UserName.size() > MaxUserNameBytes)
            throw SerializationException("row " + std::to_string(i) + ": a name of " +
                                         std::to_string(row.UserName.size()) + " bytes is too long");
        row.IsPlayer = reader.ReadBool();
        row.Points = reader.ReadInt32();
        if (row.Points < 0 || row.Points > MaxPoints)
            throw SerializationException("row " + std::to_string(i) + ": " + std::to_string(row.Points) +
                                         " points lie outside 0 to " + std::to_string(MaxPoints));
        row.FlagType = static_cast<FlagType>(reader.ReadInt32());
        row.LeagueMark = static_cast<LeagueType>(reader.ReadInt32());
        data.DataList.push_back(std::move(row));
    }
    const auto players = std::count_if(data.DataList.begin(), data.DataList.end(),
                                       [](const LeaderboardEntryData& row) { return row.IsPlayer; });
    if (players != 1)
        throw SerializationException("the board has " + std::to_string(players) + " player rows instead of one");
    return data;
}

}  // namespace Woolvane::Leaderboard
