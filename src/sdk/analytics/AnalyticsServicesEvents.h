#pragma once
// The identity events the SDK sends to the Veltrics back end, with force:
// - SendFirebaseIdIfNeeded: once per installation ("Tarvix.Analytics.FirebaseIdSent" still 0),
//   when both the Firebase and the Veltrics back ends are bound, Firebase's app instance id as
//   "sdk_fbs_app_instance_id" (app_instance_id); the flag is set when the id was sent.
// - StartAppsFlyerIdCheck: while the SDK's object lives, AppsFlyer's id every 30 seconds of real
//   time; the first id goes to the Veltrics back end as initialised, each later change as changed.
// Bound in the SDK's container by the analytics module. Main thread only.
#include <string>

namespace Tarvix {

class AnalyticsServicesEvents {
public:
    static constexpr const char* FirebaseIdSentKey = "Tarvix.Analytics.FirebaseIdSent";
    static constexpr double AppsFlyerIdCheckSeconds = 30.0;

    void SendFirebaseIdIfNeeded();
    void StartAppsFlyerIdCheck();
    bool IsAppsFlyerIdCheckRunning() const { return _appsFlyerIdCheckStarted; }

private:
    bool _appsFlyerIdCheckStarted = false;
};

}  // namespace Tarvix
