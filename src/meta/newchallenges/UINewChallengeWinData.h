#pragma once
// The new-challenge win panel's record: the panel to open when it closes, the leader points the
// win already paid, and the total the video offer brings (ten times as many).
#include <cstdint>

#include "framework/IDataProvider.h"
#include "framework/PanelId.h"

namespace Woolvane {

class UINewChallengeWinData : public IDataProvider {
public:
    PanelId PanelIdOnClose = PanelId::NewChallengesPanel;
    int32_t ReceivedLeaderPoints = 0;
    int32_t IncreasedLeaderPoints = 0;
};

}  // namespace Woolvane
