#pragma once
// The application flow's level progress as seen by screens and features, which cannot reach
// the flow itself. The flow registers itself under this type while it is loaded.
#include "framework/IService.h"

namespace Woolvane {

class IAppFlow : public virtual IService {
public:
    // The current ordinary level's index, 0-based: the number of completed ordinary levels.
    virtual int CurrentLevelIndex() const = 0;
};

}  // namespace Woolvane
