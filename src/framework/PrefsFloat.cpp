/*
 * Caches a float and writes it to the store only when it changes, with the commit and the event
 * done at once or left to an open PrefsTransaction.
 */
#include "framework/PrefsFloat.h"

#include <utility>

#include "engine/PreferenceStore.h"
#include "framework/PrefsTransaction.h"

namespace Woolvane {

// The cache starts at 0, so an absent key compares equal in SetValue and nothing is written; a
// stored 2.5 differs and is written once more.
PrefsFloat::PrefsFloat(std::string key) : _key(std::move(key)) { SetValue(Engine::PreferenceStore::GetFloat(_key)); }

PrefsFloat::PrefsFloat(std::string key, float valueIfNone) : _key(std::move(key)) {
    SetValue(Engine::PreferenceStore::HasKey(_key) ? Engine::PreferenceStore::GetFloat(_key, valueIfNone) : valueIfNone);
}

void PrefsFloat::SetValue(float value) {
    float old = std::exchange(_valueCached, value);
    if (old == value) return;
    Engine::PreferenceStore::SetFloat(_key, value);
    if (PrefsTransaction::Track({this, [this, old] { _valueCached = old; }, [this, old] { return _valueCached != old; },
                                 [this] { _onChanged.Invoke(_valueCached); }}))
        return;
    Engine::PreferenceStore::Save();
    _onChanged.Invoke(value);
}

}  // namespace Woolvane
