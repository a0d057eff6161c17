#pragma once
// The connectivity check. One check sends a web request to each probe address at once and
// reports, within TimeoutInSec seconds of unscaled frame time, whether any of them answered
// without error: MessageInternetConnectionCheckCompleted carries the result, which is not kept
// for later readers (the no-internet popup listens to the message). A request that fails (no
// network, name resolution, refused connection, HTTP error status, its own time limit) counts
// as a failed probe; probes still open at the time limit are cancelled and count as no answer.
// A check with no probe addresses reports connected at once (see CheckInternetConnectionConfig).
//
// A check starts from TryCheckInternetConnection and when the application regains focus, but
// only once the application has started (MessageAppStarted), never while the remote switch
// "play_without_internet" is on, and never while another check runs.
//
// Loaded by the application object: Load registers it under its own type and under
// IInternetConnectionCheck with its handler of MessageAppStarted; UnLoad stops the check and
// its probes (the routines tagged "check_internet") and unregisters both. Main thread only:
// the probes are routines that poll their requests once a frame.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "framework/AppMessages.h"
#include "framework/ILoadableAppService.h"
#include "framework/IMessageHandler.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/services/IInternetConnectionCheck.h"

namespace Woolvane {

class CheckInternetConnectionService : public Engine::Component,
                                       public IInternetConnectionCheck,
                                       public ILoadableAppService,
                                       public IUnLoadableAppService,
                                       public IMessageHandler<AppMessages::MessageAppStarted> {
public:
    static constexpr float TimeoutInSec = 5.f;
    static constexpr std::string_view RoutineTag = "check_internet";

    // The probe addresses, set when the component is built.
    const std::vector<std::string>& Urls() const { return _urls; }
    void SetUrls(std::vector<std::string> urls) { _urls = std::move(urls); }

    void Load() override;
    void UnLoad() override;
    void Handle(const AppMessages::MessageAppStarted& message) override;

    void TryCheckInternetConnection() override;
    void OnApplicationFocus(bool hasFocus) override;

    bool IsServiceReady() const { return _isServiceReady; }
    bool IsChecking() const { return _isChecking; }
    // The result of the running or the last check.
    bool IsConnected() const { return _isConnected; }
    int ReceivedAnswersCount() const { return _receivedAnswersCount; }

    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Routine CoCheckInternetConnection();
    Engine::Routine CoProbe(std::string url);

    std::vector<std::string> _urls;
    bool _isServiceReady = false;
    bool _isChecking = false;
    bool _isConnected = false;
    int _receivedAnswersCount = 0;
    Engine::RoutineHandle _checkRoutine;
};

}  // namespace Woolvane
