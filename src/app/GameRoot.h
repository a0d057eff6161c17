#pragma once
// The composition root: the one place that builds the application object and its services.
// Build makes the main scene's objects in this order:
//
//   Main                      this component
//     EntryPoint              starts the game (see EntryPoint)
//     Localization            the language's fonts for the text roles and, in the main scene,
//                             the privacy window's texts in the current language
//     Main Camera             the level camera, tagged "MainCamera" (off while the store is open)
//     Backgrounds             the background references and their gradients
//     UI                      the canvas (scaled from a 540 x 960 layout), the panel manager with
//                             the templates of the empty, game, no-moves, main and loading
//                             panels, the level grid's measure of the game panel's bars, the
//                             tutorial's hand pointer
//     Popups                  the loading overlay, the pause, the rate-us and the no-internet popups
//     Manikins                where the level builder puts a level's manikins
//     SceneControl            hides Backgrounds and Manikins while a second scene is on top
//     App                     the application object; beneath it, in load order: the delta-time
//                             meter, the main camera reference, the application flow, the
//                             plain-class bootstrap, sound, vibration, the connectivity check,
//                             the video advertisements, colour schemes, the level grid, the extra manikin,
//                             hidden layers, the level builder and the gameplay session with its
//                             modules (input, interaction, result and no-moves tracking, undo,
//                             and the tap and drag tutorials, each beside its variant's decorator)
//     NotificationsController the daily local notifications (main scene only)
//   TarvixSDK                 the maker's SDK (main scene only)
//
// Before any object exists it puts the optional services' do-nothing stand-ins in place and,
// for the main scene, registers the SDK's modules, the level analytics and the custom AppMetrica
// events, and has the remote configuration start once Firebase's dependencies are available. Developer scenes pass a level of their own, which the
// flow begins at once; they go without the SDK and the notifications, so their entry point
// starts the remote configuration and the flow on its first frame.
#include <memory>

#include "app/AppFlow.h"
#include "engine/Component.h"

namespace Woolvane {

class RopeMaterials;

class GameRoot : public Engine::Component {
public:
    static constexpr const char* MainSceneName = "Main";
    static constexpr const char* SdkObjectName = "TarvixSDK";

    GameRoot();
    ~GameRoot() override;

    // Builds the scene above and returns its root component.
    static GameRoot* Build(LevelChoice choice = {});
    // Registers the main scene with the engine's scene manager.
    static void RegisterMainScene();

private:
    std::unique_ptr<RopeMaterials> _ropeMaterials;
};

}  // namespace Woolvane
