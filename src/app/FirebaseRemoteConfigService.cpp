/*
 * Answers every switch of the game from one table: a row gives the key, how it is read and whether
 * a developer override may replace it. The typed getters go through the Switches object, whose
 * Value comes back to F::Value, where the row, the override flag and the SDK's value are brought
 * together. One State object holds the flags, the overrides and the subscriptions.
 * SubscribeFirebaseEvents must have run for the SDK's events to move the two flags; until the
 * defaults are reported, text switches answer 0.
 */
#include "app/FirebaseRemoteConfigService.h"
#include "engine/ProcessState.h"

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/Event.h"
#include "engine/Log.h"
#include "framework/AppMessages.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "sdk/RemoteConfigService.h"
#include "sdk/analytics/VeltricsService.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {
namespace {

using F = FirebaseRemoteConfigService;
using TextMap = std::map<std::string, int, std::less<>>;

// The texts are compared exactly, so "new_1_2" gives New12 while "New_1_2" is not found and falls
// to 0. The map's transparent comparison lets a string_view be looked up without building a
// string.
const TextMap ColorSchemesTexts = {
    {"new_0", static_cast<int>(ColorSchemesType::New0)},
    {"new_1", static_cast<int>(ColorSchemesType::New1)},
    {"new_1_2", static_cast<int>(ColorSchemesType::New12)},
    {"new_2", static_cast<int>(ColorSchemesType::New2)},
};

const TextMap NewModeTexts = {
    {"old", static_cast<int>(NewModeType::Old)},
    {"question", static_cast<int>(NewModeType::Question)},
    {"new_challenge", static_cast<int>(NewModeType::NewChallenge)},
    {"together", static_cast<int>(NewModeType::Together)},
};

// How a key is read: a flag, a number, or a text through its map.
enum class Kind { Flag, Number, Text };

// One switch: its key, how it is read, and whether the developer override applies, with the
// override's starting value. A new switch is one row here (and its member of RemoteSwitch).
struct SwitchRow {
    RemoteSwitch id;
    std::string_view key;
    // Decides which branch of Value answers, and with it whether overrides and the defaults flag
    // are looked at.
    Kind kind;
    bool overridable;
    // Kept in the form Value returns: 0 or 1 for a flag, the member's value for an enumeration.
    int overrideDefault;
    // Set for rows of kind Text, which Value dereferences without a check; null for the other
    // kinds.
    const TextMap* texts;
};

// Row indexes this table by the switch's numeric value, so each row must stand at the position of
// its RemoteSwitch member. The assertion below compares the number of rows and not their order:
// two swapped rows would compile and answer for each other.
const SwitchRow Table[] = {
    {RemoteSwitch::ForceKnitFlow, F::IsForceKnitFlowKey, Kind::Flag, false, 0, nullptr},
    {RemoteSwitch::NewLevels, F::IsNewLevelsKey, Kind::Flag, true, 1, nullptr},
    {RemoteSwitch::DailyBonusesEnabled, F::IsDailyBonusesEnabledKey, Kind::Flag, true, 0, nullptr},
    {RemoteSwitch::OverrideLevelWithEasy, F::IsOverrideLevelWithEasyKey, Kind::Flag, true, 0, nullptr},
    {RemoteSwitch::ChallengesEnabled, F::IsChallengesEnabledKey, Kind::Flag, true, 1, nullptr},
    {RemoteSwitch::AutoChangeSkins, F::IsAutoChangeSkinsKey, Kind::Flag, false, 0, nullptr},
    {RemoteSwitch::KeyChestsEnabled, F::IsKeyChestsEnabledKey, Kind::Flag, false, 0, nullptr},
    {RemoteSwitch::UseLevelGridLayouts, F::IsUseLevelGridLayoutsKey, Kind::Flag, true, 0, nullptr},
    {RemoteSwitch::RateUsShowLevel, F::RateUsShowLevelKey, Kind::Number, false, 0, nullptr},
    {RemoteSwitch::RateUsUseNative, F::RateUsUseNativeKey, Kind::Flag, true, 0, nullptr},
    {RemoteSwitch::AcquireExtraManikinByLayers, F::IsAcquireExtraManikinByLayersKey, Kind::Flag, true, 0, nullptr},
    {RemoteSwitch::PlayWithoutInternet, F::IsPlayWithoutInternetKey, Kind::Flag, true, 1, nullptr},
    {RemoteSwitch::ColorSchemes, F::ColorSchemesKey, Kind::Text, true, 0, &ColorSchemesTexts},
    {RemoteSwitch::NewMode, F::NewModeKey, Kind::Text, true, 0, &NewModeTexts},
};
constexpr size_t SwitchCount = static_cast<size_t>(RemoteSwitch::Count);
static_assert(std::size(Table) == SwitchCount, "one row per switch");

// Expects an id below Count. IsOverridable tests the range before it calls this.
const SwitchRow& Row(RemoteSwitch id) { return Table[static_cast<size_t>(id)]; }

// Takes the starting values from the table, so NewLevels, ChallengesEnabled and
// PlayWithoutInternet begin at 1 and the rest at 0. These values answer as soon as overriding is
// switched on, even if no override was set.
std::array<int, SwitchCount> DefaultOverrides() {
    std::array<int, SwitchCount> values{};
    for (size_t i = 0; i < SwitchCount; ++i) values[i] = Table[i].overrideDefault;
    return values;
}

struct State {
    bool isConfigAvailable = false;
    bool isRemoteConfigReceived = false;
    bool debugIsOverrideValues = false;
    // Indexed like the table. Switches without an override have a slot too, which SetOverride
    // refuses to write.
    std::array<int, SwitchCount> overrides = DefaultOverrides();

