/*
 * Everything goes through Show, which brings the pages, the counter and both arrows in line with
 * one index, _current. The parts are held by handles and checked at each use, so a part that is
 * missing or gone is skipped.
 */
#include "meta/challenges/CardPages.h"

#include <algorithm>
#include <string>

#include "ui/store/DynamicPagesCounter.h"
#include "ui/store/UIWidgetGridToFill.h"

namespace Woolvane {

void CardPages::SetParts(const Parts& parts) {
    _grid = parts.gridToFill;
    _content = parts.pagesContent;
    _counter = parts.pagesCounter;
    _previous = parts.previousPage;
    _next = parts.nextPage;
}

void CardPages::NameAndShow(int page) {
    if (Engine::GameObject* content = _content.Get())
        for (int p = 0; p < content->ChildCount(); ++p) content->Child(p)->SetName("Page_" + std::to_string(p));
    Show(page);
}

void CardPages::Show(int page) {
    const int pages = Count();
    // With 3 pages, 5 becomes 2 and -1 becomes 0. With no pages the inner max turns -1 into 0,
    // since clamp needs an upper bound not below the lower one.
    _current = std::clamp(page, 0, std::max(pages - 1, 0));
    if (Engine::GameObject* content = _content.Get())
        for (int i = 0; i < content->ChildCount(); ++i) content->Child(i)->SetActive(i == _current);
    if (DynamicPagesCounter* counter = _counter.Get()) counter->SetCurrent(_current);
    if (Engine::GameObject* previous = _previous.Get()) previous->SetActive(_current > 0);
    if (Engine::GameObject* next = _next.Get()) next->SetActive(_current + 1 < pages);
}

// Empties the grid only; _current and the arrows keep their state until the next Show.
void CardPages::Clear() {
    if (UIWidgetGridToFill* grid = _grid.Get()) grid->Clear();
}

int CardPages::Count() const {
    const UIWidgetGridToFill* grid = _grid.Get();
    return grid ? grid->PagesCount() : 0;
}

}  // namespace Woolvane
