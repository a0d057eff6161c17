/*
 * Runs one connectivity check at a time as a routine that starts a tagged child routine for each
 * address and waits for the first success, for all answers or for the time limit. The probes and
 * the check share _isConnected and _receivedAnswersCount: probes write them and the check polls
 * them once a frame. Load must run first, and no check starts until MessageAppStarted has been
 * handled. The result leaves as a dispatched message.
 */
#include "meta/internet/CheckInternetConnectionService.h"

#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "engine/Web.h"
#include "framework/FeatureMessages.h"
#include "framework/LogStream.h"
#include "framework/LogUtility.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IRemoteConfigSwitches.h"

namespace Woolvane {
namespace {

using AppMessages::MessageAppStarted;
using InternetConnection::MessageInternetConnectionCheckCompleted;

// One probe's web request, cancelled when the probe ends before the answer came (at the time
// limit or with the service); the answer arrives on the main thread at the start of a frame.
class ProbeRequest {
public:
    // The answer sits in shared storage that the callback co-owns, so the callback never holds a
    // pointer to this object, which may be gone by then.
    ProbeRequest(const std::string& url, double timeoutSeconds)
        : _answer(std::make_shared<std::optional<Engine::WebResult>>()) {
        _handle = Engine::Web::Get(url, timeoutSeconds,
                                   [answer = _answer](const Engine::WebResult& result) { *answer = result; });
    }
    ~ProbeRequest() { Engine::Web::Cancel(_handle); }
    ProbeRequest(const ProbeRequest&) = delete;
    ProbeRequest& operator=(const ProbeRequest&) = delete;

    bool IsDone() const { return _answer->has_value(); }
    // Valid only once IsDone is true, since it dereferences the optional.
    const Engine::WebResult& Result() const { return **_answer; }

private:
    std::shared_ptr<std::optional<Engine::WebResult>> _answer;
    Engine::WebRequestHandle _handle;
};

// Runs its action when it goes out of scope, also when a routine is stopped before its end.
template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F action) : _action(std::move(action)) {}
    ~ScopeExit() { _action(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F _action;
};

void Report(std::string_view text) { LogUtility::Log(LogStream::CheckInternetConnection, text); }

}  // namespace

void CheckInternetConnectionService::Load() {
    ServiceLocator::Register<CheckInternetConnectionService>(this);
    ServiceLocator::Register<IInternetConnectionCheck>(this);
    MessageExt::RegisterHandler<MessageAppStarted>(this);
}

void CheckInternetConnectionService::UnLoad() {
    // The check is stopped before its probes, so it cannot go on to dispatch a result while the
    // service is being taken down.
    Engine::Routines::Stop(_checkRoutine);
    Engine::Routines::Stop(RoutineTag);
    MessageExt::UnRegisterHandler<MessageAppStarted>(this);
    ServiceLocator::UnRegister<IInternetConnectionCheck>(this);
    ServiceLocator::UnRegister<CheckInternetConnectionService>(this);
}

void CheckInternetConnectionService::Handle(const MessageAppStarted&) { _isServiceReady = true; }

void CheckInternetConnectionService::TryCheckInternetConnection() {
    // Readiness is tested first, so the remote switches are not resolved before the application
    // has started. The _isChecking test protects the counters, which a second check would reset
    // under the first.
    if (!_isServiceReady || _isChecking) return;
    if (ServiceLocator::Resolve<IRemoteConfigSwitches>()->IsPlayWithoutInternet()) return;
    _checkRoutine = StartRoutine(CoCheckInternetConnection());
}

void CheckInternetConnectionService::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) TryCheckInternetConnection();
}

Engine::Routine CheckInternetConnectionService::CoCheckInternetConnection() {
    // However the check ends (finished, stopped with the service, or a handler of the result
    // failing), the next one may start.
    ScopeExit checked([self = Engine::Handle<CheckInternetConnectionService>(this)] {
        if (CheckInternetConnectionService* service = self.Get()) service->_isChecking = false;
    });
    _isChecking = true;
    _isConnected = false;
    _receivedAnswersCount = 0;
    const int probes = static_cast<int>(_urls.size());
    if (probes == 0) {
        Report("no probe addresses are set; counted as connected");
        // With no probes the loop below ends on its first pass, and the result is still reported
        // by the usual path.
        _isConnected = true;
    }
    // The shared tag lets one Stop call end all the probes. CoProbe takes its url by value, so the
    // routine owns the text across its waits.
    for (const std::string& url : _urls) Engine::Routines::Start(CoProbe(url), std::string(RoutineTag), GetGameObject());

    // The limit counts unscaled time, so a paused or slowed game does not stretch it.
    float remaining = TimeoutInSec;
    for (bool followingFrame = false;; followingFrame = true) {
        if (followingFrame && remaining <= 0.f) break;
        // One success is enough to finish early, while failure needs every probe to have answered.
        // With two addresses, one failure leaves the count at 1 and the wait goes on.
        if (_isConnected || _receivedAnswersCount >= probes) break;
        remaining -= Engine::Time::UnscaledDeltaTime();
        co_await Engine::NextFrame{};
    }

    // Stopping the probes before reading the result destroys their pending requests, which cancels
    // them, and keeps a late answer from changing _isConnected.
    Engine::Routines::Stop(RoutineTag);
    Report(_isConnected ? "connected" : "not connected");
    // _isChecking is still true here, because the scope guard resets it only when the routine
    // ends.
    MessageExt::DispatchMessage(this, MessageInternetConnectionCheckCompleted{.IsConnected = _isConnected});
}

Engine::Routine CheckInternetConnectionService::CoProbe(std::string url) {
    ProbeRequest request(url, TimeoutInSec);
    co_await Engine::WaitUntil([&request] { return request.IsDone(); });
    const Engine::WebResult& result = request.Result();
    if (result.ok) {
        _isConnected = true;
    } else {
        Report("probe " + url + " failed (" + Engine::ToString(result.error) + "): " + result.errorText);
    }
    // Failures count as well as successes; without that, a check whose probes all failed would
    // wait for the full time limit.
    ++_receivedAnswersCount;
}

void CheckInternetConnectionService::DumpFields(nlohmann::json& fields) const {
    fields["urls"] = _urls;
    fields["isServiceReady"] = _isServiceReady;
    fields["isChecking"] = _isChecking;
    fields["isConnected"] = _isConnected;
    fields["receivedAnswersCount"] = _receivedAnswersCount;
}

}  // namespace Woolvane
