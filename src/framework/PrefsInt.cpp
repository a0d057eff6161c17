#include "framework/PrefsInt.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/PreferenceStore.h"
#include "framework/PrefsTransaction.h"

namespace Woolvane {

PrefsInt::PrefsInt(std::string key) : _key(std::move(key)) { Initialize(Engine::PreferenceStore::GetInt(_key)); }

PrefsInt::PrefsInt(std::string key, int32_t valueIfNone) : _key(std::move(key)) {
    // A value of another type reads as the default (the store logs it) and is replaced by it.
    Initialize(Engine::PreferenceStore::HasKey(_key) ? Engine::PreferenceStore::GetInt(_key, valueIfNone)
                                                     : valueIfNone);
}

// A set from the initial 0 that nobody can have subscribed to yet. Inside a transaction the
// write joins it, and a rollback leaves the value cached: the key is then absent again, which
// reads as this same value at the next start.
void PrefsInt::Initialize(int32_t value) {
    _valueCached = value;
    if (value == 0) return;
    Engine::PreferenceStore::SetInt(_key, value);
    Engine::PreferenceStore::Save();
}

void PrefsInt::SetValue(int32_t value) {
    int32_t old = std::exchange(_valueCached, value);
    if (old == value) return;
    Engine::PreferenceStore::SetInt(_key, value);
    if (PrefsTransaction::Track({this, [this, old] { _valueCached = old; }, [this, old] { return _valueCached != old; },
                                 [this] { _onChanged.Invoke(_valueCached); }}))
        return;
    Engine::PreferenceStore::Save();
    _onChanged.Invoke(value);
}

void PrefsInt::Add(int32_t delta) {
    const int64_t sum = static_cast<int64_t>(_valueCached) + delta;
    SetValue(static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max())));
}

}  // namespace Woolvane
