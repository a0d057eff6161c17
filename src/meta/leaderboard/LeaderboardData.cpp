/*
 * Writes a board as a plain run of values and reads it back, checking the parts that could do
 * harm. Serialize adds no field names or version of its own, so Deserialize has to read in exactly
 * the order it writes, and a field added to one needs its twin in the other.
 */
#include "meta/leaderboard/LeaderboardData.h"

#include <algorithm>

namespace Woolvane::Leaderboard {
namespace {

// Text length (4) + IsPlayer (1) + Points, FlagType, LeagueMark (4 each).
constexpr size_t MinRowBytes = 4 + 1 + 4 * 3;

}  // namespace

void LeaderboardData::Serialize(ObjectWriter& writer) const {
    using namespace std::chrono;
    // Parts of the time finer than a millisecond are dropped, so a board read back may not compare
    // equal to the one stored.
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
    data.LastRecalculationTime = TimePoint(duration_cast<TimePoint::duration>(milliseconds(reader.ReadInt64())));
    // MinRowBytes is 17, a row with an empty name. The count is bounded before reserve allocates
    // for it.
    const uint32_t count = reader.ReadCount(MaxRows, MinRowBytes);
    data.DataList.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        LeaderboardEntryData row;
        row.UserName = reader.ReadString();
        if (row.UserName.size() > MaxUserNameBytes)
            throw SerializationException("row " + std::to_string(i) + ": a name of " +
                                         std::to_string(row.UserName.size()) + " bytes is too long");
        row.IsPlayer = reader.ReadBool();
        row.Points = reader.ReadInt32();
        row.FlagType = static_cast<FlagType>(reader.ReadInt32());
        row.LeagueMark = static_cast<LeagueType>(reader.ReadInt32());
        data.DataList.push_back(std::move(row));
    }
    const auto players = std::count_if(data.DataList.begin(), data.DataList.end(),
                                       [](const LeaderboardEntryData& row) { return row.IsPlayer; });
    // An empty board has 0 player rows and is rejected too.
    if (players != 1)
        throw SerializationException("the board has " + std::to_string(players) + " player rows instead of one");
    return data;
}

}  // namespace Woolvane::Leaderboard
