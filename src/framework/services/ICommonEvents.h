#pragma once
// The level analytics of ordinary levels: a level's start and its end (won, or ended without a
// win) with the level's parameters in order. The analytics hub registers itself under this
// type; until it does, the fallback sends nothing.
#include <string>

#include <nlohmann/json.hpp>

#include "framework/IService.h"

namespace Woolvane {

class ICommonEvents : public virtual IService {
public:
    // level: the level number (index + 1); levelId: the same number as text; data: none here.
    virtual void NotifyLevelStart(int level, const std::string& levelId, const nlohmann::ordered_json& data) = 0;
    virtual void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                      const nlohmann::ordered_json& data) = 0;
};

}  // namespace Woolvane
