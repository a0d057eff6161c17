/*
 * Loads the application settings from JSON and serves levels and manikin settings from them.
 * Levels are kept as raw text and parsed only when one is requested, so a bad level costs a
 * warning then and does not stop loading. Remote switches are looked up again on each request and
 * choose between the two level lists and the easy replacement. A separate pass can check the
 * stored levels and log what it finds.
 */
#include "app/AppConfig.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IRemoteConfigSwitches.h"

namespace Woolvane {
namespace {

constexpr std::string_view DefaultLevelsPrefix = "Default levels";
constexpr std::string_view NewLevelsPrefix = "New levels";
constexpr std::string_view EasyLevelPrefix = "Easy level";

// The result is dereferenced directly, so the switches service must be registered before a level
// is requested.
const IRemoteConfigSwitches& Switches() { return *ServiceLocator::Resolve<IRemoteConfigSwitches>(); }

// Indexes start at 0 but messages count from 1: index 0 of the default list reads "Default levels:
// Level 1".
std::string LevelText(std::string_view prefix, int32_t levelIndex) {
    return std::string(prefix) + ": Level " + std::to_string(levelIndex + 1);
}

// An absent or empty path gives an empty list. A list that fails to load is logged and also
// becomes empty, so the rest of the configuration can still load.
RawLevelsConfig LoadList(const nlohmann::json& json, std::string_view field, std::string_view file) {
    const std::string path = Engine::Assets::Optional<std::string>(json, field, "", file);
    if (path.empty()) return {};
    try {
        return RawLevelsConfig::Load(path);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Level list \"") + std::string(field) + "\" not loaded: " + e.what());
        return {};
    }
}

}  // namespace

// Failures in the level lists and the easy level text are handled locally; other exceptions, such
// as those from reading the main file, reach the caller.
AppConfig AppConfig::Load(std::string_view path) {
    using Engine::Assets;
    const nlohmann::json json = Assets::LoadJson(path);
    AppConfig config;
    config._levelsToPlayBeforeAutoSwitch = Assets::Optional<int32_t>(json, "levelsToPlayBeforeAutoSwitch", 2, path);
    config._rollbacksCountPerRewardedAds = Assets::Optional<int32_t>(json, "rollbacksCountPerRewardedAds", 0, path);
    config._isAddressablesFlow = Assets::Optional<bool>(json, "isAddressablesFlow", false, path);
    if (json.contains("manikins")) {
        const nlohmann::json& manikins = Assets::RequireArray(json, "manikins", path);
        for (size_t i = 0; i < manikins.size(); ++i) config._manikins.push_back(ManikinConfig::FromJson(manikins[i], path));
    }
    config._rawLevelsConfigDefault = LoadList(json, "rawLevelsConfigDefault", path);
    config._rawLevelsConfigNew = LoadList(json, "rawLevelsConfigNew", path);
    const std::string easyPath = Assets::Optional<std::string>(json, "rawLevelSpecificEasy", "", path);
    if (!easyPath.empty()) {
        try {
            config._rawLevelSpecificEasy = Assets::ReadText(easyPath);
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("Easy level not loaded: ") + e.what());
        }
    }
    return config;
}

// Turns a standard exception from Load into a logged error and a default-constructed
// configuration, so the caller still gets an object to work with.
AppConfig AppConfig::LoadOrDefault(std::string_view path) {
    try {
        return Load(path);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Application configuration not loaded, using an empty one: ") + e.what());
        return AppConfig{};
    }
}

bool AppConfig::TryReadLevel(const std::string& text, std::string_view prefix, int32_t levelIndex,
                             LevelConfig& levelConfig) {
    std::string error;
    LevelConfig level;
    // The colour check runs only on a level that parsed, and error holds the reason from whichever
    // step failed. The level is built in a local, so the caller's levelConfig stays unchanged on
    // failure.
    if (LevelConfig::TryFromJson(text, level, error) && LevelConfig::HasFullColorSets(level, error)) {
        levelConfig = std::move(level);
        return true;
    }
    Engine::Log::Warning(LevelText(prefix, levelIndex) + " is not correct (" + error + "); skipped");
    return false;
}

bool AppConfig::TryGetLevelConfig(int32_t levelIndex, LevelConfig& levelConfig) const {
    // If the easy text is rejected, control falls through to the ordinary level at the same index.
    if (levelIndex == EasyLevelIndex && Switches().IsOverrideLevelWithEasy() &&
        TryReadLevel(_rawLevelSpecificEasy, EasyLevelPrefix, levelIndex, levelConfig)) {
        return true;
    }
    const RawLevelsConfig& levels = GetRawLevelsConfig();
    // An index outside the chosen list returns false without a log message.
    if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= levels.RawLevels.size()) return false;
    // The list is recognised by its address, which works only because GetRawLevelsConfig returns a
    // reference to a member and not a copy.
    const std::string_view prefix = &levels == &_rawLevelsConfigNew ? NewLevelsPrefix : DefaultLevelsPrefix;
    return TryReadLevel(levels.RawLevels[levelIndex], prefix, levelIndex, levelConfig);
}

const RawLevelsConfig& AppConfig::GetRawLevelsConfig() const {
    return Switches().IsNewLevels() ? _rawLevelsConfigNew : _rawLevelsConfigDefault;
}

// If a type is listed twice, the first entry wins. The pointer refers to an element of this
// object's own list, and is null when the type has no entry.
const ManikinConfig* AppConfig::GetManikinConfig(ManikinType type) const {
    for (const ManikinConfig& config : _manikins) {
        if (config.manikinType == type) return &config;
    }
    return nullptr;
}

const ManikinConfig* AppConfig::GetCurrentManikinConfig() const {
    return GetManikinConfig(ToManikinType(Saves::ManikinsSkin().Value()));
}

// Counts each colour over all stacks, leaving out empty and locked slots, and requires exactly
// ManikinLayersCount of each. If that is 4, a colour found 8 times fails just as one found 3 times
// does; a level without colours passes.
bool AppConfig::VerifyLevelConfig(const LevelConfig& levelConfig) {
    std::map<int32_t, int32_t> counts;
    for (const auto& stack : levelConfig.Manikins) {
        for (int32_t value : stack) {
            if (value != EmptyColorId && value != LockedColorId) ++counts[value];
        }
    }
    for (const auto& [color, count] : counts) {
        if (count != ManikinLayersCount) return false;
    }
    return true;
}

// Checks both lists whatever the switches say. Rejected levels are only logged and stay in their
// lists.
void AppConfig::VerifyAllLevels() const {
    auto verify = [](const std::string& text, std::string_view prefix, int32_t levelIndex) {
        std::string error;
        LevelConfig level;
        if (!LevelConfig::TryFromJson(text, level, error) || !VerifyLevelConfig(level)) {
            Engine::Log::Warning(LevelText(prefix, levelIndex) + " is not correct");
        }
    };
    for (size_t i = 0; i < _rawLevelsConfigDefault.RawLevels.size(); ++i) {
        verify(_rawLevelsConfigDefault.RawLevels[i], DefaultLevelsPrefix, static_cast<int32_t>(i));
    }
    Engine::Log::Info("Verified default levels");
    for (size_t i = 0; i < _rawLevelsConfigNew.RawLevels.size(); ++i) {
        verify(_rawLevelsConfigNew.RawLevels[i], NewLevelsPrefix, static_cast<int32_t>(i));
    }
    Engine::Log::Info("Verified new levels");
    verify(_rawLevelSpecificEasy, EasyLevelPrefix, EasyLevelIndex);
    Engine::Log::Info("Verified easy level");
}

}  // namespace Woolvane
