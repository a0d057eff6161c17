#pragma once
// The data record of the challenge lose panel: the lost challenge's kind rules, which word the
// continue offer and name its video placement.
#include <memory>

#include "framework/GpChallengeTypeHelper.h"
#include "framework/IDataProvider.h"

namespace Woolvane {

class UIChallengeLoseData : public IDataProvider {
public:
    std::shared_ptr<GpChallengeTypeHelper> ChallengeTypeHelper;
};

}  // namespace Woolvane
