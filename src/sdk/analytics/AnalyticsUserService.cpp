/*
 * Gathers facts about the device, the SDK's start and the application's pauses, and hands them to
 * the registered user adapters. Conversion data takes another path: a source raises it, and the
 * hub forwards it with the source's name to the conversion adapters. Both paths go through
 * ForEach, which keeps one throwing adapter from stopping the rest.
 */
#include "sdk/analytics/AnalyticsUserService.h"

#include <thread>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "sdk/core/EngineEventsDispatcher.h"
#include "sdk/core/InitObserver.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

SdkInitInfo SdkInitInfo::From(const InitObserver& observer) {
    SdkInitInfo info;
    info.timeSinceStartup = observer.CurrentTime();
    const double start = observer.Start().value_or(0.0);
    // While no end is recorded the current time stands in, giving the time spent so far; a missing
    // start counts as 0.
    info.sdkInitTime = observer.End().value_or(observer.CurrentTime()) - start;
    double userTotal = 0;
    for (const IInitObserver::Unit& module : observer.Modules()) {
        double user = 0;
        // Only user-dependent units of a listed module are summed; a unit whose module is absent
        // from Modules() does not reduce the total.
        for (const IInitObserver::Unit& unit : observer.Units())
            if (unit.module == module.module && unit.isUserDependent) user += unit.seconds;
        userTotal += user;
        info.modulesInfo[module.name] = {{"init_time", module.seconds}, {"init_time_no_user", module.seconds - user}};
    }
    info.sdkInitTimeNoUser = info.sdkInitTime - userTotal;
    return info;
}

AnalyticsUserService::~AnalyticsUserService() = default;

template <class Adapter, class Call>
void AnalyticsUserService::ForEach(const std::vector<std::shared_ptr<Adapter>>& adapters, Call&& call) {
    // The copy keeps the loop valid if an adapter registers another during its call; the new one
    // is first called with the next event.
    const auto snapshot = adapters;
    for (const auto& adapter : snapshot) {
        try {
            call(*adapter);
        } catch (...) {
            Engine::Log::CurrentException("Tarvix: user event");
        }
    }
}

void AnalyticsUserService::AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> adapter) {
    if (adapter) _users.push_back(std::move(adapter));
}

void AnalyticsUserService::AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> adapter) {
    if (adapter) _conversions.push_back(std::move(adapter));
}

// The hub does not keep the source alive, holding only a weak pointer and the subscription.
// Registering the same source twice subscribes twice, so its data would be forwarded twice.
void AnalyticsUserService::RegisterConversionSource(const std::shared_ptr<IAnalyticsConversionSource>& source) {
    if (!source) return;
    std::weak_ptr<IAnalyticsConversionSource> weak = source;
    Engine::Subscription subscription = source->OnConversionData().Subscribe([this, weak](const AnalyticsProperties& data) {
        auto alive = weak.lock();
        if (!alive) return;
        const std::string name = alive->ConversionServiceName();
        // The adapter list is read when data arrives, so a conversion adapter added after the
        // source still receives it.
        ForEach(_conversions, [&](IAnalyticsConversion& x) { x.SendConversion(data, name); });
    });
    _sources.push_back({weak, std::move(subscription)});
}

void AnalyticsUserService::SendUserInfo() {
    const AnalyticsProperties info = CollectUserInfo();
    ForEach(_users, [&](IAnalyticsUser& x) { x.SendUserInfo(info); });
}

void AnalyticsUserService::SendTarvixSdkInited(const SdkInitInfo& info) {
    ForEach(_users, [&](IAnalyticsUser& x) { x.SendTarvixSdkInited(info); });
}

void AnalyticsUserService::SendCmpClosed(const CmpInfo& info) {
    ForEach(_users, [&](IAnalyticsUser& x) { x.SendCmpClosed(info); });
}

void AnalyticsUserService::SendTryShowUpdateCmp(int formNumber) {
    ForEach(_users, [&](IAnalyticsUser& x) { x.SendTryShowUpdateCmp(formNumber); });
}

// The subscription is kept in a single member, so a second call replaces the first.
void AnalyticsUserService::FollowPause(IEngineEventsDispatcher& events) {
    _pause = events.OnPause().Subscribe([this](bool paused) { OnApplicationPause(paused); });
}

void AnalyticsUserService::OnApplicationPause(bool paused) {
    const double now = Engine::Time::RealtimeSinceStartup();
    if (paused) {
        // Keeps the first pause when several arrive in a row: paused at 100.0 and again at 110.0,
        // then resumed at 130.0, the adapters get 30.0.
        if (!_backgroundSince) _backgroundSince = now;
        return;
    }
    // A resume without an earlier pause has no duration to report and is ignored.
    if (!_backgroundSince) return;
    const double away = now - *_backgroundSince;
    // Cleared before the adapters run, so a further resume sends nothing until the next pause.
    _backgroundSince.reset();
    ForEach(_users, [&](IAnalyticsUser& x) { x.SendAppForeground(away); });
}

AnalyticsProperties AnalyticsUserService::CollectUserInfo() {
    AnalyticsProperties info = AnalyticsProperties::object();
    info["device_platform"] = Engine::Application::IsHeadless() ? "headless" : "desktop";
    // The standard library may return 0 when the count cannot be determined, so 0 here means
    // unknown.
    info["cpu_count"] = static_cast<int>(std::thread::hardware_concurrency());
    info["screen_width"] = Engine::Screen::Width();
    info["screen_height"] = Engine::Screen::Height();
    info["screen_dpi"] = Engine::Screen::Dpi();
    info["locale"] = Engine::Application::SystemLanguage();
    info["sdk_version"] = std::string(Tarvix::SDK_VERSION);
    return info;
}

}  // namespace Tarvix
