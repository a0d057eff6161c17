#pragma once
// The challenge win panel: shown, it reads "+50" and "200", opens its box ("Complete"), plays
// "COMPLETELY_COLLECTED_ITEM" and sets the extra coins' video placement
// ("challenge_add_extra_coin"). Collect pays the regular 50 coins; the video button pays 200 in
// their place once the video rewards (a video that does not reward pays nothing and the panel
// stays). The payout pays what the challenge's win left owed and clears it, together
// (ChallengesService::GrantWin); then the panel closes to the panel its record names and the banner shows. Each button is
// held while its flow runs, so a payout happens once.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Text.h"
#include "framework/IDataConsumer.h"
#include "framework/PanelId.h"
#include "sdk/VideoAdsService.h"

namespace Woolvane {

class UIWidgetAdsAvailability;

class UIWidgetChallengePanelWin : public Engine::Component, public IDataConsumer {
public:
    static constexpr const char* PlacementAddExtraCoins = VideoAdsService::PlacementRewardChallengeAddExtraCoins;
    static constexpr const char* TriggerComplete = "Complete";
    static constexpr const char* SoundCollected = "COMPLETELY_COLLECTED_ITEM";

    struct Parts {
        Engine::Text* textCoinsRegular = nullptr;
        Engine::Text* textCoinsExtra = nullptr;
        UIWidgetAdsAvailability* widgetAdsAvailabilityAddCoins = nullptr;
        Engine::Animator* animatorWinBox = nullptr;
    };
    void SetParts(const Parts& parts);

    void SetData(const std::shared_ptr<IDataProvider>& data) override;
    void OnClickedCollect();
    Engine::Task<void> AsyncOnClickedAddCoins();

    void OnEnable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void PayAndClose(int32_t coins);

    Engine::Handle<Engine::Text> _textCoinsRegular;
    Engine::Handle<Engine::Text> _textCoinsExtra;
    Engine::Handle<UIWidgetAdsAvailability> _widgetAdsAvailabilityAddCoins;
    Engine::Handle<Engine::Animator> _animatorWinBox;
    PanelId _cachedPanelIdOnClose = PanelId::ChallengesPanel;
    int32_t _cachedLevelIndex = -1;
};

}  // namespace Woolvane
