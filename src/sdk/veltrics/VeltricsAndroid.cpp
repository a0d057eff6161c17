/*
 * Translates bridge operations into calls on the plug-in class, nearly all through CallStatic with
 * a method name, the instance and named arguments. Those names are plain strings that the compiler
 * cannot check, so a change here has to be matched on the plug-in's side. No state is kept, which
 * means every call must carry its instance name.
 */
#include "sdk/veltrics/VeltricsAndroid.h"

#include "platform/veltrics/VeltricsPlugin.h"
#include "sdk/veltrics/Veltrics.h"

namespace Tarvix {

using Platform::Veltrics::VeltricsPlugin;

// The do-nothing bridge has no library to ask, so it reports the client's version constant.
std::string VeltricsDummy::GetLibraryVersion(const std::string&) { return std::string(Veltrics::Version); }

void VeltricsAndroid::Init(const std::string& instance, const std::string& apiKey) {
    // Goes through the plug-in's own Init function instead of CallStatic.
    VeltricsPlugin::Init(instance, apiKey);
}
void VeltricsAndroid::EnableLog(const std::string& instance, bool enabled) {
    // The method's name differs from the operation's: the log switch is "setDebug" there.
    VeltricsPlugin::CallStatic("setDebug", instance, {{"enabled", enabled}});
}
void VeltricsAndroid::SetTrackingOptions(const std::string& instance, const std::string& optionsJson) {
    // The options stay one string argument holding JSON text; they are not unpacked into separate
    // arguments.
    VeltricsPlugin::CallStatic("setTrackingOptions", instance, {{"options", optionsJson}});
}
// The three overloads share the "logEvent" method and differ only in the arguments present: the
// event alone, then with "properties", then with "outOfSession" too.
void VeltricsAndroid::LogEvent(const std::string& instance, const std::string& event) {
    VeltricsPlugin::CallStatic("logEvent", instance, {{"event", event}});
}
void VeltricsAndroid::LogEvent(const std::string& instance, const std::string& event, const std::string& propertiesJson) {
    VeltricsPlugin::CallStatic("logEvent", instance, {{"event", event}, {"properties", propertiesJson}});
}
void VeltricsAndroid::LogEvent(const std::string& instance, const std::string& event, const std::string& propertiesJson,
                               bool outOfSession) {
    // The flag is passed even when it is false.
    VeltricsPlugin::CallStatic("logEvent", instance,
                               {{"event", event}, {"properties", propertiesJson}, {"outOfSession", outOfSession}});
}
void VeltricsAndroid::SetAbProperties(const std::string& instance, const std::string& event,
                                      const std::string& propertiesJson) {
    VeltricsPlugin::CallStatic("setAbProperties", instance, {{"event", event}, {"properties", propertiesJson}});
}
void VeltricsAndroid::ClearAbProperties(const std::string& instance) {
    VeltricsPlugin::CallStatic("clearAbProperties", instance);
}
void VeltricsAndroid::SetServer(const std::string& instance, const std::string& name) {
    VeltricsPlugin::CallStatic("setServer", instance, {{"server", name}});
}
void VeltricsAndroid::SetMinTimeBetweenSessionsMillis(const std::string& instance, int64_t milliseconds) {
    VeltricsPlugin::CallStatic("setMinTimeBetweenSessionsMillis", instance, {{"milliseconds", milliseconds}});
}
void VeltricsAndroid::SetLibraryName(const std::string& instance, const std::string& name) {
    VeltricsPlugin::CallStatic("setLibraryName", instance, {{"name", name}});
}
std::string VeltricsAndroid::GetLibraryVersion(const std::string& instance) {
    // Uses a separate plug-in function because this call has to bring back a string.
    return VeltricsPlugin::GetLibraryVersion(instance);
}
void VeltricsAndroid::SetCoppaEnabled(const std::string& instance, bool enabled) {
    // The choice lies in the method name and not in an argument: true calls "enableCoppaControl",
    // false "disableCoppaControl".
    VeltricsPlugin::CallStatic(enabled ? "enableCoppaControl" : "disableCoppaControl", instance);
}
void VeltricsAndroid::SetAppsFlyerId(const std::string& instance, const std::string& id) {
    VeltricsPlugin::CallStatic("setAppsFlyerId", instance, {{"id", id}});
}
void VeltricsAndroid::ForceSendEvents(const std::string& instance) {
    VeltricsPlugin::CallStatic("forceSendEvents", instance);
}

}  // namespace Tarvix
