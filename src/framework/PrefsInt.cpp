#include "framework/PrefsInt.h"

#include <utility>

#include "engine/PreferenceStore.h"

namespace Woolvane {

PrefsInt::PrefsInt(std::string key) : _key(std::move(key)) { SetValue(Engine::PreferenceStore::GetInt(_key)); }

PrefsInt::PrefsInt(std::string key, int32_t valueIfNone) : _key(std::move(key)) {
    // A value of another type reads as the default (the store logs it) and is replaced by it.
    SetValue(Engine::PreferenceStore::HasKey(_key) ? Engine::PreferenceStore::GetInt(_key, valueIfNone) : valueIfNone);
}

void PrefsInt::SetValue(int32_t value) {
    int32_t old = std::exchange(_valueCached, value);
    if (old == value) return;
    Engine::PreferenceStore::SetInt(_key, value);
    Engine::PreferenceStore::Save();
    _onChanged.Invoke(value);
}

void PrefsInt::Add(int32_t delta) {
    SetValue(static_cast<int32_t>(static_cast<uint32_t>(_valueCached) + static_cast<uint32_t>(delta)));
}

}  // namespace Woolvane
