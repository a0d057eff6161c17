#pragma once
// The maker's SDK, TarvixSDK: its entry component and the static entry points the game uses.
//
// Before any scene object exists the SDK's modules add their installers to the SDK's own container
// (ServiceLocator, created on first use with the core installers; see SdkConfiguration). The
// component sits on its own object, kept across scene loads; when created it adds and binds the
// engine-side helpers (events dispatcher, routine runner, screen-orientation watcher, the system
// web presenter) and raises OnInstanceCreated.
//
// Initialisation runs once, when the entry point asks for it with StartInitialization (after it
// subscribed to OnInitialized), from the component's first frame on: OnInitializationStarted, the
// installers by priority, every module in order (see ModulesInitializer), the end of that frame,
// the start times to the analytics user hub ("tx_sdk_init"), then IsInitialized and OnInitialized.
// Both events are one-shot: raised once and cleared, so a later subscriber is not called. A
// module that fails is logged and the others go on, so OnInitialized always comes. Main thread.
#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace Tarvix {

class ILogger;
class IModulesInitializer;
class IWebPresenter;
class ServiceLocator;
class ISdkSettings;

// What module extensions take as their first argument (PrivacyPolicyExtensions).
class TarvixConfiguration {};

class Tarvix final : public Engine::Component {
public:
    static constexpr std::string_view SDK_VERSION = "2.0.0";

    static Engine::Event<> OnInstanceCreated;
    static Engine::Event<> OnInitializationStarted;
    static Engine::Event<> OnInitialized;

    // The component, or null while there is none.
    static Tarvix* Instance();
    static bool IsInitialized();
    static ::Tarvix::ServiceLocator& ServiceLocator();
    // The SDK's settings, from the source the combined settings gave (throws while none did).
    static ISdkSettings& Settings();
    static void SetSettingsSource(ISdkSettings& (*source)());
    static TarvixConfiguration& Configuration();
    // Created on first use at the settings' current log level.
    static ILogger& Logger();
    static std::shared_ptr<IWebPresenter> WebPresenter();
    static std::shared_ptr<IModulesInitializer> ModulesInitializer();

    // Starts the initialisation on the component's first frame (at once when that has passed).
    // Only the first call counts.
    static void StartInitialization();

    // Tests: forget the container, the logger, the component and the events.
    static void Reset();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void BeginInitialization();
    Engine::Routine CoInitialize();

    bool _started = false;
};

}  // namespace Tarvix
