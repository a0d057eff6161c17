#pragma once
// The level adapters of the four back ends that report levels.
//
// Veltrics (VeltricsGame) and AppMetrica (AppMetricaAnalyticsGame) report every level:
// "game_start_level", "game_complete_level" (won) or "game_fail_level" (lost or left), with
// level_number and level_id first and then the level's data; a data key that is already there
// keeps the first value and is an error on the log ("<adapter> already contain key <key>").
//
// Firebase and AppsFlyer report only wins at milestone levels: "af_level_achieved<level>" with the
// data unchanged, for multiples of 5 up to 20 or exactly the levels of the module's override set;
// and, unless the SDK's legacy event system is on, only when the level is above the last notified
// completed level (so a level won again after a reinstall of progress is not counted twice).
#include <memory>
#include <string>

#include "sdk/analytics/AnalyticsEventsOverrideSettings.h"
#include "sdk/analytics/IAnalyticsAdapters.h"

namespace Tarvix {

class EveryLevelAnalyticsGame : public IAnalyticsGame {
public:
    EveryLevelAnalyticsGame(std::weak_ptr<IAnalytics> service, std::string adapterName)
        : _service(std::move(service)), _adapterName(std::move(adapterName)) {}

    void NotifyLevelStart(int level, const std::string& levelId, const AnalyticsProperties& data) override;
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                              const AnalyticsProperties& data) override;

private:
    void Send(const char* name, int level, const std::string& levelId, const AnalyticsProperties& data);
    std::weak_ptr<IAnalytics> _service;
    std::string _adapterName;
};

class VeltricsGame final : public EveryLevelAnalyticsGame {
public:
    explicit VeltricsGame(std::weak_ptr<IAnalytics> service) : EveryLevelAnalyticsGame(std::move(service), "VeltricsGame") {}
};

class AppMetricaAnalyticsGame final : public EveryLevelAnalyticsGame {
public:
    explicit AppMetricaAnalyticsGame(std::weak_ptr<IAnalytics> service)
        : EveryLevelAnalyticsGame(std::move(service), "AppMetricaAnalyticsGame") {}
};

class MilestoneLevelAnalyticsGame : public IAnalyticsGame {
public:
    static constexpr int LevelMaximum = 20;

    MilestoneLevelAnalyticsGame(std::weak_ptr<IAnalytics> service, AnalyticsEventsOverride overrides,
                                bool useLegacyEventSystem)
        : _service(std::move(service)), _overrides(std::move(overrides)), _useLegacyEventSystem(useLegacyEventSystem) {}

    void NotifyLevelStart(int, const std::string&, const AnalyticsProperties&) override {}
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                              const AnalyticsProperties& data) override;

private:
    std::weak_ptr<IAnalytics> _service;
    AnalyticsEventsOverride _overrides;
    bool _useLegacyEventSystem;
};

class FirebaseAnalyticsGame final : public MilestoneLevelAnalyticsGame {
public:
    using MilestoneLevelAnalyticsGame::MilestoneLevelAnalyticsGame;
};

class AppsFlyerAnalyticsGame final : public MilestoneLevelAnalyticsGame {
public:
    using MilestoneLevelAnalyticsGame::MilestoneLevelAnalyticsGame;
};

}  // namespace Tarvix
