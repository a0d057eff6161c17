#pragma once
// A stored text preference, cached in memory. Construction always writes the key (with its
// stored text, its default or the empty text), so a text key exists from its first use on.
// Setting a different text writes it, commits the store and raises OnChanged (inside a
// PrefsTransaction both wait for its commit).
#include <string>

#include "framework/SnapshotEvent.h"

namespace Woolvane {

class PrefsString {
public:
    // The stored text, or the empty text when the key is absent.
    explicit PrefsString(std::string key);
    // The stored text when the key exists, else valueIfNone.
    PrefsString(std::string key, std::string valueIfNone);
    PrefsString(const PrefsString&) = delete;
    PrefsString& operator=(const PrefsString&) = delete;

    const std::string& Key() const { return _key; }
    const std::string& Value() const { return _valueCached; }
    void SetValue(std::string value);

    SnapshotEvent<const std::string&>& OnChanged() { return _onChanged; }

private:
    // Caches, writes and commits without comparing or raising (the construction's write).
    void Store(std::string value);

    std::string _key;
    std::string _valueCached;
    SnapshotEvent<const std::string&> _onChanged;
};

}  // namespace Woolvane