    Engine::Subscription defaultConfigSet;
    Engine::Subscription initialized;
    bool subscribed = false;
};

// Built on first use, so a call made during static initialisation finds it constructed.
State& S() {
    static State state;
    return state;
}

// An unknown or empty text gives 0, so a mistyped remote value falls back to the enumeration's
// zero member and raises no error.
int TextValue(const TextMap& map, std::string_view text) {
    auto it = map.find(text);
    return it == map.end() ? 0 : it->second;
}


// Adapts the static functions to the interface the locator hands out. It has no state of its own,
// so one instance serves every caller.
class RemoteConfigSwitches final : public IRemoteConfigSwitches {
public:
    bool IsConfigAvailable() const override { return F::IsConfigAvailable(); }
    bool IsRemoteConfigReceived() const override { return F::IsRemoteConfigReceived(); }
    int Value(RemoteSwitch key) const override { return F::Value(key); }
};

}  // namespace

int F::Value(RemoteSwitch id) {
    const SwitchRow& row = Row(id);
    // Both conditions must hold: a row that is not overridable, such as ForceKnitFlow, keeps
    // reading the remote key while overriding is on.
    const bool overriding = row.overridable && S().debugIsOverrideValues;
    switch (row.kind) {
        // Reads as overriding ? override : (remote ? 1 : 0). A flag does not wait for
        // isConfigAvailable, unlike a text.
        case Kind::Flag: return overriding ? Override(id) : Tarvix::RemoteConfigService::GetBool(row.key) ? 1 : 0;
        // Numbers ignore overrides; the one row of this kind is marked as not overridable to
        // match.
        case Kind::Number: return static_cast<int>(Tarvix::RemoteConfigService::GetLong(row.key));
        case Kind::Text:
            // Nothing is read before the defaults are set, whatever the override says.
            if (!S().isConfigAvailable) return 0;
            if (overriding) return Override(id);
            return TextValue(*row.texts, Tarvix::RemoteConfigService::GetString(row.key));
    }
    return 0;
}

bool F::IsConfigAvailable() { return S().isConfigAvailable; }
bool F::IsRemoteConfigReceived() { return S().isRemoteConfigReceived; }

bool F::DebugIsOverrideValues() { return S().debugIsOverrideValues; }
void F::SetDebugIsOverrideValues(bool value) { S().debugIsOverrideValues = value; }
// The range test comes first and short-circuits, so Row is not indexed with an id outside the
// table.
bool F::IsOverridable(RemoteSwitch id) {
    return static_cast<size_t>(id) < SwitchCount && Row(id).overridable;
}
int F::Override(RemoteSwitch id) {
    // An id outside the table throws, while a switch that cannot be overridden just returns its
    // starting value.
    if (static_cast<size_t>(id) >= SwitchCount) throw std::out_of_range("no such remote switch");
    return S().overrides[static_cast<size_t>(id)];
}
void F::SetOverride(RemoteSwitch id, int value) {
    // Catches ids outside the table as well, and the message then shows "?" in place of the key.
    // The value itself is stored as given, with no check against the switch's kind.
    if (!IsOverridable(id))
        throw std::invalid_argument("remote switch \"" + std::string(static_cast<size_t>(id) < SwitchCount ? Row(id).key : "?") +
                                    "\" has no developer override");
    S().overrides[static_cast<size_t>(id)] = value;
}

