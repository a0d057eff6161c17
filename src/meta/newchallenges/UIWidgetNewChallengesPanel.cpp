/*
 * Fills the ladder panel's pages from the service's active level. Fill is the centre: it asks
 * Calculate for the range of rungs, has the grid build that many cells, then gives each cell its
 * rung and state. OnEnable and OnDisable frame the work, and both messages lead to Refill while
 * the panel is enabled.
 */
#include "meta/newchallenges/UIWidgetNewChallengesPanel.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Localization.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"
#include "meta/newchallenges/NewChallengesService.h"
#include "meta/newchallenges/UIWidgetNewChallengeItem.h"
#include "ui/store/UIWidgetGridToFill.h"

namespace Woolvane {

// With 9 per page, rung 4 gives 18 cells, rungs 0 to 17. Rung 20 gives 27 cells from 9 × (20 / 9 −
// 1) = 9 to 35, and its own page, 18 to 26, is the middle one.
UIWidgetNewChallengesPanel::Window UIWidgetNewChallengesPanel::Calculate(int32_t activeIndex, int32_t itemsPerPageCount) {
    // At least 1, since the page size is a divisor below; a negative active index counts as rung
    // 0.
    const int32_t perPage = std::max(itemsPerPageCount, 1);
    const int32_t active = std::max(activeIndex, 0);
    Window window;
    if (active < perPage) {
        window.itemsCount = perPage * 2;
        window.indexFrom = 0;
    } else {
        window.itemsCount = perPage * 3;
        window.indexFrom = perPage * (active / perPage - 1);
    }
    window.indexTo = window.indexFrom + window.itemsCount - 1;
    return window;
}

void UIWidgetNewChallengesPanel::SetParts(const Parts& parts) {
    _pages.SetParts(parts.pages);
    _localizedSuccessTexts = parts.localizedSuccessTexts;
}

void UIWidgetNewChallengesPanel::OnEnable() {
    if (auto* service = ServiceLocator::TryResolve<NewChallengesService>()) service->TryResolveShownIndicator();
    Fill();
    MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this);
    MessageExt::RegisterHandler<NewChallenges::MessageDebugNewChallengesUpdated>(this);
}

void UIWidgetNewChallengesPanel::OnDisable() {
    // Each registration in OnEnable has its match here, so a hidden panel is not refilled by a
    // message.
    MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this);
    MessageExt::UnRegisterHandler<NewChallenges::MessageDebugNewChallengesUpdated>(this);
    _pages.Clear();
}

void UIWidgetNewChallengesPanel::Fill() {
    UIWidgetGridToFill* grid = _pages.Grid();
    const auto* service = ServiceLocator::TryResolve<NewChallengesService>();
    // Without a grid or service the previous _window stays as it was.
    if (!grid || !service) return;
    const ActiveLevelParams active = service->GetActiveLevel();
    _window = Calculate(active.LevelIndex);
    // The active rung's place inside the window: rung 20 in a window from 9 is cell 11, and 11 / 9
    // opens page 1, the middle of three.
    const int32_t focus = active.LevelIndex - _window.indexFrom;
    grid->Fill(_window.itemsCount, focus);
    const bool thin = Engine::Localization::CurrentLanguage().find("Chinese") != std::string::npos;
    const auto cells = grid->Items();
    // A cell of another type is passed over but still takes up its k, so the rungs after it keep
    // their numbers.
    for (size_t k = 0; k < cells.size(); ++k)
        if (auto* cell = dynamic_cast<UIWidgetNewChallengeItem*>(cells[k])) {
            const int32_t rung = _window.indexFrom + static_cast<int32_t>(k);
            const NewChallengeLevelState state = NewChallengesService::GetLevelState(rung, active.LevelIndex);
            cell->GetGameObject()->SetName("Cell_" + std::to_string(rung));
            cell->Setup({rung, state}, thin);
            // The rung picks the text, so a refill gives it the same one: with 4 texts, rung 10
            // takes text 2. The test for an empty list also keeps the remainder from dividing by
            // zero.
            if (state == NewChallengeLevelState::Completed && !_localizedSuccessTexts.empty())
                cell->SetSuccessText(_localizedSuccessTexts[static_cast<size_t>(rung) % _localizedSuccessTexts.size()]);
            if (state == NewChallengeLevelState::Active) cell->HandleNextActiveTime(active.NextActiveTime);
        }
    _pages.NameAndShow(focus / ItemsPerPageCount);
}

void UIWidgetNewChallengesPanel::Refill() {
    // Fill does not clear by itself, so the old cells go first.
    _pages.Clear();
    Fill();
}

void UIWidgetNewChallengesPanel::TurnPage(int delta) { _pages.Turn(delta); }

void UIWidgetNewChallengesPanel::OnClickedClose() {
    // The open-panel widget on the same button changes the panel; the advertisement runs on.
    ServiceLocator::Resolve<IAppFlow>()->AsyncShowInterstitial(PlacementInterExit, true);
}

void UIWidgetNewChallengesPanel::Handle(const Localization::MessageLanguageChanged&) { Refill(); }
void UIWidgetNewChallengesPanel::Handle(const NewChallenges::MessageDebugNewChallengesUpdated&) { Refill(); }

void UIWidgetNewChallengesPanel::DumpFields(nlohmann::json& fields) const {
    fields["Page"] = _pages.Current();
    fields["IndexFrom"] = _window.indexFrom;
    fields["IndexTo"] = _window.indexTo;
}

}  // namespace Woolvane
