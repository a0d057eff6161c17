/*
 * Keeps a locked registry of named clients and turns each client's calls into bridge calls
 * carrying its instance name. GetInstance creates a client on first request, and the constructor
 * gives it an Android bridge and reports the library name. Most operations then follow one path:
 * properties become JSON text, a line goes to the log if it is on, and the bridge gets the call.
 */
#include "sdk/veltrics/Veltrics.h"
#include "engine/ProcessState.h"

#include "engine/Log.h"
#include "sdk/veltrics/VeltricsAndroid.h"

namespace Tarvix {

// Guards the registry, not the clients in it: their own fields are read and written without a
// lock.
std::mutex Veltrics::InstanceLock;
std::unique_ptr<std::map<std::string, std::unique_ptr<Veltrics>>> Veltrics::_instances;

namespace {

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

}  // namespace

// An empty name and "$default_instance" reach the same client, whose InstanceName() is empty. A
// name such as "shop" is both the key and the instance name.
Veltrics& Veltrics::GetInstance(const std::string& name) {
    std::lock_guard<std::mutex> lock(InstanceLock);
    if (!_instances) _instances = std::make_unique<std::map<std::string, std::unique_ptr<Veltrics>>>();
    const std::string key = name.empty() ? std::string(DefaultInstanceKey) : name;
    auto found = _instances->find(key);
    if (found != _instances->end()) return *found->second;
    // The default instance goes by no name of its own.
    const std::string instanceName = key == DefaultInstanceKey ? std::string() : key;
    // The constructor runs with InstanceLock held, and std::mutex is not recursive, so nothing it
    // calls may come back to GetInstance.
    auto created = std::make_unique<Veltrics>(instanceName);
    // Taken before the move below empties the pointer. The client itself stays where it is on the
    // heap, so the reference remains valid until ResetInstances.
    Veltrics& result = *created;
    _instances->emplace(key, std::move(created));
    return result;
}

// Destroys every client, so references obtained earlier from GetInstance must not be used
// afterwards.
void Veltrics::ResetInstances() {
    std::lock_guard<std::mutex> lock(InstanceLock);
    _instances.reset();
}

Veltrics::Veltrics(std::string instanceName)
    : _instanceName(std::move(instanceName)), _isLogEnabled(IsDebugBuild), _platform(std::make_unique<VeltricsAndroid>()) {
    // Sent during construction, ahead of any other call on this client. A bridge put in later
    // through SetPlatform does not receive it from here.
    _platform->SetLibraryName(_instanceName, std::string(LibraryName));
}

void Veltrics::Log(const std::string& text) const {
    if (_isLogEnabled) Engine::Log::Info(text);
}

// Anything but a JSON object, such as null or an array, becomes "{}". The text is compact, keeps
// non-ASCII characters unescaped, and has invalid UTF-8 replaced instead of throwing.
std::string Veltrics::Json(const nlohmann::ordered_json& properties) {
    if (!properties.is_object()) return "{}";
    return properties.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Veltrics::EnableLog(bool value) {
    // Logged under the old setting: switching off still leaves this line, while switching on from
    // off leaves none.
    Log(std::string(SdkName) + ": EnableLog " + (value ? "True" : "False"));
    _isLogEnabled = value;
    _platform->EnableLog(_instanceName, value);
}

void Veltrics::Init(const std::string& apiKey) {
    // The text is built before Log checks its flag, so the bridge is asked for its version even
    // with the log off.
    Log(std::string(SdkName) + ": client version " + std::string(Version) + ", library version " +
        _platform->GetLibraryVersion(_instanceName));
    _platform->Init(_instanceName, apiKey);
}

void Veltrics::SendEvent(const std::string& event) {
    Log(std::string(SdkName) + " sendEvent " + event);
    // An event without properties still goes out with "{}", through the same bridge overload as
    // one with properties.
    _platform->LogEvent(_instanceName, event, Json(nlohmann::ordered_json::object()));
}

void Veltrics::SendEvent(const std::string& event, const nlohmann::ordered_json& properties) {
    const std::string json = Json(properties);
    Log(std::string(SdkName) + " sendEvent " + event + " with properties " + json);
    _platform->LogEvent(_instanceName, event, json);
}

void Veltrics::SendEvent(const std::string& event, const nlohmann::ordered_json& properties, bool outOfSession) {
    const std::string json = Json(properties);
    Log(std::string(SdkName) + " sendEvent " + event + " with properties " + json + " and outOfSession " +
        (outOfSession ? "True" : "False"));
    _platform->LogEvent(_instanceName, event, json, outOfSession);
}

void Veltrics::SetAbProperties(const std::string& event, const nlohmann::ordered_json& properties) {
    _platform->SetAbProperties(_instanceName, event, Json(properties));
}

void Veltrics::RemoveAbProperties() {
    Log(std::string(SdkName) + ": Remove Ab Properties");
    _platform->ClearAbProperties(_instanceName);
}

void Veltrics::SetServer(const std::string& value) {
    Log(std::string(SdkName) + ":  SetServer " + value);
    _platform->SetServer(_instanceName, value);
}

void Veltrics::SetMinTimeBetweenSessionsMillis(int64_t milliseconds) {
    Log(std::string(SdkName) + ":  minTimeBetweenSessionsMillis " + std::to_string(milliseconds));
    _platform->SetMinTimeBetweenSessionsMillis(_instanceName, milliseconds);
}

void Veltrics::SetPrivacyRestrictionCoppa(bool value) {
    _enableCoppa = value;
    Log(std::string(SdkName) + (value ? ": COPPA enabled" : ": disableCoppaControl"));
    _platform->SetCoppaEnabled(_instanceName, value);
}

void Veltrics::SetAppsFlyerId(const std::string& id) {
    Log(std::string(SdkName) + ": Set AppsFlyerId: " + id);
    _platform->SetAppsFlyerId(_instanceName, id);
}

void Veltrics::ForceSendEvents() { _platform->ForceSendEvents(_instanceName); }

void Veltrics::SetTrackingOptions(const std::map<std::string, bool>* options) {
    // Null means no call to the bridge at all; an empty map is still sent, as "{}".
    if (!options) return;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // The map is walked in key order and ordered_json keeps that order, so equal options give
    // equal text: ip=true and city=false become {"city":false,"ip":true}.
    for (const auto& [key, value] : *options) json[key] = value;
    const std::string text = json.dump();
    Log(std::string(SdkName) + " setting tracking options " + text);
    _platform->SetTrackingOptions(_instanceName, text);
}

void Veltrics::LogList(const std::string& message, const std::string& property, const std::string& list,
                       const std::vector<std::string>& values) {
    std::string joined;
    // The separator goes before each value but the first, so an empty list is logged as [].
    for (size_t i = 0; i < values.size(); ++i) joined += (i ? ", " : "") + values[i];
    Log(std::string(SdkName) + ": " + message + " " + property + ", " + list + ": [" + joined + "]");
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::SdkCore, "Veltrics", &::Tarvix::Veltrics::ResetInstances};
}  // namespace

}  // namespace Tarvix
