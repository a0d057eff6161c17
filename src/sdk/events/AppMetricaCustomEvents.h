#pragma once
// The game's custom AppMetrica events (IAppMetricaCustomEvents), sent straight to AppMetrica
// whether or not the SDK's AppMetrica back end is on. Events and their parameters:
//   "level_restart" (level_number, result), "hints_win" / "hints_fail" (level_number,
//   hints_number), "shop" (skin_change or skin_buy: the store page), "complete_show_interstitial"
//   and "complete_show_rewarded" (place), "challenge_start_level", "challenge_complete_level",
//   "challenge_fail_level" (level_number), "claim_daily_bonus" (day_id), "prize_panel"
//   (prize_box_open), "meta_enter" and "press_knit_button" (level_number: the current level),
//   "complete_thing" (type_id = suit index + 1), "tutor_shown" (shown = 1).
// Store pages are sent as "object" (0), "rope" (1) or "" (anything else); the current level is
// the completed levels + 1.
//
// Each event writes one log line per parameter ("LogEvent: <event> key: <k> value: <v>"; an event
// without parameters the single line "LogEvent: <event>"), is reported with its parameters as
// JSON text and is followed by exactly one flush of AppMetrica's buffer. Process-wide; the
// composition root registers Instance(). Main thread only.
#include <string>

#include <nlohmann/json.hpp>

#include "framework/services/IAppMetricaCustomEvents.h"

namespace Woolvane {

class AppMetricaCustomEvents final : public IAppMetricaCustomEvents {
public:
    static AppMetricaCustomEvents& Instance();

    void LevelRestart(int levelNumber, const std::string& result) override;
    void HintsWin(int levelNumber, int hintsNumber) override;
    void HintsFail(int levelNumber, int hintsNumber) override;
    void StoreSkinChange(int storeType) override;
    void StoreSkinBuy(int storeType) override;
    void AdsCompletedInterstitial(const std::string& place) override;
    void AdsCompletedRewarded(const std::string& place) override;
    void ChallengeLevelStart(int levelNumber) override;
    void ChallengeLevelComplete(int levelNumber) override;
    void ChallengeLevelFail(int levelNumber) override;
    void DailyBonusClaimed(int dayNumber) override;
    void ChestCollected(int chestNumber) override;
    void MetaEnterKnitMode() override;
    void MetaStartKnit() override;
    void MetaSuitCompleted(int suitIndex) override;
    void MetaTutorialShow() override;

    static void LogEvent(const std::string& id, const nlohmann::ordered_json& data);
    static void SendEventsBuffer();
    static int GetCurrentLevelNumber();
    static std::string GetStoreStrByType(int storeType);

private:
    static void Send(const std::string& id, const nlohmann::ordered_json& data);
};

}  // namespace Woolvane
