/*
 * Checks the address before opening it; one the engine does not recognise as a web address is
 * logged and dropped.
 */
#include "sdk/core/NativeWebPresenter.h"

#include "engine/Web.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

void NativeWebPresenter::Show(const std::string& url) {
    if (!Engine::Web::IsWebUrl(url)) {
        Tarvix::Logger().LogError("Can't open url '" + url + "': not a web address");
        return;
    }
    Engine::Web::OpenUrl(url);
}

}  // namespace Tarvix
