#pragma once
// The composition root: the one place that builds the application object and its services.
// Build makes the main scene's objects in this order:
//
//   Main                      this component, which starts the game (below)
//     Main Camera             the level camera, tagged "MainCamera"
//     Backgrounds             the background references and their gradients
//     UI                      the canvas, the panel manager and the tutorial's hand pointer
//     Manikins                where the level builder puts a level's manikins
//     App                     the application object; beneath it, in load order: the delta-time
//                             meter, the application flow, the plain-class bootstrap, sound,
//                             vibration, colour schemes, the level grid, the extra manikin,
//                             hidden layers, the level builder and the gameplay session with its
//                             modules (input, interaction, result and no-moves tracking, undo,
//                             and the tap and drag tutorials, each beside its variant's decorator)
//
//   TarvixSDK                 the maker's SDK (the main scene only; developer scenes go without)
//
// Before any object exists it puts the optional services' do-nothing stand-ins in place and
// subscribes the remote-configuration facade (which registers the remote switches); for the main
// scene it also registers the SDK's modules and subscribes to the SDK's initialisation and to
// Firebase's readiness. On its first frame it sets up the application object and starts the
// remote configuration; in the main scene it starts the SDK and waits until the SDK reports
// itself initialised (on a first start the player has accepted the privacy window) and Firebase
// has reported, available or not. It then waits for the remote values for at most 2 s of frame time (the game goes on with the
// defaults after that and takes the remote values when they come) and starts the application
// flow, which begins the level of the stored progress or opens the main panel.
//
// Developer scenes pass a level of their own, which the flow begins at once.
#include <memory>

#include "app/AppFlow.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Woolvane {

class RopeMaterials;

class GameRoot : public Engine::Component {
public:
    static constexpr const char* MainSceneName = "Main";
    static constexpr float RemoteConfigBudgetSeconds = 2.f;
    static constexpr const char* SdkObjectName = "TarvixSDK";

    GameRoot();
    ~GameRoot() override;

    // Builds the scene above and returns its root component.
    static GameRoot* Build(LevelChoice choice = {});
    // Registers the main scene with the engine's scene manager.
    static void RegisterMainScene();

    void Start() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Routine CoStart();
    void BuildSdk();

    std::unique_ptr<RopeMaterials> _ropeMaterials;
    bool _remoteConfigWaited = false;
    bool _startsSdk = false;
    bool _isSdkInitialized = false;
    bool _isFirebaseReady = false;
    int _sdkInitializedSubscription = 0;
    int _firebaseReadySubscription = 0;
};

}  // namespace Woolvane
