#pragma once
// What the analytics hubs hand their calls to: the adapters each back end registers once it has
// started. An adapter decides which event (if any) its back end gets for a call; the hubs only
// fan out. Every operation has an empty default, so an adapter overrides what it reports.
#include <string>

#include "sdk/advertising/AdTypes.h"
#include "sdk/analytics/IAnalytics.h"

namespace Tarvix {

class CmpInfo;
struct SdkInitInfo;

// Level events of ordinary levels.
class IAnalyticsGame {
public:
    virtual ~IAnalyticsGame() = default;
    virtual void NotifyLevelStart(int level, const std::string& levelId, const AnalyticsProperties& data) = 0;
    virtual void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                      const AnalyticsProperties& data) = 0;
};

// Advertisement actions of one ad type (mediated or cross-promotion).
class IAnalyticsMediationAds {
public:
    virtual ~IAnalyticsMediationAds() = default;
    virtual void AdRequested(const IMediationAdActionParams&) {}
    virtual void AdLoaded(const IMediationAdActionParams&) {}
    virtual void AdLoadFailed(const IMediationAdActionParams&) {}
    virtual void AdNeeded(const IMediationAdActionParams&, bool /*adInCache*/) {}
    virtual void AdTryShow(const IMediationAdActionParams&) {}
    virtual void AdShow(const IMediationAdActionParams&) {}
    virtual void AdShowFailed(const IMediationAdActionParams&) {}
    virtual void AdFullyWatched(const IMediationAdActionParams&) {}
    virtual void AdClosed(const IMediationAdActionParams&) {}
    virtual void AdClicked(const IMediationAdActionParams&) {}
    virtual void AdImpressionReceived(const IMediationAdActionParams&) {}
};

// The start of a mediation SDK.
class IAnalyticsAdMediations {
public:
    virtual ~IAnalyticsAdMediations() = default;
    virtual void MediationInitialized(const std::string& mediationName, const std::string& version) = 0;
    virtual void MediationSucceeded(const std::string& mediationName, double timeSec) = 0;
    virtual void MediationFailed(const std::string& mediationName, const std::string& errorCode,
                                 const std::string& errorMessage) = 0;
};

// User and SDK facts.
class IAnalyticsUser {
public:
    virtual ~IAnalyticsUser() = default;
    virtual void SendUserInfo(const AnalyticsProperties& info) = 0;
    virtual void SendTarvixSdkInited(const SdkInitInfo& info) = 0;
    virtual void SendCmpClosed(const CmpInfo& info) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
    virtual void SendAppForeground(double secondsInBackground) = 0;
};

// Conversion data of a registered source, with the source's service name.
class IAnalyticsConversion {
public:
    virtual ~IAnalyticsConversion() = default;
    virtual void SendConversion(const AnalyticsProperties& data, const std::string& serviceName) = 0;
};

}  // namespace Tarvix
