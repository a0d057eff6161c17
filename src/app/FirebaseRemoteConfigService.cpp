#include "app/FirebaseRemoteConfigService.h"

#include <climits>
#include <cstdint>
#include <utility>

#include "engine/Log.h"
#include "framework/AppMessages.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "sdk/RemoteConfigService.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {
namespace {

struct State {
    bool isConfigAvailable = false;
    bool isRemoteConfigReceived = false;

    bool debugIsOverrideValues = false;
    bool debugIsNewLevels = true;
    bool debugIsDailyBonusEnabled = false;
    bool debugIsNewThirtyOneLevel = false;
    bool debugIsChallengesEnabled = true;
    bool debugIsUseLevelGridLayouts = false;
    bool debugIsAcquireExtraManikinByLayers = false;
    bool debugIsPlayWithoutInternet = true;
    ColorSchemesType debugColorSchemesType = ColorSchemesType::New0;
    NewModeType debugNewModeType = NewModeType::Old;
    bool debugIsRateUsUseNative = false;

    int defaultConfigSetId = 0;
    int initializedId = 0;
    bool subscribed = false;
    FirebaseRemoteConfigService::AbPropertiesForwarder abForwarder;
};

State& S() {
    static State state;
    return state;
}

const std::map<std::string, ColorSchemesType, std::less<>>& ColorSchemesTypeMap() {
    static const std::map<std::string, ColorSchemesType, std::less<>> map = {
        {"new_0", ColorSchemesType::New0},
        {"new_1", ColorSchemesType::New1},
        {"new_1_2", ColorSchemesType::New12},
        {"new_2", ColorSchemesType::New2},
    };
    return map;
}

const std::map<std::string, NewModeType, std::less<>>& NewModeTypeMap() {
    static const std::map<std::string, NewModeType, std::less<>> map = {
        {"old", NewModeType::Old},
        {"question", NewModeType::Question},
        {"new_challenge", NewModeType::NewChallenge},
        {"together", NewModeType::Together},
    };
    return map;
}

bool Overridable(std::string_view key, bool overrideValue) {
    return S().debugIsOverrideValues ? overrideValue : Tarvix::RemoteConfigService::GetBool(key);
}

using F = FirebaseRemoteConfigService;

class RemoteConfigSwitches final : public IRemoteConfigSwitches {
public:
    bool IsForceKnitFlow() const override { return F::IsForceKnitFlow(); }
    bool IsNewLevels() const override { return F::IsNewLevels(); }
    bool IsDailyBonusesEnabled() const override { return F::IsDailyBonusesEnabled(); }
    bool IsOverrideLevelWithEasyOne(int levelIndex) const override { return F::IsOverrideLevelWithEasyOne(levelIndex); }
    bool IsChallengesEnabled() const override { return F::IsChallengesEnabled(); }
    bool IsAutoChangeSkinsEnabled() const override { return F::IsAutoChangeSkinsEnabled(); }
    bool IsKeyChestsEnabled() const override { return F::IsKeyChestsEnabled(); }
    bool IsUseLevelGridLayouts() const override { return F::IsUseLevelGridLayouts(); }
    int GetRateUsLevelNumber() const override { return F::GetRateUsLevelNumber(); }
    bool IsRateUsUseNative() const override { return F::IsRateUsUseNative(); }
    bool IsAcquireExtraManikinByLayers() const override { return F::IsAcquireExtraManikinByLayers(); }
    bool IsPlayWithoutInternet() const override { return F::IsPlayWithoutInternet(); }
    ColorSchemesType GetColorSchemesType() const override { return F::GetColorSchemesType(); }
    NewModeType GetNewModeType() const override { return F::GetNewModeType(); }
};

}  // namespace

bool F::IsConfigAvailable() { return S().isConfigAvailable; }
bool F::IsRemoteConfigReceived() { return S().isRemoteConfigReceived; }

