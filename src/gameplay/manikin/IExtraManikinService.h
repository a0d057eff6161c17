#pragma once
// What a manikin asks of the extra-manikin service when its locked slots are opened.
#include <cstdint>

#include "framework/IService.h"
#include "gameplay/manikin/ExtraManikinConfig.h"

namespace Woolvane {

class IExtraManikinService : public virtual IService {
public:
    // Records one use and returns how many slots it opens (1 by layers, 4 whole).
    virtual int32_t AcquireCurrentExtraManikinLayers(bool isForAds) = 0;
    // The offer for the running level.
    virtual ExtraManikinConfig CreateCurrentExtraManikinConfig() = 0;
};

}  // namespace Woolvane
