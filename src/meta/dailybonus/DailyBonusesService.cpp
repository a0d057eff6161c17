/*
 * Keeps the daily-bonus record, decides which day is open and pays out claims. Load brings the
 * record into memory, and Validate replaces it when the cycle has lapsed or ended. ClaimReward
 * pays the next day and stores the updated record in one preference transaction. The configuration
 * has to be set before Load, because a new cycle draws its last-day bonuses from it immediately.
 * Callers should run Validate before they read the current day or claim.
 */
#include "meta/dailybonus/DailyBonusesService.h"

#include <algorithm>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppMetricaCustomEvents.h"
#include "gameplay/extramanikin/ExtraManikinService.h"
#include "meta/dailybonus/DailyBonusDays.h"
#include "meta/dailybonus/DailyBonusesLog.h"
#include "sdk/events/AnalyticsEnums.h"
#include "sdk/events/VeltricsEvents.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {

// Empty text and text that fails to parse take the same path, so the service ends up with a usable
// record either way.
void DailyBonusesService::Load() {
    const std::string& text = Saves::DailyBonuses().Value();
    bool firstStart = text.empty();
    if (!firstStart) {
        try {
            _dailyBonusesData = DailyBonusesSaveData::FromJson(text, Saves::DailyBonusesKey);
        } catch (const std::exception& e) {
            DailyBonusesLog::Warning(std::string(e.what()) + "; the daily bonus starts over as on a first start");
            firstStart = true;
        }
    }
    if (firstStart) {
        // Must precede the timestamp, since it resets the whole record. The result is day 0
        // claimed today: the active day is 0 now and 1 after the next turn.
        StartNewCycle();
        // A new player counts as having claimed today: day 1 opens on the next date.
        _dailyBonusesData.PreviousBonusClaimTimestamp = DailyBonusDays::ClaimTimestamp(Engine::WallClock::Now());
        Save();
    }
    // Registration waits until the record is ready, so whoever resolves the service finds it
    // filled.
    ServiceLocator::Register<DailyBonusesService>(this);
    ServiceLocator::Register<IDailyBonusesService>(this);
}

void DailyBonusesService::UnLoad() {
    ServiceLocator::UnRegister<IDailyBonusesService>(this);
    ServiceLocator::UnRegister<DailyBonusesService>(this);
}

bool DailyBonusesService::IsCurrentDayBonusClaimed() const {
    return DailyBonusDays::IsClaimedToday(_dailyBonusesData.PreviousBonusClaimTimestamp, Engine::WallClock::Now());
}

// With day 3 claimed yesterday this gives 4, and it still gives 4 after day 4 is claimed. On the
// day after day 7 it would give 8 until Validate has started the new cycle.
int32_t DailyBonusesService::CurrentActiveBonusDay() const {
    return _dailyBonusesData.PreviouslyClaimedDayNumber + (IsCurrentDayBonusClaimed() ? 0 : 1);
}

// If day 3 was claimed on Monday and nothing on Tuesday, Wednesday starts over. Unlike a first
// start, the new record carries no claim time, so day 1 can be claimed at once.
void DailyBonusesService::Validate() {
    if (DailyBonusDays::IsNewCycleDue(_dailyBonusesData.PreviousBonusClaimTimestamp,
                                      _dailyBonusesData.PreviouslyClaimedDayNumber,
                                      static_cast<int32_t>(_config.DaysDescription.size()), Engine::WallClock::Now())) {
        StartNewCycle();
    }
}

// Pays the day after the last claimed one. It expects Validate to have run and today's bonus to be
// still open; the check below concerns the end of the cycle alone.
void DailyBonusesService::ClaimReward() {
    if (_dailyBonusesData.PreviouslyClaimedDayNumber >= DailyBonusesSaveData::MaxDayNumber) {
        // Day 7 ends the cycle; the next one begins with Validate on the following day.
        DailyBonusesLog::Warning("day 7 is already claimed in this cycle; nothing is granted");
        return;
    }
    const int32_t dayNumber = _dailyBonusesData.PreviouslyClaimedDayNumber + 1;
    // The day's bonuses and the record that the day is claimed reach the disk together: a claim
    // stopped half-way pays nothing and can be made again, a finished one cannot.
    PrefsTransaction transaction;
    // The new state is prepared in a copy and assigned after the payout, so an exception on the
    // way leaves the record in memory unclaimed too.
    DailyBonusesSaveData claimed = _dailyBonusesData;
    if (dayNumber >= DailyBonusesSaveData::MaxDayNumber) {
        // The word struct is needed: inside this class the plain name LastDayBonuses finds the
        // method, not the type.
        const struct LastDayBonuses& lastDay = _dailyBonusesData.LastDayBonuses;
        for (const BonusDescription& bonus : lastDay.Bonuses)
            ApplyBonus(dayNumber, bonus,
                       bonus.BonusType == DailyBonusesType::RandomRopeSkinUnlock ? lastDay.LastDayRopeUnlockId : -1);
    } else {
        // Looks the day up by its number, not its position. If no entry matches, nothing is
        // granted but the day still counts as claimed.
        for (const UsualDayDescription& day : _config.DaysDescription) {
            if (day.DayNumber != dayNumber) continue;
            ApplyBonus(dayNumber, day.Bonus, -1);
            break;
        }
    }
    ServiceLocator::Resolve<IAppMetricaCustomEvents>()->DailyBonusClaimed(dayNumber);
    claimed.PreviousBonusClaimTimestamp = DailyBonusDays::ClaimTimestamp(Engine::WallClock::Now());
    claimed.PreviouslyClaimedDayNumber = dayNumber;
    _dailyBonusesData = claimed;
    // Has to come before Commit, so that the record belongs to the same transaction as the
    // bonuses.
    Save();
    transaction.Commit();
    DailyBonusesLog::Info("day " + std::to_string(dayNumber) + " claimed");
}

