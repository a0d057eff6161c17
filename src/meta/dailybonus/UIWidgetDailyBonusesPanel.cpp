/*
 * Runs the daily-bonus panel from being shown to leaving for the main panel. OnEnable brings the
 * service up to date, builds the cells, sets their looks and only then listens to the claim button
 * and the effect. A claim goes from the button to the service, then to the effect, whose end event
 * opens the main panel. The day and the claimed flag are read from the service each time, and
 * SetStates turns them into looks; it needs the day numbers that Build gives the cells.
 */
#include "meta/dailybonus/UIWidgetDailyBonusesPanel.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/PanelId.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/UIStyle.h"
#include "framework/services/IDailyBonusesService.h"
#include "framework/services/IInternetConnectionCheck.h"
#include "framework/services/IVideoAdsService.h"
#include "meta/dailybonus/DailyBonusesService.h"
#include "meta/dailybonus/UIWidgetDailyBonusesItem.h"
#include "kit/LocalizationUtility.h"

namespace Woolvane {
namespace {

IDailyBonusesService& Bonuses() { return *ServiceLocator::Resolve<IDailyBonusesService>(); }

// The pictures come from the concrete service type, not from the interface used above; when that
// type is not registered, the default set is used.
DailyBonusSpritesConfig Sprites() {
    if (auto* service = ServiceLocator::TryResolve<DailyBonusesService>()) return service->SpritesConfig();
    return DailyBonusSpritesConfig::Default();
}

}  // namespace

void UIWidgetDailyBonusesPanel::SetParts(const Parts& parts) {
    _gridToFill = parts.gridToFill;
    _uiWidgetLastDay = parts.lastDay;
    _claimButton = parts.claimButton;
    _claimText = parts.claimText;
    _claimPatch = parts.claimPatch;
    _backButton = parts.backButton;
    _effects = parts.effects;
}

void UIWidgetDailyBonusesPanel::OnEnable() {
    IDailyBonusesService& bonuses = Bonuses();
    // Comes before Build and SetStates because it may start a new cycle; cells built earlier would
    // show the old cycle's day and last-day bonuses.
    bonuses.Validate();
    Build();
    _isClaimClicked = false;
    SetStates(bonuses.CurrentActiveBonusDay(), bonuses.IsCurrentDayBonusClaimed(), false);
    const DailyBonusSpritesConfig sprites = Sprites();
    if (UIWidgetDailyBonusesFX* effects = _effects.Get()) {
        effects->Prepare(bonuses, sprites);
        // The callback holds a handle instead of the bare pointer, so a call that comes after the
        // panel is destroyed finds null and does nothing.
        Engine::Handle<UIWidgetDailyBonusesPanel> self(this);
        _effectSubscription = effects->OnClaimEffectCompleted().Subscribe([self] {
            if (UIWidgetDailyBonusesPanel* panel = self.Get()) panel->OnClaimEffectCompleted();
        });
    }
    if (Engine::Button* claim = _claimButton.Get()) {
        Engine::Handle<UIWidgetDailyBonusesPanel> self(this);
        _claimListener = claim->OnClick().Subscribe([self] {
            if (UIWidgetDailyBonusesPanel* panel = self.Get()) panel->OnClaimClicked();
        });
    }
}

// Undoes OnEnable, which subscribes and builds again at the next show. If the panel is disabled
// while the effect plays, the end of the effect no longer opens the main panel.
void UIWidgetDailyBonusesPanel::OnDisable() {
    _claimListener.Reset();
    if (UIWidgetGridToFill* grid = _gridToFill.Get()) grid->Clear();
    _effectSubscription.Reset();
}

void UIWidgetDailyBonusesPanel::Build() {
    const IDailyBonusesService& bonuses = Bonuses();
    const DailyBonusSpritesConfig sprites = Sprites();
    const auto& days = bonuses.DaysDescription();
    if (UIWidgetGridToFill* grid = _gridToFill.Get()) {
        grid->Fill(static_cast<int>(days.size()), 0);
        const auto cells = grid->Items();
        // The loop stops at the shorter of the two lists, and a grid item of another type is
        // skipped.
        for (size_t i = 0; i < cells.size() && i < days.size(); ++i)
            if (auto* cell = dynamic_cast<UIWidgetDailyBonusesItem*>(cells[i])) cell->Setup(days[i], sprites);
    }
    // The last day follows the usual ones: six usual days make it day 7.
    if (UIWidgetLastDayBonus* lastDay = _uiWidgetLastDay.Get())
        lastDay->Setup(bonuses.LastDayBonuses(), sprites, static_cast<int32_t>(days.size()) + 1);
}

// Example with current day 3: days 1 and 2 are Claimed, day 3 is Available or, once claimed,
// Claimed, and day 4 onwards is Unavailable.
void UIWidgetDailyBonusesPanel::SetStates(int32_t currentDay, bool isClaimed, bool isClaimClicked) {
    if (Engine::Button* claim = _claimButton.Get()) claim->SetInteractable(!isClaimed);
    if (KnitPatchGraphic* patch = _claimPatch.Get()) patch->SetColor(isClaimed ? UIStyle::WaitingYarn : UIStyle::GreenYarn);
    if (Engine::Text* text = _claimText.Get())
        text->SetText(LocalizationUtility::GetLocalizedString(isClaimed ? ClaimedTerm : ClaimTerm));
    // isClaimClicked keeps the way back hidden during the effect, although the day already counts
    // as claimed.
    if (Engine::Button* back = _backButton.Get()) back->GetGameObject()->SetActive(isClaimed && !isClaimClicked);
    auto stateOf = [&](int32_t day) {
        if (day < currentDay) return DailyBonusCellState::Claimed;
        if (day == currentDay) return isClaimed ? DailyBonusCellState::Claimed : DailyBonusCellState::Available;
        return DailyBonusCellState::Unavailable;
    };
    if (UIWidgetGridToFill* grid = _gridToFill.Get())
        for (IUIWidgetGridItem* item : grid->Items())
            if (auto* cell = dynamic_cast<UIWidgetDailyBonusesItem*>(item)) cell->SetState(stateOf(cell->DayNumber()));
    // No day comes after this one, so it has no "earlier than the current day" case: it is either
    // the current day or Unavailable.
    if (UIWidgetLastDayBonus* lastDay = _uiWidgetLastDay.Get()) {
        const int32_t day = lastDay->DayNumber();
        lastDay->SetState(day == currentDay ? (isClaimed ? DailyBonusCellState::Claimed : DailyBonusCellState::Available)
                                            : DailyBonusCellState::Unavailable);
    }
}

void UIWidgetDailyBonusesPanel::OnClaimClicked() {
    Engine::Button* claim = _claimButton.Get();
    IDailyBonusesService& bonuses = Bonuses();
    // A press on the greyed button, or a second press in the frame of the first, claims nothing.
    if (!claim || !claim->IsInteractable() || bonuses.IsCurrentDayBonusClaimed()) return;
    bonuses.ClaimReward();
    _isClaimClicked = true;
    const int32_t day = bonuses.CurrentActiveBonusDay();
    // A day below MaxDayNumber shows one picture; from MaxDayNumber on it shows three, one for
    // each last-day bonus.
    if (UIWidgetDailyBonusesFX* effects = _effects.Get()) effects->Play(day < DailyBonusesSaveData::MaxDayNumber ? 1 : 3);
    SetStates(day, bonuses.IsCurrentDayBonusClaimed(), true);
    // Without an effect no end event would come, and the player would be left with a disabled
    // claim button and no back button, so the last step is run directly. It stays after SetStates
    // because it opens another panel.
    if (!_effects.Get()) OnClaimEffectCompleted();
}

void UIWidgetDailyBonusesPanel::OnClaimEffectCompleted() {
    ServiceLocator::Resolve<IInternetConnectionCheck>()->TryCheckInternetConnection();
    UI::TryOpen(PanelId::MainPanel);
}

void UIWidgetDailyBonusesPanel::OnBackClicked() {
    // The open-panel widget on the same button changes the panel; the advertisement runs on.
    ServiceLocator::Resolve<IVideoAdsService>()->AsyncShowInterstitial(Saves::LevelComplete().Value(),
                                                                       InterstitialPlacement, true);
}

// A missing button leaves its field out instead of reporting false.
void UIWidgetDailyBonusesPanel::DumpFields(nlohmann::json& fields) const {
    if (const Engine::Button* claim = _claimButton.Get()) fields["ClaimInteractable"] = claim->Interactable();
    if (const Engine::Button* back = _backButton.Get()) fields["BackShown"] = back->GetGameObject()->ActiveSelf();
    fields["IsClaimClicked"] = _isClaimClicked;
}

}  // namespace Woolvane
