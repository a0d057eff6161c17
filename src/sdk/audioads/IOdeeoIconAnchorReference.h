#pragma once
// Where the audio icon ad stands: the screen's anchor component registers itself under this type
// while enabled, and the audio-ad service links the icon ad to the SDK anchor it found. Until the
// anchor has been placed (the safe area known), IconAnchor is null.
#include "framework/IService.h"
#include "platform/odeeo/OdeeoSdk.h"

namespace Woolvane {

using OdeeoIconAnchor = Platform::Odeeo::IconAnchor;

class IOdeeoIconAnchorReference : public virtual IService {
public:
    virtual OdeeoIconAnchor* IconAnchor() const = 0;
};

}  // namespace Woolvane