// Changes the saved balances and unlocks, not the record, hence const. A ropeId of -1 means there
// is no rope to unlock.
void DailyBonusesService::ApplyBonus(int32_t dayNumber, const BonusDescription& bonus, int32_t ropeId) const {
    switch (bonus.BonusType) {
        case DailyBonusesType::Money: Saves::HardCurrency().Add(bonus.BonusValue); break;
        case DailyBonusesType::AdditionalCancellation: Saves::RollbacksCount().Add(bonus.BonusValue); break;
        // Grants one use whatever BonusValue says, and none if the service is not registered.
        case DailyBonusesType::FreeObjectUnlock:
            if (ServiceLocator::IsRegistered<ExtraManikinService>())
                ServiceLocator::Resolve<ExtraManikinService>()->AcquireFreeUse();
            break;
        case DailyBonusesType::RandomRopeSkinUnlock:
            // The order of the tests matters: the page is dereferenced after the null check, and
            // the free unlock is reported only if the unlock succeeded.
            if (ropeId >= 0 && _config.RopesStoreData &&
                StoreUtility::TryUnlockAndSelectRope(*_config.RopesStoreData, ropeId, true))
                VeltricsEvents::NotifyUnlockRopeForFree(AnalyticsObjectsUnlockSources::DailyBonus, ropeId, false);
            break;
    }
    // Sent per bonus, even when nothing could be granted, so a day 7 with three bonuses sends
    // three.
    VeltricsEvents::NotifyDailyBonusClaim(dayNumber, bonus.BonusType, bonus.BonusValue);
}

// The steps build on each other: clear the record, draw the bonuses, choose a rope if one was
// drawn, then save.
void DailyBonusesService::StartNewCycle() {
    _dailyBonusesData = {};
    _dailyBonusesData.LastDayBonuses = _config.LastDayDescription.GetRandomBonuses();
    InitBonuses();
    Save();
}

void DailyBonusesService::InitBonuses() {
    const std::vector<BonusDescription>& bonuses = _dailyBonusesData.LastDayBonuses.Bonuses;
    const bool hasRope = std::any_of(bonuses.begin(), bonuses.end(), [](const BonusDescription& bonus) {
        return bonus.BonusType == DailyBonusesType::RandomRopeSkinUnlock;
    });
    // Leaving early keeps the rope id at -1, which ApplyBonus treats as nothing to unlock.
    if (!hasRope) return;
    if (!_config.RopesStoreData || _config.RopesStoreData->GetAllItems().empty()) {
        DailyBonusesLog::Warning("no rope page to draw the last day's rope from; that bonus unlocks nothing");
        return;
    }
    // Chosen once and saved with the record, so a restart in mid-cycle keeps the same rope. There
    // is one id per cycle, shared by any rope bonuses among the three.
    _dailyBonusesData.LastDayBonuses.LastDayRopeUnlockId = StoreUtility::GetRandomRopeSkinId(*_config.RopesStoreData);
}

void DailyBonusesService::Save() const { Saves::DailyBonuses().SetValue(_dailyBonusesData.ToJson()); }

void DailyBonusesService::DumpFields(nlohmann::json& fields) const {
    fields["PreviousBonusClaimTimestamp"] = _dailyBonusesData.PreviousBonusClaimTimestamp;
    fields["PreviouslyClaimedDayNumber"] = _dailyBonusesData.PreviouslyClaimedDayNumber;
    // Goes through the saved form, so the dump shows these bonuses just as the preference stores
    // them.
    fields["LastDayBonuses"] = nlohmann::json::parse(_dailyBonusesData.ToJson())["LastDayBonuses"];
    fields["IsCurrentDayBonusClaimed"] = IsCurrentDayBonusClaimed();
    fields["CurrentActiveBonusDay"] = CurrentActiveBonusDay();
}

}  // namespace Woolvane
