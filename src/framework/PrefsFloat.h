#pragma once
// A stored 32-bit float preference, cached in memory; the same write rules as PrefsInt.
#include <string>

#include "framework/SnapshotEvent.h"

namespace Woolvane {

class PrefsFloat {
public:
    // The stored float, or 0 when the key is absent.
    explicit PrefsFloat(std::string key);
    // The stored float when the key exists, else valueIfNone; a non-zero value is written back.
    PrefsFloat(std::string key, float valueIfNone);
    PrefsFloat(const PrefsFloat&) = delete;
    PrefsFloat& operator=(const PrefsFloat&) = delete;

    const std::string& Key() const { return _key; }
    float Value() const { return _valueCached; }
    void SetValue(float value);
    void Add(float delta) { SetValue(_valueCached + delta); }

    SnapshotEvent<float>& OnChanged() { return _onChanged; }

private:
    std::string _key;
    float _valueCached = 0.0f;
    SnapshotEvent<float> _onChanged;
};

}  // namespace Woolvane
