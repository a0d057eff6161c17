/*
 * Starts the Facebook SDK and finishes the work in its callback, where the privacy flags are
 * applied and the outcome is reported; the tracking permission waits in a field until then.
 */
#include "sdk/analytics/FacebookAnalyticsService.h"

#include "platform/facebook/FacebookSdk.h"
#include "sdk/core/ILogger.h"
#include "sdk/Settings.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

using Platform::Facebook::FacebookSdk;

void FacebookAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    _isTrackingEnabled = isTrackingEnabled;
    Tarvix::Logger().LogInfo("Initialize Facebook");
    const FacebookSDKSettings& settings = Settings::Instance().Facebook();
    // shared_from_this needs the service to be owned by a shared_ptr already. If the service is
    // gone when the SDK answers, the callback ends without flags, activation or status.
    std::weak_ptr<FacebookAnalyticsService> self =
        std::static_pointer_cast<FacebookAnalyticsService>(shared_from_this());
    FacebookSdk::Init(settings._appId.Reveal(), settings._clientToken.Reveal(), [self] {
        auto alive = self.lock();
        if (!alive) return;
        Tarvix::Logger().LogInfo("Enable Facebook Core LDU");
        // Data limits and tracking flags are set before ActivateApp, so that the activation
        // already falls under them.
        FacebookSdk::SetDataProcessingOptions({"LDU"}, 0, 0);
        alive->SetFBAdvertiserTracking(alive->_isTrackingEnabled);
        if (FacebookSdk::IsInitialized()) {
            FacebookSdk::ActivateApp();
            alive->InvokeOnServiceInitialized(InitializationStatus::Success);
        } else {
            Tarvix::Logger().LogError("Facebook SDK is not initialized");
            alive->InvokeOnServiceInitialized(InitializationStatus::Failed);
        }
    });
}

// Keeps both advertiser switches equal; a later call changes them but not the permission stored by
// Initialize.
void FacebookAnalyticsService::SetFBAdvertiserTracking(bool enabled) {
    FacebookSdk::SetAdvertiserTrackingEnabled(enabled);
    FacebookSdk::SetAdvertiserIdCollectionEnabled(enabled);
}

// SendEvent in the header comes straight here, so a call leaves an error line and sends nothing.
void FacebookAnalyticsService::SendEventToService(std::string_view, const AnalyticsProperties&, bool) {
    Tarvix::Logger().LogError("Facebook Analytics event sending not supported");
}

}  // namespace Tarvix
