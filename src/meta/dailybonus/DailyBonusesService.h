#pragma once
// The daily bonus: a cycle of seven days, claimed at most one a day (a day turns at 06:00 local
// time, see DailyBonusDays). Days 1 to 6 each give their configured bonus; day 7 gives the three
// bonuses drawn from the last day's pools when the cycle began. Missing a day, or the day after
// day 7, starts a new cycle.
//
// A bonus grants coins (Saves::HardCurrency), undo moves (Saves::RollbacksCount) or one free
// extra-manikin use (when the extra-manikin service is registered) or a rope skin: a rope bonus
// of the last day unlocks and selects the rope drawn from the store's rope page when the cycle
// began (a still-locked one while there is any), reported as a free unlock; on a usual day, or
// without a rope page, it unlocks nothing. Each bonus applied sends the Veltrics daily-bonus
// event, each claim the AppMetrica one with the day.
//
// The record (DailyBonusesSaveData) lives in the preference "DailyBonuses" and is rewritten
// whole after every change. The first start counts as claimed today, so day 1 opens at 06:00 of
// the next date; a record that does not read is logged and treated as a first start.
//
// Loaded by the application object: Load reads or creates the record and registers the
// service under its own type and under IDailyBonusesService; UnLoad unregisters both.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "framework/DailyBonusesSaveData.h"
#include "framework/ILoadableAppService.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/services/IDailyBonusesService.h"
#include "meta/dailybonus/DailyBonusesConfig.h"

namespace Woolvane {

class DailyBonusesService : public Engine::Component,
                            public IDailyBonusesService,
                            public ILoadableAppService,
                            public IUnLoadableAppService {
public:
    // Set when the component is built, before Load.
    void SetConfig(DailyBonusesConfig config) { _config = std::move(config); }

    const std::vector<UsualDayDescription>& DaysDescription() const override { return _config.DaysDescription; }
    const struct LastDayBonuses& LastDayBonuses() const override { return _dailyBonusesData.LastDayBonuses; }
    const DailyBonusSpritesConfig& SpritesConfig() const { return _config.Sprites; }
    // The store's rope page (none when the store was not handed over).
    const StorePageSettings* RopesData() const { return _config.RopesStoreData.get(); }
    bool IsCurrentDayBonusClaimed() const override;
    int32_t CurrentActiveBonusDay() const override;
    void Validate() override;
    void ClaimReward() override;
    void Cheat() override {}

    void Load() override;
    void UnLoad() override;

    const DailyBonusesSaveData& Data() const { return _dailyBonusesData; }
    void DumpFields(nlohmann::json& fields) const override;

private:
    // A new cycle: nothing claimed, the last day's bonuses drawn again.
    void StartNewCycle();
    // The rope a rope bonus of the last day unlocks, drawn for the new cycle.
    void InitBonuses();
    void ApplyBonus(int32_t dayNumber, const BonusDescription& bonus, int32_t ropeId) const;
    void Save() const;

    DailyBonusesConfig _config;
    DailyBonusesSaveData _dailyBonusesData;
};

}  // namespace Woolvane
