/*
 * Shows the two rewards of a won challenge and pays one of them as the panel closes. SetData
 * stores which challenge is owed and which panel follows, while OnEnable fills the view from
 * constants alone. The collect button and the rewarded video both end in PayAndClose and differ
 * only in the coins they pass. _cachedLevelIndex is the panel's own mark of an unpaid win, with -1
 * for none.
 */
#include "meta/challenges/UIWidgetChallengePanelWin.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/IBannerAdsService.h"
#include "framework/services/ISoundService.h"
#include "meta/challenges/ChallengesConfig.h"
#include "meta/challenges/ChallengesLog.h"
#include "meta/challenges/ChallengesService.h"
#include "meta/challenges/UIChallengeWinData.h"

namespace Woolvane {

void UIWidgetChallengePanelWin::SetParts(const Parts& parts) {
    _textCoinsRegular = parts.textCoinsRegular;
    _textCoinsExtra = parts.textCoinsExtra;
    _widgetAdsAvailabilityAddCoins = parts.widgetAdsAvailabilityAddCoins;
    _animatorWinBox = parts.animatorWinBox;
}

void UIWidgetChallengePanelWin::OnEnable() {
    // The texts and the payouts read the same ChallengesConfig constants, so the amount shown is
    // the amount passed to the payout.
    if (Engine::Text* text = _textCoinsRegular.Get()) {
        std::string regular = "+";
        regular.append(std::to_string(ChallengesConfig::CoinsRewardRegular));
        text->SetText(std::move(regular));
    }
    if (Engine::Text* text = _textCoinsExtra.Get()) text->SetText(std::to_string(ChallengesConfig::CoinsRewardExtra));
    if (Engine::Animator* animator = _animatorWinBox.Get()) animator->SetTrigger(TriggerComplete);
    ServiceLocator::Resolve<ISoundService>()->PlayOneShot(SoundCollected);
    if (UIWidgetAdsAvailability* availability = _widgetAdsAvailabilityAddCoins.Get())
        availability->SetupAdsPlacement(PlacementAddExtraCoins);
}

void UIWidgetChallengePanelWin::SetData(const std::shared_ptr<IDataProvider>& data) {
    const auto* record = dynamic_cast<const UIChallengeWinData*>(data.get());
    // Without a matching record the cached values stay; in a new panel that means index -1, which
    // pays nothing.
    if (!record) return;
    _cachedPanelIdOnClose = record->PanelIdOnClose;
    _cachedLevelIndex = record->LevelIndex;
}

void UIWidgetChallengePanelWin::OnClickedCollect() { PayAndClose(ChallengesConfig::CoinsRewardRegular); }

Engine::Task<void> UIWidgetChallengePanelWin::AsyncOnClickedAddCoins() {
    // PayAndClose reads and writes the panel's fields after the wait, so the flow is tied to the
    // panel's life.
    co_await Engine::BindTo(*this);
    const RewardAdsAns answer = co_await ServiceLocator::Resolve<IAppFlow>()->AsyncShowRewarded(PlacementAddExtraCoins);
    // Without a reward the level index is kept, so collect can still pay the regular amount.
    if (answer.IsRewarded) PayAndClose(ChallengesConfig::CoinsRewardExtra);
}

void UIWidgetChallengePanelWin::PayAndClose(int32_t coins) {
    // A negative index means that no record came or that this panel has already paid. Only the
    // payout is skipped: the next panel and the banner below still follow, so the player is not
    // left on this one.
    if (_cachedLevelIndex < 0) {
        ChallengesLog::Warning("the win panel was opened without its challenge; nothing is paid");
    } else {
        // The service pays only what the win left owed, so a second tap pays nothing.
        ServiceLocator::Resolve<ChallengesService>()->GrantWin(_cachedLevelIndex, coins);
        // Cleared after the grant has used it: with index 3, the first call grants for 3, and a
        // second call finds -1 and takes the warning branch.
        _cachedLevelIndex = -1;
    }
    if (UI* ui = UI::Instance()) ui->Open(_cachedPanelIdOnClose);
    ServiceLocator::Resolve<IBannerAdsService>()->ShowBanner();
}

void UIWidgetChallengePanelWin::DumpFields(nlohmann::json& fields) const {
    fields["LevelIndex"] = _cachedLevelIndex;
    fields["PanelIdOnClose"] = ToNumber(_cachedPanelIdOnClose);
}

}  // namespace Woolvane
