// The resets in an order that lets each find what it needs: flows before the objects they
// touch, objects before the registry and the bus their tear-down uses, and the main thread's
// queue after the back ends whose answers it may hold.
#include "support/GlobalState.h"

#include "app/FirebaseRemoteConfigService.h"
#include "engine/Addressables.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Font.h"
#include "engine/FrameLoop.h"
#include "engine/Graphics.h"
#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/PreferenceStore.h"
#include "engine/Routine.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/Web.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SpriteTextures.h"
#include "framework/MessageChannels.h"
#include "framework/MessageTrace.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/OptionalServices.h"
#include "gameplay/manikin/ManikinTemplates.h"
#include "platform/haptics/HapticsDevice.h"
#include "platform/notifications/LocalNotifications.h"
#include "sdk/RemoteConfigDefaults.h"
#include "sdk/RemoteConfigService.h"
#include "sdk/Settings.h"
#include "sdk/advertising/TarvixAdvertising.h"
#include "sdk/analytics/AbstractAnalyticsService.h"
#include "sdk/analytics/AnalyticsEventsOverrideSettings.h"
#include "sdk/analytics/FirebaseAnalyticsService.h"
#include "sdk/anr/AnrChecker.h"
#include "sdk/core/Tarvix.h"
#include "sdk/events/CommonEvents.h"
#include "sdk/veltrics/Veltrics.h"
#include "sdk/privacy/TarvixPrivacyPolicy.h"
#include "sdk/events/VeltricsEvents.h"
#include "ui/store/StoreEvents.h"
#include "ui/store/StoreManager.h"
#include "platform/android/AndroidPreferences.h"
#include "platform/android/WindowInsets.h"
#include "platform/appsflyer/AppsFlyerSdk.h"
#include "platform/consent/ConsentPlatform.h"
#include "platform/facebook/FacebookSdk.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/network/NetworkReachability.h"
#include "platform/odeeo/OdeeoSdk.h"

namespace Woolvane::Testing {

void ResetGlobalState() {
    Engine::Routines::Reset();
    Engine::Tweens::Reset();
    Engine::World::Reset();

    Engine::Canvas::UninstallDrawers();
    Engine::SpriteTextures::Reset();  // keyed by renderer: before a new one can take the old one's address
    Engine::Graphics::Reset();
    Engine::FrameLoop::Reset();
    Engine::Time::Reset();
    Engine::WallClock::ResetSource();
    Engine::Application::Reset();
    Engine::Screen::Reset();
    Engine::Input::Reset();
    Engine::EventSystem::Reset();
    Engine::Audio::Shutdown();
    Engine::Web::Shutdown();
    Engine::Web::SetOpenUrlEnabled(false);
    Engine::Web::ClearOpenedUrls();
    Engine::Fonts::Reset();
    Engine::Localization::Reset();
    Engine::Addressables::Reset();
    Engine::Assets::SetRoot("");

    MessageChannels::ResetAll();
    MessageTrace::Close();
    ServiceLocator::Reset();
    OptionalServices::Install();
    Saves::Reset();
    Engine::PreferenceStore::Reset();
    StoreManager::ResetStatics();
    StoreEvents::Reset();
    Engine::Files::SetDataDir("");

    ManikinTemplates::Reset();
    FirebaseRemoteConfigService::Reset();
    Tarvix::RemoteConfigService::Reset();  // and the remote-configuration stand-in under it
    Tarvix::RemoteConfigDefaults::ResetInstance();
    Platform::Haptics::HapticsDevice::ClearCalls();
    Platform::Notifications::LocalNotifications::Reset();
    // The SDK after the scene whose objects it lent to its container; its back ends' answers
    // still queued are dropped with them.
    Tarvix::TarvixAdvertising::Reset();
    VeltricsEvents::Reset();
    Tarvix::TarvixPrivacyPolicy::Reset();
    Tarvix::FirebaseAnalyticsService::Reset();
    Woolvane::CommonEvents::Instance().Reset();
    Tarvix::Tarvix::Reset();
    Tarvix::Settings::ResetInstance();
    Tarvix::Veltrics::ResetInstances();
    Tarvix::AnalyticsFilter::Reset();
    Tarvix::AnalyticsEventsOverrideSettings::ResetInstance();
    Tarvix::AnrChecker::SetKill({});
    Platform::Consent::ConsentPlatform::ResetForTests();
    Platform::Firebase::FirebaseApp::Reset();
    Platform::Odeeo::OdeeoSdk::Reset();
    Platform::AppsFlyer::AppsFlyerSdk::Reset();
    Platform::Facebook::FacebookSdk::Reset();
    Platform::Android::AndroidPreferences::Reset();
    Platform::Android::WindowInsets::Reset();
    Platform::Network::NetworkReachability::Reset();

    Engine::MainThread::BindToCurrentThread();
    Engine::MainThread::RunPending();

    Engine::Log::SetFile("");
    Engine::Log::SetStderr(true);
    Engine::Log::SetMinimumStderrLevel(Engine::LogLevel::Info);
    Engine::Log::ClearNonFatalReports();
    Engine::Log::ClearRecent();
}

}  // namespace Woolvane::Testing
