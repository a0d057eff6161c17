#pragma once
// The daily-bonus panel's behaviour. Each time it shows it asks the daily bonus to start a new
// cycle when one is due, builds a cell for each usual day and the last-day cell, and sets their
// looks for the current day: earlier days Claimed, the current one Available (Claimed once
// claimed today), later ones Unavailable.
//
// The claim button takes a press while today's bonus is unclaimed: it claims it, plays the
// claim effect (three pictures for the last day, else one) and, when the effect ends, checks the
// connection and opens the main panel. The back button shows only once today is claimed and no
// claim effect is running; it shows the interstitial "int_daily_bonus" (with the loading popup)
// while its open-panel widget takes the player to the main panel.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "kit/KnitPatchGraphic.h"
#include "meta/dailybonus/UIWidgetDailyBonusesFX.h"
#include "meta/dailybonus/UIWidgetLastDayBonus.h"
#include "ui/store/UIWidgetGridToFill.h"

namespace Woolvane {

class UIWidgetDailyBonusesPanel : public Engine::Component {
public:
    static constexpr const char* InterstitialPlacement = "int_daily_bonus";
    static constexpr const char* ClaimTerm = "CLAIM";
    static constexpr const char* ClaimedTerm = "COME_BACK_TOMORROW";

    // Scene values.
    struct Parts {
        UIWidgetGridToFill* gridToFill = nullptr;
        UIWidgetLastDayBonus* lastDay = nullptr;
        Engine::Button* claimButton = nullptr;
        Engine::Text* claimText = nullptr;
        KnitPatchGraphic* claimPatch = nullptr;  // green while there is something to claim, grey after
        Engine::Button* backButton = nullptr;
        UIWidgetDailyBonusesFX* effects = nullptr;
    };
    void SetParts(const Parts& parts);

    void OnClaimClicked();
    void OnBackClicked();

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void Build();
    void SetStates(int32_t currentDay, bool isClaimed, bool isClaimClicked);
    void OnClaimEffectCompleted();

    Engine::Handle<UIWidgetGridToFill> _gridToFill;
    Engine::Handle<UIWidgetLastDayBonus> _uiWidgetLastDay;
    Engine::Handle<Engine::Button> _claimButton;
    Engine::Handle<Engine::Text> _claimText;
    Engine::Handle<KnitPatchGraphic> _claimPatch;
    Engine::Handle<Engine::Button> _backButton;
    Engine::Handle<UIWidgetDailyBonusesFX> _effects;
    Engine::Subscription _claimListener;
    Engine::Subscription _effectSubscription;
    bool _isClaimClicked = false;
};

}  // namespace Woolvane
