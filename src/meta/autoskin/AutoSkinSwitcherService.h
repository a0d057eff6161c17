#pragma once
// The automatic skin switch: once the player owns several manikin skins, every few won main
// levels the win sequence puts on an unlocked skin not shown since the pool was last filled.
// The player's toggle ("AutoSkinSwitcherEnabled") stops it; the remote switch
// "store_autochange_on" turns the whole feature off, toggle included.
//
// While the toggle is on, the service watches the won levels (Saves::LevelComplete: +1 on the
// counter) and the skin (Saves::ManikinsSkin: a skin chosen by hand or by a switch leaves the
// pool and starts the count again). The record is saved after every change, the counter of
// each win included, so a process killed between two wins keeps its count. A record that does
// not read is logged and replaced by a new one.
//
// SwitchSkins draws from the pool (refilled when empty) and selects through the store. A skin
// the store refuses (locked, unknown or current) is logged, dropped from the pool, and another
// one is drawn, so a stale id never blocks the switch.
//
// A plain-class service: the bootstrap creates it, calls Initialize with the configured number
// of levels between switches and registers it; DeInitialize drops the subscriptions and saves.
#include <cstdint>

#include "engine/Event.h"
#include "framework/services/IAutoSkinSwitcherService.h"
#include "meta/autoskin/AutoSkinSwitcherData.h"

namespace Woolvane {

class AutoSkinSwitcherService final : public IAutoSkinSwitcherService {
public:
    static constexpr const char* LogStream = "Auto Skin Switcher";

    AutoSkinSwitcherService() = default;
    AutoSkinSwitcherService(const AutoSkinSwitcherService&) = delete;
    AutoSkinSwitcherService& operator=(const AutoSkinSwitcherService&) = delete;
    ~AutoSkinSwitcherService() override;

    void Initialize(int32_t levelsBeforeSwitch);
    void DeInitialize();
    void SwitchSkins() override;
    void Save() const;

    const AutoSkinSwitcherData& Data() const { return _switcherData; }

private:
    void SubscribeToGamePrefs();
    void UnSubscribeFromGamePrefs();
    void OnToggleChanged(int32_t value);
    void OnLevelCompleteChanged(int32_t);
    void OnManikinsSkinChanged(int32_t id);
    static bool IsFeatureOn();

    AutoSkinSwitcherData _switcherData;
    Engine::Subscription _toggleSubscription;
    Engine::Subscription _levelSubscription;
    Engine::Subscription _skinSubscription;
};

}  // namespace Woolvane
