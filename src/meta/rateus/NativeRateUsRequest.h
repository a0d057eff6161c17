#pragma once
// The store's in-app review, asked for once per run of the scene: on its first frame the
// component creates the review client and requests a review flow; a request that finishes
// without error leaves the review information. AsyncTryShowNativeRateUs launches the flow with
// it (at most once: the information is dropped after a launch) and answers whether the review
// was shown; it answers false at once when "rateus_use_native" is off or nothing is prepared.
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Task.h"
#include "platform/review/StoreReview.h"

namespace Woolvane {

class NativeRateUsRequest : public Engine::Component {
public:
    void Start() override;
    Engine::Task<bool> AsyncTryShowNativeRateUs();
    bool HasReviewInfo() const { return _reviewInfo.has_value(); }

private:
    Engine::Routine CoPrepare();

    std::unique_ptr<Platform::Review::StoreReviewClient> _reviewManager;
    std::optional<Platform::Review::ReviewInfo> _reviewInfo;
};

}  // namespace Woolvane
