/*
 * Lists the challenges as pages of grid cells and keeps them current while shown. OnEnable records
 * the current level and fills the grid; a change of the completed-level save or of the language
 * then goes through Refill. Fill takes the list, states and starting page from ChallengesService,
 * while _pages holds the grid and turns the pages.
 */
#include "meta/challenges/UIWidgetChallengesPanel.h"

#include <string>

#include <nlohmann/json.hpp>

#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"
#include "meta/challenges/ChallengesService.h"
#include "meta/challenges/UIWidgetChallengeItem.h"
#include "ui/store/UIWidgetGridToFill.h"

namespace Woolvane {

void UIWidgetChallengesPanel::SetParts(const Parts& parts) {
    _pages.SetParts(parts.pages);
}

void UIWidgetChallengesPanel::OnEnable() {
    // Saving the level on each opening is what marks the challenges unlocked so far as seen for
    // the main panel's badge.
    Saves::LevelWhenChallengesLastOpened().SetValue(ServiceLocator::Resolve<IAppFlow>()->CurrentLevelIndex());
    Fill();
    // The callback holds a handle instead of this and tests it, so a change reported after the
    // panel is gone does nothing.
    const Engine::Handle<UIWidgetChallengesPanel> self(this);
    _progressSubscription = Saves::LevelComplete().OnChanged().Subscribe([self](int32_t) {
        if (self) self->Refill();
    });
    MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this);
}

void UIWidgetChallengesPanel::OnDisable() {
    // Both triggers of Refill are cut before the pages are cleared, so neither fills a hidden
    // panel again.
    _progressSubscription.Reset();
    MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this);
    _pages.Clear();
}

void UIWidgetChallengesPanel::Fill() {
    UIWidgetGridToFill* grid = _pages.Grid();
    const auto* service = ServiceLocator::TryResolve<ChallengesService>();
    if (!grid || !service) return;
    const auto& list = service->ChallengesList();
    grid->Fill(static_cast<int>(list.size()), service->GetFirstAvailableLevelIndex());
    const auto cells = grid->Items();
    // A cell's position is its challenge's index. The loop ends at the shorter of the two lists,
    // so neither is read past its end if their sizes differ.
    for (size_t i = 0; i < cells.size() && i < list.size(); ++i)
        if (auto* cell = dynamic_cast<UIWidgetChallengeItem*>(cells[i])) {
            const auto index = static_cast<int32_t>(i);
            cell->GetGameObject()->SetName("Cell_" + std::to_string(index));
            cell->Setup({index, service->GetLevelState(index), list[i].RequiredMinLevelIndex});
        }
    // Integer division turns the index into a page: if a page held 9 cells, index 10 would give 10
    // / 9 = 1, the second page.
    _pages.NameAndShow(service->GetFirstAvailableLevelIndex() / UIWidgetGridToFill::ItemsPerPageCount);
}

void UIWidgetChallengesPanel::Refill() {
    // Fill chooses the page anew, so a refill asks for the page of the first available challenge,
    // not the one the player had turned to.
    _pages.Clear();
    Fill();
}

void UIWidgetChallengesPanel::TurnPage(int delta) { _pages.Turn(delta); }

void UIWidgetChallengesPanel::OnClickedClose() {
    // The open-panel widget on the same button changes the panel; the advertisement runs on.
    ServiceLocator::Resolve<IAppFlow>()->AsyncShowInterstitial(PlacementInterExit, true);
}

void UIWidgetChallengesPanel::Handle(const Localization::MessageLanguageChanged&) { Refill(); }

void UIWidgetChallengesPanel::DumpFields(nlohmann::json& fields) const {
    fields["Page"] = _pages.Current();
    fields["PagesCount"] = _pages.Count();
}

}  // namespace Woolvane
