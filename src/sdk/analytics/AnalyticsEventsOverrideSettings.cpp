/*
 * Loads the override asset on first use and answers which milestone values a back end's adapters
 * should use. Instance keeps the result together with a flag that tells a loaded asset from plain
 * defaults, and For consults that flag before it asks ForModule. ForModule then needs both the
 * module's bit and an entry for the module.
 */
#include "sdk/analytics/AnalyticsEventsOverrideSettings.h"
#include "engine/ProcessState.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace Tarvix {
namespace {

// After the first load instance is set even when there is no usable asset, so exists is what tells
// the two cases apart.
struct Loaded {
    std::unique_ptr<AnalyticsEventsOverrideSettings> instance;
    bool exists = false;
};

Loaded& State() {
    static Loaded loaded;
    return loaded;
}

std::vector<int> IntList(const nlohmann::json& obj, std::string_view field, std::string_view file) {
    // A missing field gives an empty list, not an absent one. In an entry that is used, leaving
    // out GameEventsOverride therefore means no level milestones, not the default rule.
    if (!obj.contains(field)) return {};
    return Engine::Assets::As<std::vector<int>>(obj.at(std::string(field)), field, file);
}

}  // namespace

const AnalyticsEventsOverrideSettings& AnalyticsEventsOverrideSettings::Instance() {
    Loaded& state = State();
    if (state.instance) return *state.instance;
    // The defaults are stored before loading is tried, so a missing or broken asset is reported
    // once and not read again on every call.
    state.instance = std::make_unique<AnalyticsEventsOverrideSettings>();
    if (!Engine::Assets::Exists(AssetPath)) {
        Engine::Log::Warning("No instance of AnalyticsEventsOverrideSettings found, using default values");
        return *state.instance;
    }
    // The assignment happens only after FromJson has returned, so an exception leaves the defaults
    // untouched and exists false.
    try {
        *state.instance = FromJson(Engine::Assets::LoadJson(AssetPath), AssetPath);
        state.exists = true;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Analytics event overrides not loaded, using none: ") + e.what());
    }
    return *state.instance;
}

bool AnalyticsEventsOverrideSettings::DoesInstanceExist() {
    // Called for its effect: the flag has no meaning until loading has been tried.
    Instance();
    return State().exists;
}

void AnalyticsEventsOverrideSettings::ResetInstance(std::unique_ptr<AnalyticsEventsOverrideSettings> replacement) {
    // The flag must be read off before the move, which leaves replacement null. With a null
    // replacement both fields are cleared and the next Instance loads the asset again.
    State().exists = replacement != nullptr;
    State().instance = std::move(replacement);
}

AnalyticsEventsOverrideSettings AnalyticsEventsOverrideSettings::FromJson(const nlohmann::json& json,
                                                                          std::string_view file) {
    using Engine::Assets;
    AnalyticsEventsOverrideSettings s;
    s.ModulesToOverride = Assets::Optional<int>(json, "ModulesToOverride", 0, file);
    if (json.contains("Overrides")) {
        const nlohmann::json& list = Assets::RequireArray(json, "Overrides", file);
        // The index goes into the error text, for example "Overrides[1]" for the second entry. An
        // exception in one entry gives up the whole asset, including the entries already read.
        for (size_t i = 0; i < list.size(); ++i) {
            const nlohmann::json& item = Assets::AsObject(list[i], "Overrides[" + std::to_string(i) + "]", file);
            AnalyticsEventsOverrideData data;
            data.AnalyticsModule = AnalyticsOverridableModule(Assets::Require<int>(item, "AnalyticsModule", file));
            data.GameEventsOverride = IntList(item, "GameEventsOverride", file);
            data.RewardedEventsOverride = IntList(item, "RewardedEventsOverride", file);
            data.InterstitialEventsOverride = IntList(item, "InterstitialEventsOverride", file);
            s.Overrides.push_back(std::move(data));
        }
    }
    return s;
}

AnalyticsEventsOverride AnalyticsEventsOverrideSettings::For(AnalyticsOverridableModule module) {
    const AnalyticsEventsOverrideSettings& settings = Instance();
    if (!State().exists) return {};
    return settings.ForModule(module);
}

AnalyticsEventsOverride AnalyticsEventsOverrideSettings::ForModule(AnalyticsOverridableModule module) const {
    AnalyticsEventsOverride result;
    // The flags are bits: 6 is 2 + 4 and covers AppsFlyer and Firebase, while for AppMetrica 6 & 1
    // is 0 and nothing is overridden.
    if ((ModulesToOverride & int(module)) == 0) return result;
    for (const AnalyticsEventsOverrideData& data : Overrides) {
        // The first entry for the module wins, and a later one for the same module is not looked
        // at. All three sets get a value together; a list [3, 1, 3] becomes the set {1, 3}.
        if (data.AnalyticsModule != module) continue;
        result.Game = std::set<int>(data.GameEventsOverride.begin(), data.GameEventsOverride.end());
        result.Rewarded = std::set<int>(data.RewardedEventsOverride.begin(), data.RewardedEventsOverride.end());
        result.Interstitial =
            std::set<int>(data.InterstitialEventsOverride.begin(), data.InterstitialEventsOverride.end());
        return result;
    }
    // The module's bit is set but it has no entry, so the three sets stay without a value and the
    // default rule applies.
    return result;
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::SdkCore, "AnalyticsEventsOverrideSettings", [] { ::Tarvix::AnalyticsEventsOverrideSettings::ResetInstance(); }};
}  // namespace

}  // namespace Tarvix
