#pragma once
// The data record of the challenge win panel: the challenge won (the panel's payout completes
// its record), and the panel to open once the panel closes.
#include <cstdint>

#include "framework/IDataProvider.h"
#include "framework/PanelId.h"

namespace Woolvane {

class UIChallengeWinData : public IDataProvider {
public:
    int32_t LevelIndex = 0;
    PanelId PanelIdOnClose = PanelId::ChallengesPanel;
};

}  // namespace Woolvane