bool F::DebugIsOverrideValues() { return S().debugIsOverrideValues; }
void F::SetDebugIsOverrideValues(bool value) { S().debugIsOverrideValues = value; }
bool F::DebugIsNewLevels() { return S().debugIsNewLevels; }
void F::SetDebugIsNewLevels(bool value) { S().debugIsNewLevels = value; }
bool F::DebugIsDailyBonusEnabled() { return S().debugIsDailyBonusEnabled; }
void F::SetDebugIsDailyBonusEnabled(bool value) { S().debugIsDailyBonusEnabled = value; }
bool F::DebugIsNewThirtyOneLevel() { return S().debugIsNewThirtyOneLevel; }
void F::SetDebugIsNewThirtyOneLevel(bool value) { S().debugIsNewThirtyOneLevel = value; }
bool F::DebugIsChallengesEnabled() { return S().debugIsChallengesEnabled; }
void F::SetDebugIsChallengesEnabled(bool value) { S().debugIsChallengesEnabled = value; }
bool F::DebugIsUseLevelGridLayouts() { return S().debugIsUseLevelGridLayouts; }
void F::SetDebugIsUseLevelGridLayouts(bool value) { S().debugIsUseLevelGridLayouts = value; }
bool F::DebugIsAcquireExtraManikinByLayers() { return S().debugIsAcquireExtraManikinByLayers; }
void F::SetDebugIsAcquireExtraManikinByLayers(bool value) { S().debugIsAcquireExtraManikinByLayers = value; }
bool F::DebugIsPlayWithoutInternet() { return S().debugIsPlayWithoutInternet; }
void F::SetDebugIsPlayWithoutInternet(bool value) { S().debugIsPlayWithoutInternet = value; }
ColorSchemesType F::DebugColorSchemesType() { return S().debugColorSchemesType; }
void F::SetDebugColorSchemesType(ColorSchemesType value) { S().debugColorSchemesType = value; }
NewModeType F::DebugNewModeType() { return S().debugNewModeType; }
void F::SetDebugNewModeType(NewModeType value) { S().debugNewModeType = value; }
bool F::DebugIsRateUsUseNative() { return S().debugIsRateUsUseNative; }
void F::SetDebugIsRateUsUseNative(bool value) { S().debugIsRateUsUseNative = value; }

bool F::IsForceKnitFlow() { return Tarvix::RemoteConfigService::GetBool(IsForceKnitFlowKey); }
bool F::IsNewLevels() { return Overridable(IsNewLevelsKey, S().debugIsNewLevels); }
bool F::IsDailyBonusesEnabled() { return Overridable(IsDailyBonusesEnabledKey, S().debugIsDailyBonusEnabled); }
bool F::IsOverrideLevelWithEasyOne(int levelIndex) {
    if (levelIndex != Rules::EasyLevelIndex) return false;
    return Overridable(IsOverrideLevelWithEasyKey, S().debugIsNewThirtyOneLevel);
}
bool F::IsChallengesEnabled() { return Overridable(IsChallengesEnabledKey, S().debugIsChallengesEnabled); }
bool F::IsAutoChangeSkinsEnabled() { return Tarvix::RemoteConfigService::GetBool(IsAutoChangeSkinsKey); }
bool F::IsKeyChestsEnabled() { return Tarvix::RemoteConfigService::GetBool(IsKeyChestsEnabledKey); }
bool F::IsUseLevelGridLayouts() { return Overridable(IsUseLevelGridLayoutsKey, S().debugIsUseLevelGridLayouts); }
int F::GetRateUsLevelNumber() { return static_cast<int>(Tarvix::RemoteConfigService::GetLong(RateUsShowLevelKey)); }
bool F::IsRateUsUseNative() { return Overridable(RateUsUseNativeKey, S().debugIsRateUsUseNative); }
bool F::IsAcquireExtraManikinByLayers() {
    return Overridable(IsAcquireExtraManikinByLayersKey, S().debugIsAcquireExtraManikinByLayers);
}
bool F::IsPlayWithoutInternet() { return Overridable(IsPlayWithoutInternetKey, S().debugIsPlayWithoutInternet); }

