/*
 * Turns game moments into AppMetrica events. The event methods build a small ordered JSON object
 * and pass it to Send, which logs and reports it through LogEvent and then flushes the buffer.
 * LogEvent can also be called directly, but then the flush is left to the caller.
 */
#include "sdk/events/AppMetricaCustomEvents.h"

#include "engine/Log.h"
#include "framework/Saves.h"
#include "platform/appmetrica/AppMetricaSdk.h"

namespace Woolvane {

using Platform::AppMetrica::AppMetricaSdk;

AppMetricaCustomEvents& AppMetricaCustomEvents::Instance() {
    static AppMetricaCustomEvents instance;
    return instance;
}

namespace {

// A text that is not valid UTF-8 (a name typed on the device, a damaged stored value) is sent with
// replacement characters rather than failing the flow that reports it.
std::string JsonText(const nlohmann::ordered_json& value) {
    // An indent of -1 gives a single line, and the false keeps non-ASCII characters as they are
    // instead of escaping them.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

void AppMetricaCustomEvents::LogEvent(const std::string& id, const nlohmann::ordered_json& data) {
    // Null, an array or a plain value counts as no parameters, just like an empty object: only the
    // id is reported.
    if (!data.is_object() || data.empty()) {
        Engine::Log::Info("LogEvent: " + id);
        AppMetricaSdk::ReportEvent(id);
        return;
    }
    // Strings are logged without quotes and other values as JSON text, while the report below
    // keeps the quotes.
    for (const auto& [key, value] : data.items())
        Engine::Log::Info("LogEvent: " + id + " key: " + key + " value: " +
                          (value.is_string() ? value.get<std::string>() : JsonText(value)));
    AppMetricaSdk::ReportEvent(id, JsonText(data));
}

void AppMetricaCustomEvents::SendEventsBuffer() { AppMetricaSdk::SendEventsBuffer(); }

void AppMetricaCustomEvents::Send(const std::string& id, const nlohmann::ordered_json& data) {
    LogEvent(id, data);
    SendEventsBuffer();
}

// With 4 levels completed, the current level is 5.
int AppMetricaCustomEvents::GetCurrentLevelNumber() { return Saves::LevelComplete().Value() + 1; }

std::string AppMetricaCustomEvents::GetStoreStrByType(int storeType) {
    switch (storeType) {
        case 0: return "object";
        case 1: return "rope";
        // An unknown type does not stop the event; it goes out with an empty value.
        default: return "";
    }
}

void AppMetricaCustomEvents::LevelRestart(int levelNumber, const std::string& result) {
    // The nested braces become a JSON object because each inner pair starts with a string.
    // LevelRestart(3, "win") reports {"level_number":3,"result":"win"}, in this key order.
    Send("level_restart", {{"level_number", levelNumber}, {"result", result}});
}
void AppMetricaCustomEvents::HintsWin(int levelNumber, int hintsNumber) {
    Send("hints_win", {{"level_number", levelNumber}, {"hints_number", hintsNumber}});
}
void AppMetricaCustomEvents::HintsFail(int levelNumber, int hintsNumber) {
    Send("hints_fail", {{"level_number", levelNumber}, {"hints_number", hintsNumber}});
}
void AppMetricaCustomEvents::StoreSkinChange(int storeType) {
    Send("shop", {{"skin_change", GetStoreStrByType(storeType)}});
}
// Buying and changing a skin share the event id "shop"; only the parameter's key tells them apart.
void AppMetricaCustomEvents::StoreSkinBuy(int storeType) { Send("shop", {{"skin_buy", GetStoreStrByType(storeType)}}); }
void AppMetricaCustomEvents::AdsCompletedInterstitial(const std::string& place) {
    Send("complete_show_interstitial", {{"place", place}});
}
void AppMetricaCustomEvents::AdsCompletedRewarded(const std::string& place) {
    Send("complete_show_rewarded", {{"place", place}});
}
void AppMetricaCustomEvents::ChallengeLevelStart(int levelNumber) {
    Send("challenge_start_level", {{"level_number", levelNumber}});
}
void AppMetricaCustomEvents::ChallengeLevelComplete(int levelNumber) {
    Send("challenge_complete_level", {{"level_number", levelNumber}});
}
void AppMetricaCustomEvents::ChallengeLevelFail(int levelNumber) {
    Send("challenge_fail_level", {{"level_number", levelNumber}});
}
void AppMetricaCustomEvents::DailyBonusClaimed(int dayNumber) { Send("claim_daily_bonus", {{"day_id", dayNumber}}); }
void AppMetricaCustomEvents::ChestCollected(int chestNumber) { Send("prize_panel", {{"prize_box_open", chestNumber}}); }
void AppMetricaCustomEvents::MetaEnterKnitMode() { Send("meta_enter", {{"level_number", GetCurrentLevelNumber()}}); }
void AppMetricaCustomEvents::MetaStartKnit() { Send("press_knit_button", {{"level_number", GetCurrentLevelNumber()}}); }
void AppMetricaCustomEvents::MetaSuitCompleted(int suitIndex) { Send("complete_thing", {{"type_id", suitIndex + 1}}); }
void AppMetricaCustomEvents::MetaTutorialShow() { Send("tutor_shown", {{"shown", 1}}); }

}  // namespace Woolvane
