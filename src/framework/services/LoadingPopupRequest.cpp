/*
 * Ties one show and one release of the loading overlay to an object's lifetime.
 */
#include "framework/services/LoadingPopupRequest.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "framework/ServiceLocator.h"

namespace Woolvane {

LoadingPopupRequest::LoadingPopupRequest() {
    ServiceLocator::Resolve<ILoadingPopup>()->Show(true, ILoadingPopup::SubContentType::Default);
}

LoadingPopupRequest::~LoadingPopupRequest() {
    // An exception leaving a destructor would end the program, so a failed release is logged here
    // and goes no further.
    try {
        if (ILoadingPopup* popup = ServiceLocator::TryResolve<ILoadingPopup>())
            popup->Show(false, ILoadingPopup::SubContentType::Default);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Loading popup: releasing a request failed: ") + e.what());
    }
}

}  // namespace Woolvane
