#include "meta/challenges/UIWidgetChallengesPanel.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"
#include "meta/challenges/ChallengesService.h"
#include "meta/challenges/UIWidgetChallengeItem.h"
#include "ui/store/DynamicPagesCounter.h"
#include "ui/store/UIWidgetGridToFill.h"

namespace Woolvane {

void UIWidgetChallengesPanel::SetParts(const Parts& parts) {
    _gridToFill = parts.gridToFill;
    _pagesContent = parts.pagesContent;
    _pagesCounter = parts.pagesCounter;
    _previousPage = parts.previousPage;
    _nextPage = parts.nextPage;
}

void UIWidgetChallengesPanel::OnEnable() {
    Saves::LevelWhenChallengesLastOpened().SetValue(ServiceLocator::Resolve<IAppFlow>()->CurrentLevelIndex());
    Fill();
    const Engine::Handle<UIWidgetChallengesPanel> self(this);
    _progressSubscription = Saves::LevelComplete().OnChanged().Subscribe([self](int32_t) {
        if (self) self->Refill();
    });
    MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this);
}

void UIWidgetChallengesPanel::OnDisable() {
    _progressSubscription.Reset();
    MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this);
    if (UIWidgetGridToFill* grid = _gridToFill.Get()) grid->Clear();
}

void UIWidgetChallengesPanel::Fill() {
    UIWidgetGridToFill* grid = _gridToFill.Get();
    const auto* service = ServiceLocator::TryResolve<ChallengesService>();
    if (!grid || !service) return;
    const auto& list = service->ChallengesList();
    grid->Fill(static_cast<int>(list.size()), service->GetFirstAvailableLevelIndex());
    const auto cells = grid->Items();
    for (size_t i = 0; i < cells.size() && i < list.size(); ++i)
        if (auto* cell = dynamic_cast<UIWidgetChallengeItem*>(cells[i])) {
            const auto index = static_cast<int32_t>(i);
            cell->GetGameObject()->SetName("Cell_" + std::to_string(index));
            cell->Setup({index, service->GetLevelState(index), list[i].RequiredMinLevelIndex});
        }
    if (Engine::GameObject* content = _pagesContent.Get())
        for (int p = 0; p < content->ChildCount(); ++p) content->Child(p)->SetName("Page_" + std::to_string(p));
    ShowPage(service->GetFirstAvailableLevelIndex() / UIWidgetGridToFill::ItemsPerPageCount);
}

void UIWidgetChallengesPanel::Refill() {
    if (UIWidgetGridToFill* grid = _gridToFill.Get()) grid->Clear();
    Fill();
}

void UIWidgetChallengesPanel::TurnPage(int delta) { ShowPage(_currentPage + delta); }

void UIWidgetChallengesPanel::ShowPage(int page) {
    const UIWidgetGridToFill* grid = _gridToFill.Get();
    const int pages = grid ? grid->PagesCount() : 0;
    _currentPage = std::clamp(page, 0, std::max(pages - 1, 0));
    if (Engine::GameObject* content = _pagesContent.Get())
        for (int i = 0; i < content->ChildCount(); ++i) content->Child(i)->SetActive(i == _currentPage);
    if (DynamicPagesCounter* counter = _pagesCounter.Get()) counter->SetCurrent(_currentPage);
    if (Engine::GameObject* previous = _previousPage.Get()) previous->SetActive(_currentPage > 0);
    if (Engine::GameObject* next = _nextPage.Get()) next->SetActive(_currentPage + 1 < pages);
}

void UIWidgetChallengesPanel::OnClickedClose() {
    // The open-panel widget on the same button changes the panel; the advertisement runs on.
    ServiceLocator::Resolve<IAppFlow>()->AsyncShowInterstitial(PlacementInterExit, true);
}

void UIWidgetChallengesPanel::Handle(const Localization::MessageLanguageChanged&) { Refill(); }

void UIWidgetChallengesPanel::DumpFields(nlohmann::json& fields) const {
    fields["Page"] = _currentPage;
    fields["PagesCount"] = _gridToFill ? _gridToFill->PagesCount() : 0;
}

}  // namespace Woolvane
