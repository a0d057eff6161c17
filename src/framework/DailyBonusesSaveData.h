#pragma once
// The daily bonus's bonuses and its stored record, shared by the service, its screens and the
// win sequence. The record is kept in the preference "DailyBonuses" as JSON, members in this
// order and enumerations as their numbers:
//   {"PreviousBonusClaimTimestamp":1767330000,"PreviouslyClaimedDayNumber":2,
//    "LastDayBonuses":{"Bonuses":[{"BonusType":1,"BonusValue":100},...],"LastDayRopeUnlockId":-1}}
// PreviousBonusClaimTimestamp is Unix seconds of 06:00 local time on the date of the last claim
// (0 while nothing is claimed in this cycle); PreviouslyClaimedDayNumber is the last claimed
// day of the cycle, 0 to 7.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DailyBonusesType.h"

namespace Woolvane {

struct BonusDescription {
    DailyBonusesType BonusType = DailyBonusesType::Money;
    int32_t BonusValue = 0;  // coins or undo moves; shown as the count

    bool operator==(const BonusDescription&) const = default;
};

struct DayDescription {
    int32_t DayNumber = 1;
};

struct UsualDayDescription : DayDescription {
    BonusDescription Bonus;
};

struct LastDayBonuses {
    std::vector<BonusDescription> Bonuses;  // the drawn bonuses, in pool order
    int32_t LastDayRopeUnlockId = -1;       // the rope a rope bonus of the last day unlocks

    bool operator==(const LastDayBonuses&) const = default;
};

struct DailyBonusesSaveData {
    static constexpr int32_t MaxDayNumber = 7;
    // One bonus from each of the last day's three pools (fewer only when a pool is empty).
    static constexpr size_t MaxLastDayBonuses = 3;

    int64_t PreviousBonusClaimTimestamp = 0;
    int32_t PreviouslyClaimedDayNumber = 0;
    struct LastDayBonuses LastDayBonuses;

    bool operator==(const DailyBonusesSaveData&) const = default;

    std::string ToJson() const;
    // Throws Engine::AssetError naming source when the text is not such a record (a broken
    // text, a missing or mistyped member, an unknown bonus type, a day outside 0 to 7, a time
    // the clock cannot hold, more than three last-day bonuses, a negative value or rope).
    static DailyBonusesSaveData FromJson(std::string_view text, std::string_view source);
};

// True for the four numbers of DailyBonusesType.
bool IsKnownDailyBonusesType(int32_t value);

}  // namespace Woolvane
