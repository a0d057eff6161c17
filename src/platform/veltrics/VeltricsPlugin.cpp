/*
 * Turns each static call into lines of a call record and returns at once; all calls share one
 * sink, created on first use.
 */
#include "platform/veltrics/VeltricsPlugin.h"

#include "engine/CallSink.h"

namespace Platform::Veltrics {
namespace {

Engine::CallSink& Sink() {
    static Engine::CallSink sink("veltrics");
    return sink;
}

}  // namespace

void VeltricsPlugin::Init(const std::string& instance, const std::string& apiKey) {
    nlohmann::ordered_json line = {{"instance", instance}, {"api_key_set", !apiKey.empty()}};
    Sink().Record("init", line);
    Sink().Record("enableForegroundTracking", {{"instance", instance}});
}

void VeltricsPlugin::CallStatic(std::string_view method, const std::string& instance, nlohmann::ordered_json arguments) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["instance"] = instance;
    // The default argument is a JSON null, not an object, so such a call records the instance
    // alone.
    if (arguments.is_object()) {
        for (auto& [key, value] : arguments.items()) {
            if (key == "properties" && value.is_string()) {
                // Parsing here returns a discarded value instead of throwing, so malformed text is
                // kept as it came: {"level":3} is recorded as an object under params, {level as
                // text under params_text.
                nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(value.get<std::string>(), nullptr, false);
                if (parsed.is_discarded()) {
                    line["params_text"] = value;
                } else {
                    line["params"] = std::move(parsed);
                }
            } else {
                // Copied under its own name, so an argument called "instance" would replace the
                // one set above.
                line[key] = value;
            }
        }
    }
    Sink().Record(method, line);
}

std::string VeltricsPlugin::GetLibraryVersion(const std::string& instance) {
    Sink().Record("getLibraryVersion", {{"instance", instance}});
    return std::string(LibraryVersion);
}

}  // namespace Platform::Veltrics
