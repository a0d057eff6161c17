/*
 * Keeps one lazily loaded list of defaults for the process and turns it into a map on request.
 * Loading checks the shape of the entries, while repeated keys come to light only in GetDefaults,
 * so a list can load without error and still throw there.
 */
#include "sdk/RemoteConfigDefaults.h"
#include "engine/ProcessState.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace Tarvix {
namespace {

// A function-local static exists by its first use, whatever the order in which other static
// objects are set up.
std::unique_ptr<RemoteConfigDefaults>& Loaded() {
    static std::unique_ptr<RemoteConfigDefaults> instance;
    return instance;
}

}  // namespace

const RemoteConfigDefaults& RemoteConfigDefaults::Instance() {
    auto& instance = Loaded();
    if (instance) return *instance;
    // Stored before loading is tried, so a missing or broken asset is reported once and not
    // retried on later calls.
    instance = std::make_unique<RemoteConfigDefaults>();
    if (!Engine::Assets::Exists(AssetPath)) {
        Engine::Log::Warning("No instance of RemoteConfigDefaults found, using default values");
        return *instance;
    }
    try {
        *instance = FromJson(Engine::Assets::LoadJson(AssetPath), AssetPath);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Remote-configuration defaults not loaded, using none: ") + e.what());
    }
    return *instance;
}

// Destroys the held object, so references from an earlier Instance call become invalid. With null,
// the next Instance reads the asset again.
void RemoteConfigDefaults::ResetInstance(std::unique_ptr<RemoteConfigDefaults> replacement) {
    Loaded() = std::move(replacement);
}

RemoteConfigDefaults RemoteConfigDefaults::FromJson(const nlohmann::json& json, std::string_view file) {
    const nlohmann::json& pairs = Engine::Assets::RequireArray(json, "_pairs", file);
    std::vector<KeyValue> result;
    result.reserve(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        // The index goes into the error text, so a bad second entry is named "_pairs[1]".
        const nlohmann::json& pair = Engine::Assets::AsObject(pairs[i], "_pairs[" + std::to_string(i) + "]", file);
        result.push_back({Engine::Assets::Require<std::string>(pair, "Key", file),
                          Engine::Assets::Require<std::string>(pair, "Value", file)});
    }
    return RemoteConfigDefaults(std::move(result));
}

std::map<std::string, std::string> RemoteConfigDefaults::GetDefaults() const {
    std::map<std::string, std::string> result;
    for (const KeyValue& pair : _pairs) {
        // emplace leaves an existing key alone and returns false, so "new_mode" listed twice
        // throws even if both values are equal.
        if (!result.emplace(pair.Key, pair.Value).second) {
            throw std::invalid_argument("RemoteConfigDefaults: the key \"" + pair.Key + "\" is listed twice");
        }
    }
    return result;
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Services, "RemoteConfigDefaults", [] { ::Tarvix::RemoteConfigDefaults::ResetInstance(); }};
}  // namespace

}  // namespace Tarvix
