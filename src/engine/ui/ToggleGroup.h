#pragma once
// Radio behaviour for toggles: turning one member on turns the others off. Unless AllowSwitchOff, a
// click cannot turn the last toggle off, and the group turns its first member on at its start when
// none is on.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    void Start() override { EnsureValidState(); }

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool v) { _allowSwitchOff = v; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Members in registration order (enabled toggles on active objects).
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff(bool notify = true);
    // Turns every member but toggle off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    // Without AllowSwitchOff: the first member on when none is; only the first on when several are.
    void EnsureValidState();

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);

    void DumpFields(nlohmann::json& fields) const override;

private:
    bool _allowSwitchOff = false;
    std::vector<Handle<Toggle>> _toggles;
};

}  // namespace Engine
