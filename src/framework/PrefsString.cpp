#include "framework/PrefsString.h"

#include <utility>

#include "engine/PreferenceStore.h"
#include "framework/PrefsTransaction.h"

namespace Woolvane {

// The text before construction is "none", which differs from every text, so construction
// always writes (nobody can have subscribed yet to hear it).
PrefsString::PrefsString(std::string key) : _key(std::move(key)) { Store(Engine::PreferenceStore::GetString(_key)); }

PrefsString::PrefsString(std::string key, std::string valueIfNone) : _key(std::move(key)) {
    // A value of another type reads as the default (the store logs it) and is replaced by it.
    Store(Engine::PreferenceStore::HasKey(_key) ? Engine::PreferenceStore::GetString(_key, valueIfNone)
                                            : std::move(valueIfNone));
}

void PrefsString::SetValue(std::string value) {
    if (value == _valueCached) return;
    std::string old = std::exchange(_valueCached, std::move(value));
    Engine::PreferenceStore::SetString(_key, _valueCached);
    if (PrefsTransaction::Track({this, [this, old] { _valueCached = old; }, [this, old] { return _valueCached != old; },
                                 [this] {
                                     std::string raised = _valueCached;
                                     _onChanged.Invoke(raised);
                                 }}))
        return;
    Engine::PreferenceStore::Save();
    // A copy: a subscriber may set the value again while the others still run.
    std::string raised = _valueCached;
    _onChanged.Invoke(raised);
}

void PrefsString::Store(std::string value) {
    _valueCached = std::move(value);
    Engine::PreferenceStore::SetString(_key, _valueCached);
    Engine::PreferenceStore::Save();
}

}  // namespace Woolvane
