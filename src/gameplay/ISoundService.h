#pragma once
// One-shot sounds by key, as gameplay asks for them.
#include <string_view>

#include "framework/IService.h"

namespace Woolvane {

class ISoundService : public virtual IService {
public:
    virtual void PlayOneShot(std::string_view soundKey) = 0;
};

}  // namespace Woolvane
