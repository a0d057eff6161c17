/*
 * Derives the current scheme from the level counter and the remotely chosen list each time it is
 * asked, and stores no current index. Loading fills the lists; Load registers the handlers and
 * starts a routine that waits for the scene, after which messages drive the background. Each path
 * that shows the game background first enables the scheme's own background under the parent, then
 * switches between that parent and the carousel. Palettes are not pushed anywhere from here:
 * callers fetch the current group.
 */
#include "meta/colorschemes/ColorSchemeService.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "framework/GameplaySession.h"
#include "framework/services/IAppFlow.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "meta/colorschemes/BackgroundReferencesService.h"

namespace Woolvane {
namespace {

using CarouselMessage = Woolvane::ColorScheme::MessageColorSchemeShowCarouselBackground;
using DebugConfigMessage = AppMessages::MessageDebugFirebaseConfigUpdated;

ColorSchemesType ChosenType() { return ServiceLocator::Resolve<IRemoteConfigSwitches>()->GetColorSchemesType(); }

using PaletteGroups = std::map<std::string, std::shared_ptr<ColorPaletteGroup>>;

// One entry of a scheme list; throws Engine::AssetError naming the field.
ColorSchemeService::ColorScheme SchemeFromJson(const nlohmann::json& value, const std::string& where,
                                               std::string_view path, const PaletteGroups& groups) {
    using Engine::Assets;
    const nlohmann::json& entry = Assets::AsObject(value, where, path);
    const std::string background = Assets::Require<std::string>(entry, "BackgroundType", path);
    const std::string groupName = Assets::Require<std::string>(entry, "ColorPaletteGroup", path);
    GameplayBackgroundType backgroundType = GameplayBackgroundType::GameplayBack1;
    // On success TryParse has written the parsed type into backgroundType, so the initial
    // GameplayBack1 never stands in for an unknown name.
    if (!TryParse(background, backgroundType)) {
        throw Engine::AssetError(path, "field \"BackgroundType\": unknown background \"" + background + "\"");
    }
    auto group = groups.find(groupName);
    if (group == groups.end()) {
        throw Engine::AssetError(path, "field \"ColorPaletteGroup\": unknown palette group \"" + groupName + "\"");
    }
    // The group is shared, not copied: schemes naming the same group use the same palettes and
    // materials.
    return {backgroundType, group->second};
}

BackgroundReferencesService* BackgroundReferences() { return ServiceLocator::TryResolve<BackgroundReferencesService>(); }

}  // namespace

void ColorSchemeService::Load() {
    ServiceLocator::Register<ColorSchemeService>(this);
    MessageExt::RegisterHandler<CarouselMessage>(this);
    MessageExt::RegisterHandler<DebugConfigMessage>(this);
    StartRoutine(CoSetup());
}

void ColorSchemeService::UnLoad() {
    MessageExt::UnRegisterHandler<CarouselMessage>(this);
    MessageExt::UnRegisterHandler<DebugConfigMessage>(this);
    ServiceLocator::UnRegister<ColorSchemeService>();
}

bool ColorSchemeService::IsAppFlowRegistered() { return ServiceLocator::IsRegistered<IAppFlow>(); }

// Prefers the live level index; the stored level answers only while no flow is registered, so a
// scheme can be asked for before the flow exists.
int ColorSchemeService::LevelCounter() {
    if (const IAppFlow* flow = ServiceLocator::TryResolve<IAppFlow>()) return flow->CurrentLevelIndex();
    return Saves::LevelComplete().Value();
}

const std::vector<ColorSchemeService::ColorScheme>& ColorSchemeService::ColorSchemes(ColorSchemesType type) const {
    switch (type) {
        case ColorSchemesType::New1: return _colorSchemesNew1;
        case ColorSchemesType::New2: return _colorSchemesNew2;
        case ColorSchemesType::New12: return _colorSchemesNew12;
        case ColorSchemesType::New0: break;
    }
    // New0 leaves the switch by break and lands here, as would a value outside the enum, so there
    // is always a list to return.
    return _colorSchemesNew0;
}

void ColorSchemeService::SetColorSchemes(ColorSchemesType type, std::vector<ColorScheme> schemes) {
    switch (type) {
        case ColorSchemesType::New1: _colorSchemesNew1 = std::move(schemes); return;
        case ColorSchemesType::New2: _colorSchemesNew2 = std::move(schemes); return;
        case ColorSchemesType::New12: _colorSchemesNew12 = std::move(schemes); return;
        case ColorSchemesType::New0: break;
    }
    _colorSchemesNew0 = std::move(schemes);
}

const std::vector<ColorSchemeService::ColorScheme>& ColorSchemeService::GetCurrentColorSchemesGroup() const {
    return ColorSchemes(ChosenType());
}

ColorSchemeService::ColorScheme ColorSchemeService::GetCurrentColorScheme() const {
    const std::vector<ColorScheme>& schemes = GetCurrentColorSchemesGroup();
    if (schemes.empty()) {
        if (!_colorSchemesNew0.empty()) return _colorSchemesNew0.front();
        // Built once, on first need; later fallbacks share this one palette group.
        static const ColorScheme builtIn{GameplayBackgroundType::GameplayBack1, ColorPaletteGroup::CreateDefault()};
        return builtIn;
    }
    int level = LevelCounter();
    if (level < 0) level = 0;
    // Integer division gives each scheme five levels in a row and the remainder starts the list
    // over. With three schemes, levels 0 to 4 use index 0, level 12 gives 12 / 5 = 2, and level 15
    // gives 3 % 3 = 0. The empty list was handled above, so the divisor is not zero, and the clamp
    // keeps a negative level from becoming a huge index.
    size_t index = static_cast<size_t>(level / ChangeFrequencyInLevels) % schemes.size();
    return schemes[index];
}

void ColorSchemeService::ApplyGameplayBackground() const {
    if (BackgroundReferencesService* references = BackgroundReferences()) {
        references->EnableGameplayBackground(GetCurrentColorScheme().BackgroundType);
    }
}

void ColorSchemeService::SwitchBackgroundGroups(bool showCarousel) {
    BackgroundReferencesService* references = BackgroundReferences();
    if (!references || !references->GetGameObject()) return;
    Engine::GameObject* carousel = references->GoCarousel();
    Engine::GameObject* backgrounds = references->GoGameplayBackgroundsParent();
    // Both objects must exist before either is switched; otherwise one could be hidden with
    // nothing to take its place.
    if (!carousel || !backgrounds) return;
    carousel->SetActive(showCarousel);
    backgrounds->SetActive(!showCarousel);
}

Engine::Routine ColorSchemeService::CoSetup() {
    // Waits for the flow as well as the backgrounds, because without it LevelCounter would answer
    // from the saved level.
    co_await Engine::WaitUntil([] { return IsAppFlowRegistered() && BackgroundReferences() != nullptr; });
    ApplyGameplayBackground();
    SwitchBackgroundGroups(false);
}

void ColorSchemeService::Handle(const CarouselMessage& message) {
    if (!IsAppFlowRegistered() || !BackgroundReferences()) return;
    // The level may have moved on while the carousel covered the game background, so the scheme is
    // applied again before the parent is shown.
    if (!message.Status) ApplyGameplayBackground();
    SwitchBackgroundGroups(message.Status);
}

void ColorSchemeService::Handle(const DebugConfigMessage&) {
    const GameplaySession* session = ServiceLocator::TryResolve<GameplaySession>();
    // Outside a session the update is ignored, since the switch below would hide the carousel. The
    // new choice still counts the next time the scheme is looked up.
    if (!session || !session->HasActiveSession()) return;
    ApplyGameplayBackground();
    SwitchBackgroundGroups(false);
}

void ColorSchemeService::LoadColorSchemes(std::string_view path, std::string_view palettesPath) {
    nlohmann::json json;
    try {
        json = Engine::Assets::LoadJson(path);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Colour schemes not loaded: ") + e.what());
        return;
    }
    if (!json.is_object()) {
        Engine::Log::Error(std::string(path) + ": expected an object of scheme lists");
        return;
    }
    auto groups = ColorPaletteGroup::LoadAll(palettesPath);
    static constexpr std::pair<std::string_view, ColorSchemesType> lists[] = {
        {"_colorSchemesNew0", ColorSchemesType::New0},
        {"_colorSchemesNew1", ColorSchemesType::New1},
        {"_colorSchemesNew2", ColorSchemesType::New2},
        {"_colorSchemesNew12", ColorSchemesType::New12},
    };
    for (const auto& [field, type] : lists) {
        std::vector<ColorScheme> schemes;
        nlohmann::json list;
        try {
            list = Engine::Assets::RequireArray(json, field, path);
        } catch (const Engine::AssetError& e) {
            // The list stays a null JSON value of size 0, so the loop below is skipped and an
            // empty list replaces the earlier one.
            Engine::Log::Error(std::string("Colour schemes: ") + e.what() + "; left empty");
        }
        for (size_t i = 0; i < list.size(); ++i) {
            std::string where = std::string(field) + "[" + std::to_string(i) + "]";
            try {
                // A rejected entry leaves no gap: if the second of three is broken, the third
                // moves to index 1 and serves levels 5 to 9.
                schemes.push_back(SchemeFromJson(list[i], where, path, groups));
            } catch (const Engine::AssetError& e) {
                Engine::Log::Error(std::string("Colour schemes: ") + e.what() + " (in " + where + "); left out");
            }
        }
        SetColorSchemes(type, std::move(schemes));
    }
}

}  // namespace Woolvane
