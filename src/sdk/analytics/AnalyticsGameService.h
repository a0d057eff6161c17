#pragma once
// The hub of level events: each call goes to every registered level adapter, in the order of
// registration. After a completion that was won the level is stored as the last notified
// completed level ("CurrentNotifiedLevelCompleteKey"), which the milestone adapters read before
// it changes. Bound in the SDK's container by the analytics module. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/IAnalyticsAdapters.h"

namespace Tarvix {

class AnalyticsGameService {
public:
    static constexpr const char* CurrentNotifiedLevelCompleteKey = "CurrentNotifiedLevelCompleteKey";

    void AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> adapter);
    void NotifyLevelStart(int level, const std::string& levelId, const AnalyticsProperties& data);
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed, const AnalyticsProperties& data);

    // The stored last notified completed level (0 before any).
    static int LastNotifiedCompletedLevel();
    size_t AdapterCount() const { return _adapters.size(); }

private:
    std::vector<std::shared_ptr<IAnalyticsGame>> _adapters;
};

}  // namespace Tarvix
