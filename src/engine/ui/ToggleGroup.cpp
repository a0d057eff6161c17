/*
 * Holds a list of toggles to radio behaviour by calling their Set. The queries and the switching
 * go through Toggles(), which passes over destroyed and inactive members without removing them. A
 * toggle that goes on reports to NotifyToggleOn; going off is not reported back, so the calls end
 * there.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ui/Toggle.h"

namespace Engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : _toggles)
        if (Toggle* t = h.Get(); t && t->IsActiveAndEnabled()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles())
        if (t->IsOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Set does not look at AllowSwitchOff, so this can leave none on where a click could not.
    for (Toggle* t : Toggles()) t->Set(false, notify);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (Toggle* t : Toggles())
        if (t != toggle) t->Set(false, notify);
}

void ToggleGroup::EnsureValidState() {
    if (_allowSwitchOff) return;
    std::vector<Toggle*> members = Toggles();
    if (members.empty()) return;
    std::vector<Toggle*> on = ActiveToggles();
    if (on.empty()) {
        members.front()->SetIsOn(true);
    } else if (on.size() > 1) {
        // With A, B and C on, in that order, A stays and B and C go off.
        NotifyToggleOn(on.front());
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    std::erase_if(_toggles, [](const Handle<Toggle>& h) { return !h.Get(); });
    // A toggle already listed keeps its place in the order.
    for (const auto& h : _toggles)
        if (h.Get() == toggle) return;
    _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(_toggles, [toggle](const Handle<Toggle>& h) { return !h.Get() || h.Get() == toggle; });
}

void ToggleGroup::DumpFields(nlohmann::json& fields) const {
    fields["allowSwitchOff"] = _allowSwitchOff;
    // Counts the active members, which can be fewer than the handles held.
    fields["toggles"] = Toggles().size();
}

}  // namespace Engine
