#pragma once
// A stored 64-bit float preference, kept as text under its key (the shortest text that reads
// back as the same number). Every set writes, commits and raises OnChanged, also when the
// value did not change.
#include <string>

#include "framework/SnapshotEvent.h"

namespace Woolvane {

class PrefsDouble {
public:
    // The stored number; 0 (nothing written) when the key is absent or its text is no number.
    explicit PrefsDouble(std::string key);
    // valueIfNone when the key is absent. A stored text that is no number gives 0, written
    // nowhere, and logs a line; the default is not applied to it.
    PrefsDouble(std::string key, double valueIfNone);
    PrefsDouble(const PrefsDouble&) = delete;
    PrefsDouble& operator=(const PrefsDouble&) = delete;

    const std::string& Key() const { return _key; }
    double Value() const { return _valueCached; }
    void SetValue(double value);
    void Add(double delta) { SetValue(_valueCached + delta); }

    SnapshotEvent<double>& OnChanged() { return _onChanged; }

    // The stored form of a number, and the number of a stored text (false when it is none).
    static std::string Format(double value);
    static bool TryParse(const std::string& text, double& value);

private:
    // Sets the stored number when the present key's text parses; logs when it does not.
    void LoadStored();

    std::string _key;
    double _valueCached = 0.0;
    SnapshotEvent<double> _onChanged;
};

}  // namespace Woolvane
