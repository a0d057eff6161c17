#include "meta/rateus/NativeRateUsRequest.h"

#include "engine/Log.h"
#include "engine/Routine.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IRemoteConfigSwitches.h"

namespace Woolvane {

void NativeRateUsRequest::Start() { StartRoutine(CoPrepare()); }

Engine::Routine NativeRateUsRequest::CoPrepare() {
    if (!_reviewManager) _reviewManager = std::make_unique<Platform::Review::StoreReviewClient>();
    const auto request = _reviewManager->RequestReviewFlow();
    co_await Engine::WaitUntil([request] { return request->IsDone(); });
    if (request->HasError()) {
        Engine::Log::Warning("Rate us: the review flow could not be prepared: " + request->Error());
        co_return;
    }
    _reviewInfo = Platform::Review::ReviewInfo{};
}

Engine::Task<bool> NativeRateUsRequest::AsyncTryShowNativeRateUs() {
    co_await Engine::BindTo(*this);
    if (!ServiceLocator::Resolve<IRemoteConfigSwitches>()->IsRateUsUseNative() || !_reviewInfo || !_reviewManager)
        co_return false;
    const auto launch = _reviewManager->LaunchReviewFlow(*_reviewInfo);
    co_await Engine::WaitUntil([launch] { return launch->IsDone(); });
    _reviewInfo.reset();
    if (launch->HasError()) Engine::Log::Warning("Rate us: the review flow failed: " + launch->Error());
    co_return launch->IsSuccessful();
}

}  // namespace Woolvane
