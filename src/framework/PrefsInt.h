#pragma once
// A stored 32-bit integer preference, cached in memory. Setting a different value writes it
// to the preference store, commits the store and raises OnChanged with the new value;
// setting the value it already has does nothing at all. Inside a PrefsTransaction the commit
// and the event wait for the transaction's commit.
#include <cstdint>
#include <string>

#include "framework/SnapshotEvent.h"

namespace Woolvane {

class PrefsInt {
public:
    // The stored integer, or 0 when the key is absent.
    explicit PrefsInt(std::string key);
    // The stored integer when the key exists, else valueIfNone. A non-zero value is written
    // back at once, so a missing key with a non-zero default exists from here on.
    PrefsInt(std::string key, int32_t valueIfNone);
    PrefsInt(const PrefsInt&) = delete;
    PrefsInt& operator=(const PrefsInt&) = delete;

    const std::string& Key() const { return _key; }
    // The cached value; the store is not read again.
    int32_t Value() const { return _valueCached; }
    void SetValue(int32_t value);
    // Sets the cached value plus delta. The sum stops at the ends of the 32-bit range instead of
    // wrapping round (a full purse stays full); nothing else clamps, so 2 - 3 is -1.
    void Add(int32_t delta);

    // Subscribers take the new value; see SnapshotEvent for the order and snapshot rules.
    SnapshotEvent<int32_t>& OnChanged() { return _onChanged; }

private:
    void Initialize(int32_t value);

    std::string _key;
    int32_t _valueCached = 0;
    SnapshotEvent<int32_t> _onChanged;
};

}  // namespace Woolvane