bool F::IsForceKnitFlow() { return Switches().IsForceKnitFlow(); }
bool F::IsNewLevels() { return Switches().IsNewLevels(); }
bool F::IsDailyBonusesEnabled() { return Switches().IsDailyBonusesEnabled(); }
bool F::IsOverrideLevelWithEasyOne(int levelIndex) {
    return levelIndex == Rules::EasyLevelIndex && Switches().IsOverrideLevelWithEasy();
}
bool F::IsChallengesEnabled() { return Switches().IsChallengesEnabled(); }
bool F::IsAutoChangeSkinsEnabled() { return Switches().IsAutoChangeSkinsEnabled(); }
bool F::IsKeyChestsEnabled() { return Switches().IsKeyChestsEnabled(); }
bool F::IsUseLevelGridLayouts() { return Switches().IsUseLevelGridLayouts(); }
int F::GetRateUsLevelNumber() { return Switches().GetRateUsLevelNumber(); }
bool F::IsRateUsUseNative() { return Switches().IsRateUsUseNative(); }
bool F::IsAcquireExtraManikinByLayers() { return Switches().IsAcquireExtraManikinByLayers(); }
bool F::IsPlayWithoutInternet() { return Switches().IsPlayWithoutInternet(); }
ColorSchemesType F::GetColorSchemesType() { return Switches().GetColorSchemesType(); }
NewModeType F::GetNewModeType() { return Switches().GetNewModeType(); }

bool F::GetBool(std::string_view key) { return Tarvix::RemoteConfigService::GetBool(key); }
// The platform's integer conversion: the low 32 bits.
int F::GetInt(std::string_view key) {
    // Going through uint32_t keeps the low 32 bits: 4294967301 (2^32 + 5) becomes 5, and
    // 2147483648 becomes -2147483648.
    return static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(Tarvix::RemoteConfigService::GetLong(key))));
}
std::string F::GetString(std::string_view key) { return Tarvix::RemoteConfigService::GetString(key); }

ColorSchemesType F::ToColorSchemesType(std::string_view text) {
    return static_cast<ColorSchemesType>(TextValue(ColorSchemesTexts, text));
}

NewModeType F::ToNewModeType(std::string_view text) { return static_cast<NewModeType>(TextValue(NewModeTexts, text)); }

void F::SubscribeFirebaseEvents() {
    State& s = S();
    // A repeated call changes nothing, so the handlers are not attached twice.
    if (s.subscribed) return;
    s.subscribed = true;
    s.initialized = Tarvix::RemoteConfigService::OnInitialized.Subscribe([] { OnRemoteConfigReceived(); });
    s.defaultConfigSet = Tarvix::RemoteConfigService::OnDefaultConfigSet.Subscribe([] { OnDefaultConfigSet(); });
    // The locator receives the address of a function-local static, which stays valid until the
    // process ends.
    ServiceLocator::Register<IRemoteConfigSwitches>(&Switches());
}

void F::UnsubscribeFirebaseEvents() {
    State& s = S();
    if (!s.subscribed) return;
    s.subscribed = false;
    s.initialized.Reset();
    s.defaultConfigSet.Reset();
    // The entry is removed if it is still this object; a replacement registered by someone else
    // stays in place.
    if (ServiceLocator::TryResolve<IRemoteConfigSwitches>() == &Switches()) ServiceLocator::UnRegister<IRemoteConfigSwitches>();
}

// From here on Value lets text switches read their override or their key.
void F::OnDefaultConfigSet() { S().isConfigAvailable = true; }

void F::OnRemoteConfigReceived() {
    auto all = Tarvix::RemoteConfigService::GetAllValues();
    // Presence is tested before the two keys are read. A name "chest_test" with group "b" is sent
    // as {"chest_test": "b"}; with either one missing or empty nothing is sent, and the rest of
    // the method still runs.
    if (all.contains(std::string(AbGroupKey)) && all.contains(std::string(AbTestNameKey))) {
        std::string name = Tarvix::RemoteConfigService::GetString(AbTestNameKey);
        std::string group = Tarvix::RemoteConfigService::GetString(AbGroupKey);
        // The assignment goes to the maker's analytics, when its Veltrics service is there.
        if (!name.empty() && !group.empty()) {
            if (auto veltrics = Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::VeltricsService>()) {
                Tarvix::AnalyticsProperties properties = Tarvix::AnalyticsProperties::object();
                properties[name] = group;
                veltrics->SetAbProperties("FBS", properties);
            }
        }
    }
    // Dispatched before the flag is set, so code run by the dispatch itself still reads
    // IsRemoteConfigReceived as false. The entry point's wait, which polls the flag, passes at its
    // next check.
    MessageExt::DispatchMessage(nullptr, AppMessages::MessageFirebaseRemoteConfigReceived{});
    S().isRemoteConfigReceived = true;
}

IRemoteConfigSwitches& F::Switches() {
    static RemoteConfigSwitches switches;
    return switches;
}

void F::Reset() {
    // Must come before the state is replaced: a fresh State says it is not subscribed, and the
    // locator entry would then be left behind.
    UnsubscribeFirebaseEvents();
    S() = State{};
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Services, "FirebaseRemoteConfigService", &::Woolvane::FirebaseRemoteConfigService::Reset};
}  // namespace

}  // namespace Woolvane
