#pragma once
// The developer overrides of the remote switches. Opened, every toggle shows the facade's
// current override and only the master toggle can be used while overriding is off. A toggle's
// handler runs only when its state really changes (turning on the radio that is on already
// does nothing), and only after the page was set up; each sets its override, then does what
// its row says: clear the cached level, restart a running level, tell the features.
#include <array>
#include <string_view>

#include "engine/Component.h"
#include "framework/services/IRemoteConfigSwitches.h"

namespace Woolvane {

class CustomFirebaseRemoteConfigDebug : public Engine::Component {
public:
    // Every toggle of the page, in the page's order.
    enum class ToggleId {
        Override,
        IsNewLevels,
        IsNewThirtyOneLevel,
        DailyBonus,
        Challenges,
        IsUseLevelGridLayouts,
        IsAcquireExtraManikinByLayers,
        IsPlayWithoutInternet,
        IsRateUsUseNative,
        ColorSchemesNew0,
        ColorSchemesNew1,
        ColorSchemesNew2,
        ColorSchemesNew12,
        NewModeOld,
        NewModeQuestion,
        NewModeNewChallenge,
        NewModeTogether,
        Count
    };
    static constexpr size_t ToggleCount = static_cast<size_t>(ToggleId::Count);

    struct Toggle {
        bool isOn = false;
        bool interactable = false;
    };

    void OnEnable() override;
    // What the page's toggle does when the player flips it: nothing for a toggle that cannot be
    // used or already shows that state; otherwise its state changes (a radio turned on turns its
    // group's other toggle off) and the handlers run.
    void SetToggle(ToggleId id, bool isOn);
    const Toggle& GetToggle(ToggleId id) const { return _toggles[static_cast<size_t>(id)]; }
    static std::string_view Label(ToggleId id);

    // The handlers, each given the toggle's new state.
    void OnToggleOverride(bool value);
    void OnToggleFlag(ToggleId id, bool value);
    void OnToggleRadio(ToggleId id, bool value);

private:
    void Refresh();
    void SetInteractable(bool on);
    std::array<Toggle, ToggleCount> _toggles{};
    bool _isEnabledFlag = false;
};

}  // namespace Woolvane
