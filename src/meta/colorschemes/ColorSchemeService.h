#pragma once
// The colour scheme follows progress: every ChangeFrequencyInLevels completed levels the game
// background and the manikins' palettes move on to the next scheme of the list that the remote
// "color_schemes" chooses. On the main panel and in the knitting mode the carousel background
// replaces the game background (MessageColorSchemeShowCarouselBackground).
//
// A loadable service component, registered under its own type from Load to UnLoad. The level
// counter is the application flow's current level index (IAppFlow; while the flow is not
// registered, the stored "Level", its persisted copy). The remote choice comes through
// IRemoteConfigSwitches (New0 while none is registered).
//
// Content: assets/colorschemes/ColorSchemes.json, the four scheme lists:
//   {"_colorSchemesNew0": [{"BackgroundType": "GameplayBack1", "ColorPaletteGroup": "Classic"}, ...],
//    "_colorSchemesNew1": [...], "_colorSchemesNew2": [...], "_colorSchemesNew12": [...]}
// naming groups of ColorPaletteGroups.json.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "framework/AppMessages.h"
#include "framework/FeatureMessages.h"
#include "framework/ILoadableAppService.h"
#include "framework/IMessageHandler.h"
#include "framework/services/IRemoteConfigSwitches.h"
#include "framework/IService.h"
#include "framework/IUnLoadableAppService.h"
#include "meta/colorschemes/ColorPaletteGroup.h"
#include "meta/colorschemes/GameplayBackgroundType.h"

namespace Woolvane {

class ColorSchemeService : public Engine::Component,
                           public virtual IService,
                           public ILoadableAppService,
                           public IUnLoadableAppService,
                           public IMessageHandler<Woolvane::ColorScheme::MessageColorSchemeShowCarouselBackground>,
                           public IMessageHandler<AppMessages::MessageDebugFirebaseConfigUpdated> {
public:
    static constexpr std::string_view AssetPath = "colorschemes/ColorSchemes.json";
    static constexpr int ChangeFrequencyInLevels = 5;

    struct ColorScheme {
        GameplayBackgroundType BackgroundType = GameplayBackgroundType::GameplayBack1;
        std::shared_ptr<Woolvane::ColorPaletteGroup> ColorPaletteGroup;
    };

    // Registers the service and its two handlers, then waits frame by frame (a routine bound to
    // this component) for the application flow and the background references, applies the game
    // background and hides the carousel.
    void Load() override;
    void UnLoad() override;

    // The scheme of the current level in the chosen list. An empty list answers the default
    // scheme: the first of the New0 list, else the built-in classic look on the first background.
    ColorScheme GetCurrentColorScheme() const;
    std::shared_ptr<Woolvane::ColorPaletteGroup> GetCurrentColorPaletteGroup() const {
        return GetCurrentColorScheme().ColorPaletteGroup;
    }
    const std::vector<ColorScheme>& GetCurrentColorSchemesGroup() const;

    const std::vector<ColorScheme>& ColorSchemes(ColorSchemesType type) const;
    void SetColorSchemes(ColorSchemesType type, std::vector<ColorScheme> schemes);
    // Fills the four lists from the asset and the palette groups it names. A scheme that is
    // broken or names an unknown group or background is logged (naming the field) and left out;
    // a list that is missing or not a list is logged and left empty; a missing or broken asset
    // is logged and leaves the lists as they were.
    void LoadColorSchemes(std::string_view path = AssetPath,
                          std::string_view palettesPath = ColorPaletteGroup::AssetPath);

    void Handle(const Woolvane::ColorScheme::MessageColorSchemeShowCarouselBackground& message) override;
    void Handle(const AppMessages::MessageDebugFirebaseConfigUpdated& message) override;

private:
    static bool IsAppFlowRegistered();
    static int LevelCounter();
    Engine::Routine CoSetup();
    void ApplyGameplayBackground() const;
    static void SwitchBackgroundGroups(bool showCarousel);

    std::vector<ColorScheme> _colorSchemesNew0;
    std::vector<ColorScheme> _colorSchemesNew1;
    std::vector<ColorScheme> _colorSchemesNew2;
    std::vector<ColorScheme> _colorSchemesNew12;
};

}  // namespace Woolvane
