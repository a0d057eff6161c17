#pragma once
// The override asset of the milestone events, assets/settings/AnalyticsEventsOverrideSettings.json:
//   {"ModulesToOverride": 2,
//    "Overrides": [{"AnalyticsModule": 2, "GameEventsOverride": [1, 3], "RewardedEventsOverride": [1, 3],
//                   "InterstitialEventsOverride": []}]}
// ModulesToOverride is a set of AnalyticsOverridableModule flags. A back end's adapters use the
// lists of its module only when the asset exists and the module is in ModulesToOverride: then
// exactly the values listed count as milestones (duplicates dropped; an empty list: none).
// Without the asset, a warning and no overrides; a broken asset is an error on the log and no
// overrides. Loaded once and kept. Main thread only.
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Tarvix {

enum class AnalyticsOverridableModule : int { AppMetrica = 1, AppsFlyer = 2, Firebase = 4, Veltrics = 8 };

struct AnalyticsEventsOverrideData {
    AnalyticsOverridableModule AnalyticsModule = AnalyticsOverridableModule::AppMetrica;
    std::vector<int> GameEventsOverride;
    std::vector<int> RewardedEventsOverride;
    std::vector<int> InterstitialEventsOverride;
};

// The sets one adapter uses; a list without a value means the default rule.
struct AnalyticsEventsOverride {
    std::optional<std::set<int>> Game;
    std::optional<std::set<int>> Rewarded;
    std::optional<std::set<int>> Interstitial;
};

class AnalyticsEventsOverrideSettings {
public:
    static constexpr std::string_view AssetPath = "settings/AnalyticsEventsOverrideSettings.json";

    static const AnalyticsEventsOverrideSettings& Instance();
    static bool DoesInstanceExist();
    // Tests: forget the loaded asset (and optionally put this one in its place, as if it existed).
    static void ResetInstance(std::unique_ptr<AnalyticsEventsOverrideSettings> replacement = nullptr);
    // Throws Engine::AssetError naming a mistyped field.
    static AnalyticsEventsOverrideSettings FromJson(const nlohmann::json& json, std::string_view file);

    int ModulesToOverride = 0;
    std::vector<AnalyticsEventsOverrideData> Overrides;

    // What the module's adapters use: nothing overridden unless the asset exists and names it.
    static AnalyticsEventsOverride For(AnalyticsOverridableModule module);
    AnalyticsEventsOverride ForModule(AnalyticsOverridableModule module) const;
};

}  // namespace Tarvix
