#pragma once
// An on/off switch: a click while interactable flips it (in a group that does not allow switching off,
// a click on the toggle that is on does nothing). The graphic (the check mark) is shown only while on.
// OnValueChanged gets the new state after every change made by a click or SetIsOn.
#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
public:
    void OnEnable() override;
    void OnDisable() override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UIEvent<bool>& OnValueChanged() { return _onValueChanged; }

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    // The check mark, shown while on.
    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& eventData) override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic() const;

    bool _isOn = false;
    Handle<ToggleGroup> _group;
    Handle<Graphic> _graphic;
    UIEvent<bool> _onValueChanged;
};

}  // namespace Engine
