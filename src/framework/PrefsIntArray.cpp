#include "framework/PrefsIntArray.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace Woolvane {
namespace {

// The array of a stored {"Array":[...]} text; throws with the reason when the text is damaged.
std::vector<int32_t> Parse(const std::string& text) {
    nlohmann::json json = nlohmann::json::parse(text);  // throws on broken JSON
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    std::vector<int32_t> values;
    auto it = json.find("Array");
    if (it == json.end() || it->is_null()) return values;
    if (!it->is_array()) throw std::runtime_error("\"Array\" is not an array");
    values.reserve(it->size());
    for (const auto& item : *it) {
        if (!item.is_number_integer()) throw std::runtime_error("an element is not an integer");
        auto n = item.get<int64_t>();
        if (item.is_number_unsigned() && item.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max()))
            throw std::runtime_error("an element is out of range");
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
            throw std::runtime_error("an element is out of range");
        values.push_back(static_cast<int32_t>(n));
    }
    return values;
}

}  // namespace

PrefsIntArray::PrefsIntArray(std::string key) : _key(std::move(key)) {
    if (!Engine::PreferenceStore::HasKey(_key)) return;
    std::string text = Engine::PreferenceStore::GetString(_key);
    try {
        _valueCached = Parse(text);
    } catch (const std::exception& e) {
        Engine::Log::Warning("Prefs: key \"" + _key + "\" holds a damaged array (" + e.what() +
                             "); reading an empty array");
    }
}

void PrefsIntArray::SetValue(std::vector<int32_t> value) {
    _valueCached = std::move(value);
    nlohmann::json json = {{"Array", _valueCached}};
    Engine::PreferenceStore::SetString(_key, json.dump());
    Engine::PreferenceStore::Save();
    std::vector<int32_t> raised = _valueCached;
    _onChanged.Invoke(raised);
}

}  // namespace Woolvane
