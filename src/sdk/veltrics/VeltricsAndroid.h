#pragma once
// The Android bridge of the Veltrics client: each operation is one static call on the native
// library's plug-in class with the instance name first (on this machine the library's
// stand-in, Platform::Veltrics::VeltricsPlugin). "init" is followed by
// "enableForegroundTracking"; COPPA is "enableCoppaControl" or "disableCoppaControl".
#include "sdk/veltrics/IVeltricsPlatform.h"

namespace Tarvix {

class VeltricsAndroid final : public IVeltricsPlatform {
public:
    void Init(const std::string& instance, const std::string& apiKey) override;
    void EnableLog(const std::string& instance, bool enabled) override;
    void SetTrackingOptions(const std::string& instance, const std::string& optionsJson) override;
    void LogEvent(const std::string& instance, const std::string& event) override;
    void LogEvent(const std::string& instance, const std::string& event, const std::string& propertiesJson) override;
    void LogEvent(const std::string& instance, const std::string& event, const std::string& propertiesJson,
                  bool outOfSession) override;
    void SetAbProperties(const std::string& instance, const std::string& event,
                         const std::string& propertiesJson) override;
    void ClearAbProperties(const std::string& instance) override;
    void SetServer(const std::string& instance, const std::string& name) override;
    void SetMinTimeBetweenSessionsMillis(const std::string& instance, int64_t milliseconds) override;
    void SetLibraryName(const std::string& instance, const std::string& name) override;
    std::string GetLibraryVersion(const std::string& instance) override;
    void SetCoppaEnabled(const std::string& instance, bool enabled) override;
    void SetAppsFlyerId(const std::string& instance, const std::string& id) override;
    void ForceSendEvents(const std::string& instance) override;
};

}  // namespace Tarvix
