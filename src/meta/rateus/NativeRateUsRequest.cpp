/*
 * Prepares a store review flow ahead of time and launches it on demand. Start runs the request in
 * a routine, and its success fills _reviewInfo, which a launch requires and empties once it is
 * done.
 */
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
    // The waits hold the operation by plain pointer, as a shared one in the awaited expression is
    // released twice by this compiler's coroutines.
    const Platform::Review::ReviewOperation* requestOp = request.get();
    // The local request stays in the coroutine's frame across the wait and so keeps the operation
    // behind requestOp alive.
    co_await Engine::WaitUntil([requestOp] { return requestOp->IsDone(); });
    if (request->HasError()) {
        Engine::Log::Warning("Rate us: the review flow could not be prepared: " + request->Error());
        co_return;
    }
    _reviewInfo = Platform::Review::ReviewInfo{};
}

Engine::Task<bool> NativeRateUsRequest::AsyncTryShowNativeRateUs() {
    co_await Engine::BindTo(*this);
    // An empty _reviewInfo covers three cases alike: the request is still running, it failed, or
    // its information has been used.
    if (!ServiceLocator::Resolve<IRemoteConfigSwitches>()->IsRateUsUseNative() || !_reviewInfo || !_reviewManager)
        co_return false;
    const auto launch = _reviewManager->LaunchReviewFlow(*_reviewInfo);
    const Platform::Review::ReviewOperation* launchOp = launch.get();
    co_await Engine::WaitUntil([launchOp] { return launchOp->IsDone(); });
    // Dropped before the outcome is checked, so a failed launch uses the information up too.
    _reviewInfo.reset();
    if (launch->HasError()) Engine::Log::Warning("Rate us: the review flow failed: " + launch->Error());
    co_return launch->IsSuccessful();
}

}  // namespace Woolvane
