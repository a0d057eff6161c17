#pragma once
// The loading overlay, counted by requests: every Show(true) is paired with one Show(false),
// and the overlay hides when the last request is released. The loading popup registers itself
// under this type; until it does, the fallback shows nothing.
#include <cstdint>

#include "framework/IService.h"

namespace Woolvane {

class ILoadingPopup : public virtual IService {
public:
    // The overlay's inner content; every caller passes Default.
    enum class SubContentType : int32_t { Default = 0 };

    virtual void Show(bool status, SubContentType type) = 0;
};

}  // namespace Woolvane
