#pragma once
// Stand-in for the GameAnalytics SDK: its info-log switch, its start with the game and secret
// keys (never recorded, only whether they were given) and the impression-revenue tracking of the
// AppLovin mediation, recorded in <data-dir>/sinks/gameanalytics.jsonl. Not scriptable.
#include <string>

namespace Platform::GameAnalytics {

class GameAnalyticsSdk {
public:
    static void SetEnabledInfoLog(bool enabled);
    static void Initialize(const std::string& gameKey, const std::string& secretKey);
    static void SubscribeMaxImpressions();
};

}  // namespace Platform::GameAnalytics
