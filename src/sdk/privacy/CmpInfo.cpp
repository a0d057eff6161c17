/*
 * Measures a consent form's time from construction to Update, which also reads the two consent
 * strings.
 */
#include "sdk/privacy/CmpInfo.h"

#include "engine/Time.h"
#include "sdk/core/AppUtility.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

CmpInfo::CmpInfo(int num) : _num(num), _createdAt(Engine::Time::RealtimeSinceStartup()) {}

void CmpInfo::Update() {
    // Without AppUtility the strings keep their former values, while the time is still set.
    if (auto utility = Tarvix::ServiceLocator().Resolve<AppUtility>()) {
        _tcfString = utility->GetCachedStringValue(TcStringKey);
        _additionalConsents = utility->GetCachedStringValue(AdditionalConsentsKey);
    }
    _time = static_cast<float>(Engine::Time::RealtimeSinceStartup() - _createdAt);
}

}  // namespace Tarvix
