/*
 * Keeps one record, _switcherData, in step with the preferences. Initialize loads it and
 * subscribes; the preference handlers then change the pool and the counter and save at once.
 * SwitchSkins reads that state and relies on the skin handler to record a successful switch, so
 * the handlers must be subscribed while the toggle is on.
 */
#include "meta/autoskin/AutoSkinSwitcherService.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IRemoteConfigSwitches.h"
#include "ui/store/StoreManager.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {
namespace {

void Warn(const std::string& text) {
    Engine::Log::Warning(std::string(AutoSkinSwitcherService::LogStream) + ": " + text);
}

}  // namespace

// A service dropped without DeInitialize leaves no handlers on the preferences: its
// subscriptions end with it.
AutoSkinSwitcherService::~AutoSkinSwitcherService() = default;

void AutoSkinSwitcherService::Initialize(int32_t levelsBeforeSwitch) {
    const std::string& text = Saves::AutoSkinSwitcherData().Value();
    bool create = text.empty();
    if (!create) {
        try {
            _switcherData = AutoSkinSwitcherData::FromJson(text, Saves::AutoSkinSwitcherDataKey);
        } catch (const std::exception& e) {
            Warn(std::string(e.what()) + "; a new record is made");
            create = true;
        }
    }
    if (create) {
        _switcherData = {};
        Save();
    }
    // Set after the load because both a parsed and a new record replace the whole struct, and the
    // stored text does not carry this number. With 3, a counter of 2 does not switch yet and 3
    // does.
    _switcherData._levelsToPlayBeforeSwitch = levelsBeforeSwitch;
    if (AutoSkinSwitcherData::IsSkinSwitchSystemAvailable()) SubscribeToGamePrefs();
    // Subscribed even when the toggle is off, since this handler is what starts the other two when
    // the player turns it on. The Active check keeps a second Initialize from replacing a live
    // subscription.
    if (!_toggleSubscription.Active())
        _toggleSubscription =
            Saves::AutoSkinSwitcherEnabled().OnChanged().Subscribe([this](int32_t value) { OnToggleChanged(value); });
}

void AutoSkinSwitcherService::DeInitialize() {
    _toggleSubscription.Reset();
    UnSubscribeFromGamePrefs();
    Save();
}

void AutoSkinSwitcherService::SubscribeToGamePrefs() {
    if (!_skinSubscription.Active())
        _skinSubscription = Saves::ManikinsSkin().OnChanged().Subscribe([this](int32_t id) { OnManikinsSkinChanged(id); });
    if (!_levelSubscription.Active())
        _levelSubscription =
            Saves::LevelComplete().OnChanged().Subscribe([this](int32_t level) { OnLevelCompleteChanged(level); });
}

void AutoSkinSwitcherService::UnSubscribeFromGamePrefs() {
    _skinSubscription.Reset();
    _levelSubscription.Reset();
}

bool AutoSkinSwitcherService::IsFeatureOn() {
    return ServiceLocator::Resolve<IRemoteConfigSwitches>()->IsAutoChangeSkinsEnabled();
}

// Turning off only stops the watching and leaves the record as it is. Turning on starts afresh:
// the counter returns to 0 and the pool is rebuilt, or stays as it was when there is no store.
void AutoSkinSwitcherService::OnToggleChanged(int32_t value) {
    if (value != 1) {
        UnSubscribeFromGamePrefs();
        return;
    }
    if (StoreManager* store = StoreManager::Instance()) _switcherData.UpdateManikinsPool(store->Items());
    _switcherData._levelsCounter = 0;
    Save();
    SubscribeToGamePrefs();
}

void AutoSkinSwitcherService::OnLevelCompleteChanged(int32_t) {
    // While the remote switch is off, wins are not counted, so the count stands still until the
    // feature is back.
    if (!IsFeatureOn()) return;
    ++_switcherData._levelsCounter;
    Save();
}

void AutoSkinSwitcherService::OnManikinsSkinChanged(int32_t id) {
    if (!IsFeatureOn()) return;
    _switcherData.ExcludeManikinFromPool(id);
    _switcherData._levelsCounter = 0;
    Save();
}

void AutoSkinSwitcherService::SwitchSkins() {
    if (!IsFeatureOn() || !AutoSkinSwitcherData::IsSkinSwitchSystemAvailable() ||
        !_switcherData.IsNeedToSwitchManikin())
        return;
    StoreManager* store = StoreManager::Instance();
    // The counter is left alone here, so a switch that is due stays due for the next call.
    if (!store) return;
    const StorePageSettings& manikins = store->Items();
    bool refilled = false;
    // Each refused id is dropped before the next draw, so the loop ends. With a pool of 3 and 5
    // both refused, the pool empties, is filled once more, and when that runs out too the loop
    // breaks.
    for (;;) {
        if (_switcherData._manikins.empty()) {
            // Refilled once at most: what the store refuses now is not in a fresh pool.
            if (refilled) break;
            _switcherData.UpdateManikinsPool(manikins);
            refilled = true;
        }
        int32_t id = 0;
        if (!_switcherData.TryGetRandomManikinIdFromPool(id)) break;
        // A success changes Saves::ManikinsSkin, whose handler takes the id out of the pool,
        // starts the count again and saves.
        if (StoreUtility::TrySelectManikin(manikins, id)) return;
        Engine::Log::Error("Unable to switch manikin with ID " + std::to_string(id));
        _switcherData.ExcludeManikinFromPool(id);
    }
    // Reached only when no skin could be selected; the full number of levels must be won again
    // before the next try.
    _switcherData._levelsCounter = 0;
    Save();
}

void AutoSkinSwitcherService::Save() const { Saves::AutoSkinSwitcherData().SetValue(_switcherData.ToJson()); }

}  // namespace Woolvane
