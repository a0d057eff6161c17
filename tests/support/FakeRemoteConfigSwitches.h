#pragma once
// Remote-configuration switches set by the test, for code that reads them through the registry.
// Every switch reads 0 until set, but for the grid layouts, which read on (the game's own
// default).
#include <array>

#include "framework/services/IRemoteConfigSwitches.h"

class FakeRemoteConfigSwitches : public Woolvane::IRemoteConfigSwitches {
public:
    using RemoteSwitch = Woolvane::RemoteSwitch;

    FakeRemoteConfigSwitches() { Set(RemoteSwitch::UseLevelGridLayouts, 1); }

    bool configAvailable = true;
    bool remoteConfigReceived = false;

    void Set(RemoteSwitch key, int value) { _values[static_cast<size_t>(key)] = value; }
    template <class Enum>
    void Set(RemoteSwitch key, Enum value) {
        Set(key, static_cast<int>(value));
    }

    bool IsConfigAvailable() const override { return configAvailable; }
    bool IsRemoteConfigReceived() const override { return remoteConfigReceived; }
    int Value(RemoteSwitch key) const override { return _values[static_cast<size_t>(key)]; }

private:
    std::array<int, static_cast<size_t>(RemoteSwitch::Count)> _values{};
};
