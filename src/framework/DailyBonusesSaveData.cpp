/*
 * Turns the daily bonus record into JSON text and back. Writing performs no checks, while reading
 * treats the text as untrusted: each member is fetched by name and tested against its limits
 * before the record is returned. The record is filled in a local object, so a throw part-way
 * leaves the caller with no half-read data. Both directions use the same member names, so renaming
 * one means changing it in both and makes records already stored unreadable.
 */
#include "framework/DailyBonusesSaveData.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Time.h"

namespace Woolvane {

// The values are spaced like bit flags, but combinations do not count: 4 is known, while 0 and 3
// (1 and 2 together) are not. A new enumerator must be added here too, or FromJson rejects records
// that contain it.
bool IsKnownDailyBonusesType(int32_t value) {
    switch (static_cast<DailyBonusesType>(value)) {
        case DailyBonusesType::Money:
        case DailyBonusesType::AdditionalCancellation:
        case DailyBonusesType::FreeObjectUnlock:
        case DailyBonusesType::RandomRopeSkinUnlock: return true;
    }
    return false;
}

std::string DailyBonusesSaveData::ToJson() const {
    // ordered_json keeps members in insertion order; plain nlohmann::json would sort them by name.
    nlohmann::ordered_json bonuses = nlohmann::ordered_json::array();
    for (const BonusDescription& bonus : LastDayBonuses.Bonuses) {
        nlohmann::ordered_json item;
        item["BonusType"] = static_cast<int32_t>(bonus.BonusType);
        item["BonusValue"] = bonus.BonusValue;
        bonuses.push_back(std::move(item));
    }
    nlohmann::ordered_json lastDay;
    lastDay["Bonuses"] = std::move(bonuses);
    lastDay["LastDayRopeUnlockId"] = LastDayBonuses.LastDayRopeUnlockId;
    nlohmann::ordered_json record;
    record["PreviousBonusClaimTimestamp"] = PreviousBonusClaimTimestamp;
    record["PreviouslyClaimedDayNumber"] = PreviouslyClaimedDayNumber;
    record["LastDayBonuses"] = std::move(lastDay);
    return record.dump();
}

DailyBonusesSaveData DailyBonusesSaveData::FromJson(std::string_view text, std::string_view source) {
    using Engine::Assets;
    const nlohmann::json json = Assets::ParseJson(text, source);
    DailyBonusesSaveData data;
    data.PreviousBonusClaimTimestamp = Assets::Require<int64_t>(json, "PreviousBonusClaimTimestamp", source);
    if (!Engine::WallClock::HoldsUnixSeconds(data.PreviousBonusClaimTimestamp))
        throw Engine::AssetError(source, "field \"PreviousBonusClaimTimestamp\": a time outside the clock's range");
    data.PreviouslyClaimedDayNumber = Assets::Require<int32_t>(json, "PreviouslyClaimedDayNumber", source);
    if (data.PreviouslyClaimedDayNumber < 0 || data.PreviouslyClaimedDayNumber > MaxDayNumber)
        throw Engine::AssetError(source, "field \"PreviouslyClaimedDayNumber\": day outside 0 to 7");
    const nlohmann::json& lastDay = Assets::RequireObject(json, "LastDayBonuses", source);
    const nlohmann::json& bonuses = Assets::RequireArray(lastDay, "Bonuses", source);
    // Tested before the loop, so an overlong list is refused without reading its items.
    if (bonuses.size() > MaxLastDayBonuses)
        throw Engine::AssetError(source, "field \"Bonuses\": " + std::to_string(bonuses.size()) +
                                             " last-day bonuses, at most " + std::to_string(MaxLastDayBonuses));
    for (size_t i = 0; i < bonuses.size(); ++i) {
        // Error messages carry the position, counted from 0: a bad type in the second item is
        // reported as "Bonuses[1].BonusType".
        const std::string field = "Bonuses[" + std::to_string(i) + "]";
        const nlohmann::json& item = Assets::AsObject(bonuses[i], field, source);
        const int32_t type = Assets::Require<int32_t>(item, "BonusType", source);
        if (!IsKnownDailyBonusesType(type))
            throw Engine::AssetError(source, "field \"" + field + ".BonusType\": unknown bonus type " + std::to_string(type));
        const int32_t value = Assets::Require<int32_t>(item, "BonusValue", source);
        if (value < 0) throw Engine::AssetError(source, "field \"" + field + ".BonusValue\": negative value");
        data.LastDayBonuses.Bonuses.push_back({static_cast<DailyBonusesType>(type), value});
    }
    data.LastDayBonuses.LastDayRopeUnlockId = Assets::Require<int32_t>(lastDay, "LastDayRopeUnlockId", source);
    // -1 and 0 pass, -2 throws; the number is not compared with any list of ropes here.
    if (data.LastDayBonuses.LastDayRopeUnlockId < -1)
        throw Engine::AssetError(source, "field \"LastDayRopeUnlockId\": expected -1 or a rope number");
    return data;
}

}  // namespace Woolvane
