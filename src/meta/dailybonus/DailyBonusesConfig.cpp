/*
 * Reads the daily bonuses from JSON and draws the last day's gifts. Parsing is all or nothing: the
 * first bad field throws out of FromJson, and Load turns that into a warning and an empty config,
 * so its callers do not get half a cycle. A usual day has one fixed bonus, while the last day
 * keeps three pools that are drawn from on request.
 */
#include "meta/dailybonus/DailyBonusesConfig.h"

#include <exception>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Random.h"
#include "meta/dailybonus/DailyBonusesLog.h"

namespace Woolvane {
namespace {

using Engine::Assets;

BonusDescription ReadBonus(const nlohmann::json& value, const std::string& field, std::string_view file) {
    const nlohmann::json& item = Assets::AsObject(value, field, file);
    const int32_t type = Assets::Require<int32_t>(item, "BonusType", file);
    // Checked before the cast, so an unknown number does not become an enum value. The field
    // carries the full path, such as DaysDescription[2].Bonus.BonusType.
    if (!IsKnownDailyBonusesType(type))
        throw Engine::AssetError(file, "field \"" + field + ".BonusType\": unknown bonus type " + std::to_string(type));
    return {static_cast<DailyBonusesType>(type), Assets::Require<int32_t>(item, "BonusValue", file)};
}

// An empty array is accepted here; the warning comes only when the pool is drawn from.
std::vector<BonusDescription> ReadPool(const nlohmann::json& lastDay, std::string_view name, std::string_view file) {
    std::vector<BonusDescription> pool;
    const nlohmann::json& items = Assets::RequireArray(lastDay, name, file);
    for (size_t i = 0; i < items.size(); ++i)
        pool.push_back(ReadBonus(items[i], std::string(name) + "[" + std::to_string(i) + "]", file));
    return pool;
}

}  // namespace

// Gives up to three bonuses in pool order. A skipped pool moves the later ones forward, so a place
// in the result does not tell the pool. Each call draws anew, so a caller that shows and then
// grants the bonuses must keep one result.
LastDayBonuses LastDayDescription::GetRandomBonuses() const {
    LastDayBonuses result;
    const std::pair<const char*, const std::vector<BonusDescription>*> pools[] = {
        {"first", &FirstBonusPool}, {"second", &SecondBonusPool}, {"third", &ThirdBonusPool}};
    for (const auto& [name, pool] : pools) {
        if (pool->empty()) {
            DailyBonusesLog::Warning(std::string("the last day's ") + name + " pool is empty; it gives no bonus");
            continue;
        }
        result.Bonuses.push_back((*pool)[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool->size())))]);
    }
    return result;
}

DailyBonusesConfig DailyBonusesConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    DailyBonusesConfig config;
    const nlohmann::json& days = Assets::RequireArray(json, "DaysDescription", file);
    for (size_t i = 0; i < days.size(); ++i) {
        const std::string field = "DaysDescription[" + std::to_string(i) + "]";
        const nlohmann::json& day = Assets::AsObject(days[i], field, file);
        UsualDayDescription usual;
        // A day without a number is day 1 whatever its place; the array's order is kept and not
        // compared with the numbers.
        usual.DayNumber = Assets::Optional<int32_t>(day, "DayNumber", 1, file);
        usual.Bonus = ReadBonus(Assets::RequireObject(day, "Bonus", file), field + ".Bonus", file);
        config.DaysDescription.push_back(usual);
    }
    const nlohmann::json& lastDay = Assets::RequireObject(json, "LastDayDescription", file);
    config.LastDayDescription.DayNumber = Assets::Optional<int32_t>(lastDay, "DayNumber", 1, file);
    config.LastDayDescription.FirstBonusPool = ReadPool(lastDay, "FirstBonusPool", file);
    config.LastDayDescription.SecondBonusPool = ReadPool(lastDay, "SecondBonusPool", file);
    config.LastDayDescription.ThirdBonusPool = ReadPool(lastDay, "ThirdBonusPool", file);
    return config;
}

DailyBonusesConfig DailyBonusesConfig::Load() {
    try {
        return FromJson(Assets::LoadJson(ConfigAsset), ConfigAsset);
    } catch (const std::exception& e) {
        DailyBonusesLog::Warning(std::string(e.what()) + "; no daily bonuses are configured");
        return {};
    }
}

}  // namespace Woolvane
