#pragma once
// One request for the loading overlay, held for a scope: made, it shows the overlay; gone, it
// releases that show, also when the flow that holds it ends by an exception or is dropped
// before it finishes. The popup is resolved at each end, so the request survives the popup
// leaving in between (the fallback then takes the call).
#include "framework/services/ILoadingPopup.h"

namespace Woolvane {

class LoadingPopupRequest {
public:
    LoadingPopupRequest();
    ~LoadingPopupRequest();
    LoadingPopupRequest(const LoadingPopupRequest&) = delete;
    LoadingPopupRequest& operator=(const LoadingPopupRequest&) = delete;
};

}  // namespace Woolvane