ColorSchemesType F::GetColorSchemesType() {
    if (!S().isConfigAvailable) return ColorSchemesType::New0;
    if (S().debugIsOverrideValues) return S().debugColorSchemesType;
    return ToColorSchemesType(Tarvix::RemoteConfigService::GetString(ColorSchemesKey));
}

NewModeType F::GetNewModeType() {
    if (!S().isConfigAvailable) return NewModeType::Old;
    if (S().debugIsOverrideValues) return S().debugNewModeType;
    return ToNewModeType(Tarvix::RemoteConfigService::GetString(NewModeKey));
}

bool F::GetBool(std::string_view key) { return Tarvix::RemoteConfigService::GetBool(key); }
// The platform's integer conversion: the low 32 bits.
int F::GetInt(std::string_view key) {
    return static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(Tarvix::RemoteConfigService::GetLong(key))));
}
std::string F::GetString(std::string_view key) { return Tarvix::RemoteConfigService::GetString(key); }

ColorSchemesType F::ToColorSchemesType(std::string_view text) {
    const auto& map = ColorSchemesTypeMap();
    auto it = map.find(text);
    return it == map.end() ? ColorSchemesType::New0 : it->second;
}

NewModeType F::ToNewModeType(std::string_view text) {
    const auto& map = NewModeTypeMap();
    auto it = map.find(text);
    return it == map.end() ? NewModeType::Old : it->second;
}

void F::SubscribeFirebaseEvents() {
    State& s = S();
    if (s.subscribed) return;
    s.subscribed = true;
    s.initializedId = Tarvix::RemoteConfigService::OnInitialized.Add([] { OnRemoteConfigReceived(); });
    s.defaultConfigSetId = Tarvix::RemoteConfigService::OnDefaultConfigSet.Add([] { OnDefaultConfigSet(); });
    ServiceLocator::Register<IRemoteConfigSwitches>(&Switches());
}

void F::UnsubscribeFirebaseEvents() {
    State& s = S();
    if (!s.subscribed) return;
    s.subscribed = false;
    Tarvix::RemoteConfigService::OnInitialized.Remove(s.initializedId);
    Tarvix::RemoteConfigService::OnDefaultConfigSet.Remove(s.defaultConfigSetId);
    if (ServiceLocator::IsRegistered<IRemoteConfigSwitches>() &&
        ServiceLocator::Resolve<IRemoteConfigSwitches>() == &Switches()) {
        ServiceLocator::UnRegister<IRemoteConfigSwitches>();
    }
}

void F::OnDefaultConfigSet() { S().isConfigAvailable = true; }

void F::OnRemoteConfigReceived() {
    auto all = Tarvix::RemoteConfigService::GetAllValues();
    if (all.contains(std::string(AbGroupKey)) && all.contains(std::string(AbTestNameKey))) {
        std::string name = Tarvix::RemoteConfigService::GetString(AbTestNameKey);
        std::string group = Tarvix::RemoteConfigService::GetString(AbGroupKey);
        if (!name.empty() && !group.empty() && S().abForwarder) {
            S().abForwarder("FBS", {{name, group}});
        }
    }
    MessageExt::DispatchMessage(nullptr, AppMessages::MessageFirebaseRemoteConfigReceived{});
    S().isRemoteConfigReceived = true;
}

void F::SetAbPropertiesForwarder(AbPropertiesForwarder forwarder) { S().abForwarder = std::move(forwarder); }

IRemoteConfigSwitches& F::Switches() {
    static RemoteConfigSwitches switches;
    return switches;
}

void F::Reset() {
    UnsubscribeFirebaseEvents();
    S() = State{};
}

}  // namespace Woolvane
