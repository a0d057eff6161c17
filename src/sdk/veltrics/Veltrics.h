#pragma once
// The client of the maker's own analytics service: named client instances, each forwarding every
// call, with its name first, to the platform bridge (the Android bridge here). The default
// instance is keyed "$default_instance" (also for an empty name). While an instance's log is on
// (from the start in a debug build, else after EnableLog(true)) it writes what it does to the
// engine's log, prefixed "VELTRICS"; the api key is never written.
//
// GetInstance may be called from any thread (it takes InstanceLock); every other operation runs
// on the caller's thread, here the main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/veltrics/IVeltricsPlatform.h"

namespace Tarvix {

class Veltrics {
public:
    static constexpr std::string_view SdkName = "VELTRICS";
    static constexpr std::string_view Version = "1.8.4";
    static constexpr std::string_view LibraryName = "woolvane-engine";
    static constexpr std::string_view DefaultInstanceKey = "$default_instance";

    static Veltrics& Instance() { return GetInstance(""); }
    static Veltrics& GetInstance(const std::string& name);

    void EnableLog(bool value);
    // The key goes to the bridge, never to the log.
    void Init(const std::string& apiKey);
    void SendEvent(const std::string& event);
    void SendEvent(const std::string& event, const nlohmann::ordered_json& properties);
    void SendEvent(const std::string& event, const nlohmann::ordered_json& properties, bool outOfSession);
    void SetAbProperties(const std::string& event, const nlohmann::ordered_json& properties);
    void RemoveAbProperties();
    void SetServer(const std::string& value);
    void SetMinTimeBetweenSessionsMillis(int64_t milliseconds);
    void SetPrivacyRestrictionCoppa(bool value);
    void SetAppsFlyerId(const std::string& id);
    void ForceSendEvents();
    void SetTrackingOptions(const std::map<std::string, bool>* options);
    // "VELTRICS: <message> <property>, <list name>: [a, b]"
    void LogList(const std::string& message, const std::string& property, const std::string& list,
                 const std::vector<std::string>& values);

    const std::string& InstanceName() const { return _instanceName; }
    bool IsLogEnabled() const { return _isLogEnabled; }
    bool IsCoppaEnabled() const { return _enableCoppa; }

    // Tests: give an instance another bridge, and forget every instance.
    void SetPlatform(std::unique_ptr<IVeltricsPlatform> platform) { _platform = std::move(platform); }
    static void ResetInstances();

    explicit Veltrics(std::string instanceName);

private:
    void Log(const std::string& text) const;
    static std::string Json(const nlohmann::ordered_json& properties);

    static std::mutex InstanceLock;
    static std::unique_ptr<std::map<std::string, std::unique_ptr<Veltrics>>> _instances;

    std::string _instanceName;
    bool _isLogEnabled;
    bool _enableCoppa = false;
    std::unique_ptr<IVeltricsPlatform> _platform;
};

}  // namespace Tarvix
