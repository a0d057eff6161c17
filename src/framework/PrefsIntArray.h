#pragma once
// A stored array of 32-bit integers, kept as the JSON text {"Array":[3,1,2]} under its key.
// Every set writes, commits and raises OnChanged, also when the array did not change.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/SnapshotEvent.h"

namespace Woolvane {

class PrefsIntArray {
public:
    // The stored array; empty (nothing written) when the key is absent, its "Array" is null
    // or missing, or its text is damaged (the latter logs a line).
    explicit PrefsIntArray(std::string key);
    PrefsIntArray(const PrefsIntArray&) = delete;
    PrefsIntArray& operator=(const PrefsIntArray&) = delete;

    const std::string& Key() const { return _key; }
    const std::vector<int32_t>& Value() const { return _valueCached; }
    // An empty array is stored as {"Array":[]}.
    void SetValue(std::vector<int32_t> value);

    SnapshotEvent<const std::vector<int32_t>&>& OnChanged() { return _onChanged; }

private:
    std::string _key;
    std::vector<int32_t> _valueCached;
    SnapshotEvent<const std::vector<int32_t>&> _onChanged;
};

}  // namespace Woolvane
