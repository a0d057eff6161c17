#pragma once
// The custom analytics events the level life cycle sends: "hints_win" and "hints_fail" (undos
// used in a won or failed level) and "level_restart". The custom-events sender registers itself
// under this type; until it does, the fallback sends nothing.
#include <string>

#include "framework/IService.h"

namespace Woolvane {

class IAppMetricaCustomEvents : public virtual IService {
public:
    virtual void HintsWin(int levelNumber, int hintsNumber) = 0;
    virtual void HintsFail(int levelNumber, int hintsNumber) = 0;
    virtual void LevelRestart(int levelNumber, const std::string& result) = 0;
};

}  // namespace Woolvane
