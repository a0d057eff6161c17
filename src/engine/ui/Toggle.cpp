/*
 * Keeps an on/off state and passes a change on in a fixed order: the state is stored, the group
 * switches its other members off, the check graphic is updated, and the listeners run last.
 */
#include "engine/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::OnEnable() {
    if (ToggleGroup* g = _group.Get()) g->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = _group.Get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get(); old && old != group) old->UnregisterToggle(this);
    _group = group;
    // An inactive toggle is only given the group here; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::SetCheckGraphic(Graphic* g) {
    _graphic = g;
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    // An unchanged value stops here, so a listener that sets the same value again does not loop.
    if (_isOn == on) return;
    _isOn = on;
    ToggleGroup* group = _group.Get();
    // The other members' listeners run inside this call, before this toggle's own, and already
    // find this one on.
    if (on && group && IsActiveAndEnabled()) group->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) _onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic() const {
    if (Graphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsInteractable()) return;
    ToggleGroup* group = _group.Get();
    if (_isOn && group && !group->AllowSwitchOff()) return;
    SetIsOn(!_isOn);
}

void Toggle::DumpFields(nlohmann::json& fields) const {
    Selectable::DumpFields(fields);
    fields["isOn"] = _isOn;
}

}  // namespace Engine
