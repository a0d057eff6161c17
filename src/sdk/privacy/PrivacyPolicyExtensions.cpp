/*
 * Updates the bound text set in place when there is one, so holders of that shared object see the
 * new texts; otherwise binds a copy, so the argument need not outlive the call.
 */
#include "sdk/privacy/PrivacyPolicyExtensions.h"

#include <memory>

#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"
#include "sdk/privacy/PrivacyPolicyTexts.h"

namespace Tarvix {

void PrivacyPolicyExtensions::SetPrivacyPolicyTexts(TarvixConfiguration&, const PrivacyPolicyTexts& texts) {
    ServiceLocator& container = Tarvix::ServiceLocator();
    if (std::shared_ptr<PrivacyPolicyTexts> bound = container.Resolve<PrivacyPolicyTexts>()) {
        bound->FillTexts(texts);
        return;
    }
    container.Bind<PrivacyPolicyTexts>().FromInstance(std::make_shared<PrivacyPolicyTexts>(texts));
}

}  // namespace Tarvix
