#include "framework/PrefsInt.h"

#include <utility>

#include "engine/PlayerPrefs.h"

namespace Woolvane {

PrefsInt::PrefsInt(std::string key) : _key(std::move(key)) { SetValue(Engine::PlayerPrefs::GetInt(_key)); }

PrefsInt::PrefsInt(std::string key, int32_t valueIfNone) : _key(std::move(key)) {
    // A value of another type reads as the default (the store logs it) and is replaced by it.
    SetValue(Engine::PlayerPrefs::HasKey(_key) ? Engine::PlayerPrefs::GetInt(_key, valueIfNone) : valueIfNone);
}

void PrefsInt::SetValue(int32_t value) {
    int32_t old = std::exchange(_valueCached, value);
    if (old == value) return;
    Engine::PlayerPrefs::SetInt(_key, value);
    Engine::PlayerPrefs::Save();
    _onChanged.Invoke(value);
}

void PrefsInt::Add(int32_t delta) {
    SetValue(static_cast<int32_t>(static_cast<uint32_t>(_valueCached) + static_cast<uint32_t>(delta)));
}

}  // namespace Woolvane
