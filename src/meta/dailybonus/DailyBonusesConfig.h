#pragma once
// The daily bonus's configuration: the six usual days, each with one bonus, and the last day's
// three pools, from each of which one bonus is drawn at the start of a cycle. Read from
//   assets config/DailyBonusesConfig.json
//     {"DaysDescription": [{"DayNumber": 1, "Bonus": {"BonusType": 1, "BonusValue": 50}}, ...],
//      "LastDayDescription": {"DayNumber": 7, "FirstBonusPool": [{"BonusType": 1, "BonusValue": 300}, ...],
//                             "SecondBonusPool": [...], "ThirdBonusPool": [...]}}
// with BonusType the number of DailyBonusesType. A broken asset is logged and gives the empty
// configuration (no usual days, empty pools), so claims grant nothing but never fail.
// RopesStoreData is the store's rope page that a rope bonus draws from; the composition root
// hands it over (none: rope bonuses unlock nothing).
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/DailyBonusesSaveData.h"
#include "meta/dailybonus/DailyBonusSpritesConfig.h"
#include "ui/store/StorePageSettings.h"

namespace Woolvane {

struct LastDayDescription : DayDescription {
    std::vector<BonusDescription> FirstBonusPool;
    std::vector<BonusDescription> SecondBonusPool;
    std::vector<BonusDescription> ThirdBonusPool;

    // One bonus drawn uniformly from each pool with the engine's random generator, in the order
    // first, second, third; no rope yet (-1). An empty pool gives no bonus and is logged.
    LastDayBonuses GetRandomBonuses() const;
};

struct DailyBonusesConfig {
    static constexpr std::string_view ConfigAsset = "config/DailyBonusesConfig.json";

    std::vector<UsualDayDescription> DaysDescription;  // days 1 to 6 in order
    struct LastDayDescription LastDayDescription;
    DailyBonusSpritesConfig Sprites = DailyBonusSpritesConfig::Default();
    std::shared_ptr<const StorePageSettings> RopesStoreData;

    // Throws Engine::AssetError naming file for a field that is missing or of the wrong type.
    static DailyBonusesConfig FromJson(const nlohmann::json& json, std::string_view file);
    // The shipped configuration, or the empty one (logged) when it does not read.
    static DailyBonusesConfig Load();
};

}  // namespace Woolvane
