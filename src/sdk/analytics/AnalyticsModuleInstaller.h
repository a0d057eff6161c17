#pragma once
// The analytics module. Installing it binds in the SDK's container the four hubs (the user hub
// also as IAnalyticsUserService, the mediated-ads hub also as IAnalyticsMediationAdsService), the
// analytics manager with its settings, and AnalyticsServicesEvents; the back ends' installers,
// which come after it in the same pass, add their services to the manager's settings.
//
// Initialising it reads the tracking permission (off when no tracking-permission service is
// bound), puts the object "AnalyticsManager" under the SDK's object, sends the user hub the
// application's pauses, starts the manager and waits until every back end has reported, at most
// ReportTimeoutSeconds of real time: a back end still silent then is named on the log, and the
// SDK goes on without it (should it report later, it starts then). After
// every module (PostInitialize) it sends the user's facts and, once per installation,
// Firebase's app instance id.
#include "sdk/core/AbstractModuleInstaller.h"

namespace Tarvix {

class AnalyticsModuleInstaller final : public AbstractModuleInstaller {
public:
    AnalyticsModuleInstaller();
    ~AnalyticsModuleInstaller() override;

    static constexpr double ReportTimeoutSeconds = 5.0;

    ModuleType Module() const override { return ModuleType::Analytics; }
    Engine::Routine Initialize() override;
    void PostInitialize() override;

protected:
    void InstallModule() override;
};

}  // namespace Tarvix
