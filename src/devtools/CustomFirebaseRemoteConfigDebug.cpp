/*
 * Drives a page of toggles from one table, Rows, which ties each toggle but the master to a remote
 * switch and to the steps that follow a change. Refresh copies the stored overrides into the
 * toggles. SetToggle takes a flip, updates the toggle states and hands over to the master, flag or
 * radio handler, which stores the override and then runs the steps. The handlers do nothing while
 * _isEnabledFlag is down, so Refresh has to run first.
 */
#include "devtools/CustomFirebaseRemoteConfigDebug.h"

#include <initializer_list>

#include "framework/services/IAppFlow.h"
#include "app/FirebaseRemoteConfigService.h"
#include "framework/AppMessages.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"

namespace Woolvane {
namespace {

using F = FirebaseRemoteConfigService;
using T = CustomFirebaseRemoteConfigDebug::ToggleId;

// What a handler does after setting its override, in order.
enum class Step { Clear, Restart, ConfigUpdated, RemoteConfigReceived };

// One toggle of the page. The radios of a group are rows that share a key and differ in value:
// ColorSchemesNew2 stores 2 under ColorSchemes. A flag stores 1 or 0 and leaves value unread.
struct Row {
    T id;
    RemoteSwitch key;
    int value;  // a radio's value; flags take the toggle's state
    std::initializer_list<Step> steps;
    std::string_view label;
};

// Steps run from left to right, so their order is part of the behaviour: the NewMode rows clear
// the cached level before they restart. Every toggle needs a row here except Override, which
// SetToggle and Label treat on their own.
const Row Rows[] = {
    {T::IsNewLevels, RemoteSwitch::NewLevels, 0, {Step::Clear}, "new_levels"},
    {T::IsNewThirtyOneLevel, RemoteSwitch::OverrideLevelWithEasy, 0, {Step::Clear}, "new_lvl31"},
    {T::DailyBonus, RemoteSwitch::DailyBonusesEnabled, 0, {Step::Clear, Step::ConfigUpdated}, "daily_bonus_on"},
    {T::Challenges, RemoteSwitch::ChallengesEnabled, 0, {Step::Clear, Step::ConfigUpdated}, "challenge_on"},
    {T::IsUseLevelGridLayouts, RemoteSwitch::UseLevelGridLayouts, 0, {Step::Restart}, "new_object_location"},
    {T::IsAcquireExtraManikinByLayers, RemoteSwitch::AcquireExtraManikinByLayers, 0,
     {Step::Restart, Step::Clear, Step::RemoteConfigReceived}, "boost_ad_object"},
    {T::IsPlayWithoutInternet, RemoteSwitch::PlayWithoutInternet, 0, {}, "play_without_internet"},
    {T::IsRateUsUseNative, RemoteSwitch::RateUsUseNative, 0, {}, "rateus_use_native"},
    {T::ColorSchemesNew0, RemoteSwitch::ColorSchemes, 0, {Step::ConfigUpdated, Step::Restart}, "color_schemes new_0"},
    {T::ColorSchemesNew1, RemoteSwitch::ColorSchemes, 1, {Step::ConfigUpdated, Step::Restart}, "color_schemes new_1"},
    {T::ColorSchemesNew2, RemoteSwitch::ColorSchemes, 2, {Step::ConfigUpdated, Step::Restart}, "color_schemes new_2"},
    {T::ColorSchemesNew12, RemoteSwitch::ColorSchemes, 3, {Step::ConfigUpdated, Step::Restart}, "color_schemes new_1_2"},
    {T::NewModeOld, RemoteSwitch::NewMode, 0, {Step::ConfigUpdated, Step::Clear, Step::Restart}, "new_mode old"},
    {T::NewModeQuestion, RemoteSwitch::NewMode, 1, {Step::ConfigUpdated, Step::Clear, Step::Restart},
     "new_mode question"},
    {T::NewModeNewChallenge, RemoteSwitch::NewMode, 2, {Step::ConfigUpdated, Step::Clear, Step::Restart},
     "new_mode new_challenge"},
    {T::NewModeTogether, RemoteSwitch::NewMode, 3, {Step::ConfigUpdated, Step::Clear, Step::Restart},
     "new_mode together"},
};

// Null for Override, which has no row; callers must check or rule that id out first.
const Row* Find(T id) {
    for (const Row& row : Rows)
        if (row.id == id) return &row;
    return nullptr;
}

// Decided by key, so a new radio group has to be added here; otherwise its toggles would be
// handled as flags and store 1 or 0 instead of their value.
bool IsRadio(const Row& row) { return row.key == RemoteSwitch::ColorSchemes || row.key == RemoteSwitch::NewMode; }

void Run(Step step) {
    switch (step) {
        case Step::Clear: Saves::DebugClearCachedGameplayData(); break;
        case Step::Restart:
            // Each service is checked for registration before it is resolved, and without an
            // active session there is nothing to restart.
            if (ServiceLocator::IsRegistered<GameplaySession>() &&
                ServiceLocator::Resolve<GameplaySession>()->HasActiveSession() && ServiceLocator::IsRegistered<IAppFlow>())
                ServiceLocator::Resolve<IAppFlow>()->RestartGameplay();
            break;
        case Step::ConfigUpdated: MessageExt::DispatchMessage(nullptr, AppMessages::MessageDebugFirebaseConfigUpdated{}); break;
        case Step::RemoteConfigReceived:
            MessageExt::DispatchMessage(nullptr, AppMessages::MessageFirebaseRemoteConfigReceived{});
            break;
    }
}

}  // namespace

std::string_view CustomFirebaseRemoteConfigDebug::Label(ToggleId id) {
    if (id == T::Override) return "override remote values";
    const Row* row = Find(id);
    return row ? row->label : "";
}

void CustomFirebaseRemoteConfigDebug::OnEnable() { Refresh(); }

void CustomFirebaseRemoteConfigDebug::Refresh() {
    // Lowered while the page is being filled, so a handler called in that time would store
    // nothing.
    _isEnabledFlag = false;
    _toggles[static_cast<size_t>(T::Override)].isOn = F::DebugIsOverrideValues();
    // The master stays usable whatever the override state, as it is the way to switch overriding
    // on.
    _toggles[static_cast<size_t>(T::Override)].interactable = true;
    for (const Row& row : Rows) {
        const int current = F::Override(row.key);
        // A stored ColorSchemes of 2 lights ColorSchemesNew2 alone, and a value matching no row
        // lights none of the group. For a flag, anything but 0 counts as on.
        _toggles[static_cast<size_t>(row.id)].isOn = IsRadio(row) ? current == row.value : current != 0;
    }
    SetInteractable(F::DebugIsOverrideValues());
    _isEnabledFlag = true;
}

// Walks the rows only, so the master toggle is not affected.
void CustomFirebaseRemoteConfigDebug::SetInteractable(bool on) {
    for (const Row& row : Rows) _toggles[static_cast<size_t>(row.id)].interactable = on;
}

void CustomFirebaseRemoteConfigDebug::SetToggle(ToggleId id, bool isOn) {
    Toggle& toggle = _toggles[static_cast<size_t>(id)];
    // Toggles start out not interactable, so before the first Refresh every flip ends here.
    if (!toggle.interactable || toggle.isOn == isOn) return;
    const Row* row = Find(id);
    // A radio goes off only when another of its group comes on.
    if (row && IsRadio(*row) && !isOn) return;
    toggle.isOn = isOn;
    // Must come before the row is dereferenced below, because row is null for the master.
    if (id == T::Override) {
        OnToggleOverride(isOn);
        return;
    }
    if (!IsRadio(*row)) {
        OnToggleFlag(id, isOn);
        return;
    }
    for (const Row& other : Rows)
        if (other.key == row->key && other.id != id && _toggles[static_cast<size_t>(other.id)].isOn) {
            // The old radio goes off before the new one is reported, so its group never shows two
            // on. Going from ColorSchemesNew1 to ColorSchemesNew2, the call for New1 stores
            // nothing and the final call stores 2.
            _toggles[static_cast<size_t>(other.id)].isOn = false;
            OnToggleRadio(other.id, false);
        }
    OnToggleRadio(id, true);
}

void CustomFirebaseRemoteConfigDebug::OnToggleOverride(bool value) {
    if (!_isEnabledFlag) return;
    F::SetDebugIsOverrideValues(value);
    SetInteractable(value);
    // The master has no row to list its steps, so the clearing of the cached level is called
    // directly, after the new state is set.
    Run(Step::Clear);
}

void CustomFirebaseRemoteConfigDebug::OnToggleFlag(ToggleId id, bool value) {
    const Row* row = Find(id);
    if (!_isEnabledFlag || !row) return;
    // Stored before the steps run, so that a restart or a listener that reads the override finds
    // the new value.
    F::SetOverride(row->key, value ? 1 : 0);
    for (Step step : row->steps) Run(step);
}

void CustomFirebaseRemoteConfigDebug::OnToggleRadio(ToggleId id, bool value) {
    const Row* row = Find(id);
    // The call for the radio going off stops at !value, so one change of a group writes one
    // override and runs the steps once.
    if (!_isEnabledFlag || !row || !value) return;
    F::SetOverride(row->key, row->value);
    for (Step step : row->steps) Run(step);
}

}  // namespace Woolvane
