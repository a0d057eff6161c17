/*
 * Stores an integer array as JSON text: construction only reads and parses it, while SetValue
 * caches and writes, then commits and raises at once or leaves both to an open PrefsTransaction.
 */
#include "framework/PrefsIntArray.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "framework/PrefsTransaction.h"

namespace Woolvane {

PrefsIntArray::PrefsIntArray(std::string key) : _key(std::move(key)) {
    if (!Engine::PreferenceStore::HasKey(_key)) return;
    using Engine::Assets;
    const std::string source = "key \"" + _key + "\"";
    // An AssetError from either call ends in the handler below, with the cache still empty and the
    // stored text left as it is until the next SetValue.
    try {
        const nlohmann::json json = Assets::ParseJson(Engine::PreferenceStore::GetString(_key), source);
        _valueCached = Assets::Optional<std::vector<int32_t>>(json, "Array", {}, source);
    } catch (const Engine::AssetError& e) {
        Engine::Log::Warning(std::string("Prefs: damaged array under ") + e.what() + "; reading an empty array");
    }
}

void PrefsIntArray::SetValue(std::vector<int32_t> value) {
    std::vector<int32_t> old = std::exchange(_valueCached, std::move(value));
    nlohmann::json json = {{"Array", _valueCached}};
    Engine::PreferenceStore::SetString(_key, json.dump());
    // Every set raises, also of the same array.
    if (PrefsTransaction::Track({this, [this, old] { _valueCached = old; }, [] { return true; },
                                 [this] {
                                     // Subscribers take a reference, so they get a copy that stays
                                     // the same if one of them sets a new array meanwhile.
                                     std::vector<int32_t> raised = _valueCached;
                                     _onChanged.Invoke(raised);
                                 }}))
        return;
    Engine::PreferenceStore::Save();
    std::vector<int32_t> raised = _valueCached;
    _onChanged.Invoke(raised);
}

}  // namespace Woolvane
