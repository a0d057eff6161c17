/*
 * Writes the SDK's calls to the "gameanalytics" sink and does nothing more: no state is kept, no
 * callback runs and no order of calls is enforced.
 */
#include "platform/gameanalytics/GameAnalyticsSdk.h"

#include "engine/CallSink.h"

namespace Platform::GameAnalytics {
namespace {

Engine::CallSink& Sink() {
    static Engine::CallSink sink("gameanalytics");
    return sink;
}

}  // namespace

void GameAnalyticsSdk::SetEnabledInfoLog(bool enabled) { Sink().Record("setEnabledInfoLog", {{"enabled", enabled}}); }

void GameAnalyticsSdk::Initialize(const std::string& gameKey, const std::string& secretKey) {
    // The keys are reduced to two booleans here, before anything reaches the sink.
    Sink().Record("initialize", {{"game_key_set", !gameKey.empty()}, {"secret_key_set", !secretKey.empty()}});
}

void GameAnalyticsSdk::SubscribeMaxImpressions() { Sink().Record("subscribeMaxImpressions"); }

}  // namespace Platform::GameAnalytics
