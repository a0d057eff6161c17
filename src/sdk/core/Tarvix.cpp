/*
 * Keeps the SDK's process-wide state in one place and runs its one-time initialisation. The static
 * entry points and the component share a single SdkState. Awake fills the container, and then
 * whichever comes second, Start or StartInitialization, launches the CoInitialize coroutine. That
 * coroutine binds the observer, runs the installers, awaits the modules and raises the final
 * event.
 */
#include "sdk/core/Tarvix.h"
#include "engine/ProcessState.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "sdk/core/AppUtility.h"
#include "sdk/core/CoreInstallers.h"
#include "sdk/core/EngineEventsDispatcher.h"
#include "sdk/core/ISdkSettings.h"
#include "sdk/core/ISdkStartReport.h"
#include "sdk/core/InitObserver.h"
#include "sdk/core/Logger.h"
#include "sdk/core/ModulesInitializer.h"
#include "sdk/core/NativeWebPresenter.h"
#include "sdk/core/RoutineRunner.h"
#include "sdk/core/ScreenOrientationService.h"
#include "sdk/core/ScreenUtility.h"
#include "sdk/core/ServiceLocator.h"

namespace Tarvix {

Engine::Event<> Tarvix::OnInstanceCreated;
Engine::Event<> Tarvix::OnInitializationStarted;
Engine::Event<> Tarvix::OnInitialized;

namespace {

struct SdkState {
    Engine::Handle<Tarvix> instance;
    bool isInitialized = false;
    bool initializationRequested = false;
    bool initializationStarted = false;
    std::unique_ptr<::Tarvix::ServiceLocator> container;
    std::unique_ptr<::Tarvix::Logger> logger;
};

// A function-local static is built on first use, so code that runs during another file's static
// initialisation can call in here too.
SdkState& State() {
    static SdkState state;
    return state;
}

// One-shot: the subscribers of the moment are called once and the event is emptied first.
void RaiseOnce(Engine::Event<>& event, const char* name) {
    Engine::Event<> subscribers = event;
    event.Clear();
    try {
        subscribers.Invoke();
    } catch (...) {
        // A subscriber's exception ends here as a log entry, so the steps after the event in Awake
        // and CoInitialize still run.
        Engine::Log::CurrentException(std::string("Tarvix.") + name);
    }
}

// Given once where the combined settings are defined; kept across resets.
ISdkSettings& (*&SettingsSource())() {
    // The outer function returns a reference to the pointer itself, so the same call reads the
    // source and replaces it.
    static ISdkSettings& (*source)() = nullptr;
    return source;
}

}  // namespace

Tarvix* Tarvix::Instance() { return State().instance.Get(); }
bool Tarvix::IsInitialized() { return State().isInitialized; }

::Tarvix::ServiceLocator& Tarvix::ServiceLocator() {
    auto& state = State();
    if (state.container) return *state.container;
    // The container is stored before it is filled, so a nested call meanwhile gets this one
    // instead of building a second.
    state.container = std::make_unique<::Tarvix::ServiceLocator>();
    ::Tarvix::ServiceLocator& container = *state.container;
    container.Bind<AppUtility>().AsSingleton();
    container.AddInstaller(std::make_unique<LoggerInstaller>());
    container.AddInstaller(std::make_unique<SettingsInstaller>());
    container.AddInstaller(std::make_unique<ModulesInitializerInstaller>());
    return container;
}

ISdkSettings& Tarvix::Settings() {
    if (!SettingsSource()) throw std::logic_error("Tarvix: no settings source");
    return SettingsSource()();
}

void Tarvix::SetSettingsSource(ISdkSettings& (*source)()) { SettingsSource() = source; }

TarvixConfiguration& Tarvix::Configuration() {
    static TarvixConfiguration configuration;
    return configuration;
}

ILogger& Tarvix::Logger() {
    auto& state = State();
    // The level is read once, at creation. If Settings throws, the pointer stays null and the next
    // call tries again.
    if (!state.logger) state.logger = std::make_unique<::Tarvix::Logger>(Settings().Logging().CurrentLogLevel());
    return *state.logger;
}

std::shared_ptr<IWebPresenter> Tarvix::WebPresenter() { return ServiceLocator().Resolve<IWebPresenter>(); }

std::shared_ptr<IModulesInitializer> Tarvix::ModulesInitializer() {
    return ServiceLocator().Resolve<IModulesInitializer>();
}

void Tarvix::StartInitialization() {
    auto& state = State();
    // Recording the request first lets a call made before Start, or before the component exists,
    // be picked up by Start.
    state.initializationRequested = true;
    if (Tarvix* instance = Instance(); instance && instance->_started) instance->BeginInitialization();
}

void Tarvix::Reset() {
    OnInstanceCreated.Clear();
    OnInitializationStarted.Clear();
    OnInitialized.Clear();
    // Replacing the whole state destroys the container and the logger and clears the flags; the
    // Configuration object is left alone.
    State() = SdkState{};
}

void Tarvix::Awake() {
    State().instance = this;
    Engine::GameObject* object = GetGameObject();
    auto* events = object->AddComponent<EngineEventsDispatcher>();
    auto* routines = object->AddComponent<RoutineRunner>();
    auto* orientation = object->AddComponent<ScreenOrientationService>();
    auto* webPresenter = object->AddComponent<NativeWebPresenter>();

    ::Tarvix::ServiceLocator& container = ServiceLocator();
    container.Bind<Tarvix>().FromComponent(this);
    container.Bind<ScreenUtility>().AsSingleton();
    container.Bind<IEngineEventsDispatcher>().FromComponent(events);
    container.Bind<IRoutineRunner>().FromComponent(routines);
    container.Bind<IScreenOrientationService>().FromComponent(orientation);
    container.Bind<IWebPresenter>().FromComponent(webPresenter);

    Engine::GameObject::DontDestroyOnLoad(object);
    // Raised last, so that a subscriber can already reach Instance and resolve the helpers bound
    // above.
    RaiseOnce(OnInstanceCreated, "OnInstanceCreated");
}

void Tarvix::Start() {
    _started = true;
    if (State().initializationRequested) BeginInitialization();
}

void Tarvix::OnDestroy() {
    // If a newer component has taken the slot in its Awake, destroying the older one leaves it in
    // place.
    if (State().instance == this) State().instance.Reset();
}

void Tarvix::BeginInitialization() {
    auto& state = State();
    if (state.initializationStarted) return;
    // Set before the routine starts, so a subscriber that calls StartInitialization again during
    // it returns at the check above.
    state.initializationStarted = true;
    StartRoutine(CoInitialize());
}

Engine::Routine Tarvix::CoInitialize() {
    auto observer = std::make_shared<InitObserver>();
    // Bound ahead of the event and the installers, so both can resolve it.
    ServiceLocator().Bind<IInitObserver>().FromInstance(observer);
    observer->MarkStart();
    RaiseOnce(OnInitializationStarted, "OnInitializationStarted");

    ServiceLocator().ProcessInstallers();
    if (std::shared_ptr<IModulesInitializer> modules = ModulesInitializer()) co_await modules->InitializeAllModules();
    co_await Engine::EndOfFrame{};

    // Marked before the report, which reads the observer.
    observer->MarkComplete();
    if (auto report = ServiceLocator().Resolve<ISdkStartReport>()) {
        try {
            report->ReportSdkStarted(*observer);
        } catch (...) {
            Engine::Log::CurrentException("Tarvix: SDK start report");
        }
    }
    // The flag goes up first, so a subscriber of OnInitialized that asks IsInitialized gets true.
    State().isInitialized = true;
    RaiseOnce(OnInitialized, "OnInitialized");
}

void Tarvix::DumpFields(nlohmann::json& fields) const {
    fields["version"] = SDK_VERSION;
    fields["initializationStarted"] = State().initializationStarted;
    fields["isInitialized"] = State().isInitialized;
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::SdkCore, "Tarvix", &::Tarvix::Tarvix::Reset};
}  // namespace

}  // namespace Tarvix
