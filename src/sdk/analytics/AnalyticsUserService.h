#pragma once
// The hub of user and SDK events: the user's facts ("application_start"), the SDK's start times
// ("tx_sdk_init"), consent results, the return to the foreground ("app_fg" with the seconds spent
// in background) and the conversion data of registered sources ("conversion_info"). Each call
// goes to every registered user or conversion adapter. A conversion source (AppsFlyer's
// listener) raises its data; the hub passes it on with the source's service name. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "sdk/analytics/IAnalyticsAdapters.h"
#include "sdk/analytics/IAnalyticsUserService.h"
#include "sdk/core/ISdkStartReport.h"

namespace Tarvix {

class IEngineEventsDispatcher;
class IInitObserver;
class InitObserver;

// How long the SDK's start took, in seconds: the whole start, and without the time the player
// spent in the privacy window and the consent form; per module the same two.
struct SdkInitInfo {
    double timeSinceStartup = 0;
    double sdkInitTime = 0;
    double sdkInitTimeNoUser = 0;
    AnalyticsProperties modulesInfo = AnalyticsProperties::object();

    static SdkInitInfo From(const InitObserver& observer);
};

class IAnalyticsConversionSource {
public:
    virtual ~IAnalyticsConversionSource() = default;
    virtual std::string ConversionServiceName() const = 0;
    virtual Engine::Event<const AnalyticsProperties&>& OnConversionData() = 0;
};

class AnalyticsUserService : public IAnalyticsUserService, public ISdkStartReport {
public:
    ~AnalyticsUserService() override;

    void AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> adapter);
    void AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> adapter);
    void RegisterConversionSource(const std::shared_ptr<IAnalyticsConversionSource>& source);

    void SendUserInfo();
    void SendTarvixSdkInited(const SdkInitInfo& info);
    void ReportSdkStarted(const InitObserver& observer) override { SendTarvixSdkInited(SdkInitInfo::From(observer)); }
    void SendCmpClosed(const CmpInfo& info) override;
    void SendTryShowUpdateCmp(int formNumber) override;

    // The application went to the background (true) or came back (false), as the engine's pause
    // says; coming back reports the seconds of real time spent away.
    void OnApplicationPause(bool paused);
    // OnApplicationPause on every pause of the engine's events, while this service lives.
    void FollowPause(IEngineEventsDispatcher& events);

    // The facts "application_start" carries.
    static AnalyticsProperties CollectUserInfo();

private:
    template <class Adapter, class Call>
    static void ForEach(const std::vector<std::shared_ptr<Adapter>>& adapters, Call&& call);

    struct Source {
        std::weak_ptr<IAnalyticsConversionSource> source;
        Engine::Subscription subscription;
    };
    std::vector<std::shared_ptr<IAnalyticsUser>> _users;
    std::vector<std::shared_ptr<IAnalyticsConversion>> _conversions;
    std::vector<Source> _sources;
    std::optional<double> _backgroundSince;
    Engine::Subscription _pause;
};

}  // namespace Tarvix
