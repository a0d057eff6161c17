#include "framework/PrefsFloat.h"

#include <utility>

#include "engine/PlayerPrefs.h"

namespace Woolvane {

PrefsFloat::PrefsFloat(std::string key) : _key(std::move(key)) { SetValue(Engine::PlayerPrefs::GetFloat(_key)); }

PrefsFloat::PrefsFloat(std::string key, float valueIfNone) : _key(std::move(key)) {
    SetValue(Engine::PlayerPrefs::HasKey(_key) ? Engine::PlayerPrefs::GetFloat(_key, valueIfNone) : valueIfNone);
}

void PrefsFloat::SetValue(float value) {
    float old = std::exchange(_valueCached, value);
    if (old == value) return;
    Engine::PlayerPrefs::SetFloat(_key, value);
    Engine::PlayerPrefs::Save();
    _onChanged.Invoke(value);
}

}  // namespace Woolvane
