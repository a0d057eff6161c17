#pragma once
// The pages of a paged card (the challenges panel, the ladder): the grid that fills them, one page
// shown at a time (the others are switched off, so none of their cells takes a press), the dots
// that count them, and the two arrows, each shown only where there is a page to turn to.
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Woolvane {

class DynamicPagesCounter;
class UIWidgetGridToFill;

class CardPages {
public:
    struct Parts {
        UIWidgetGridToFill* gridToFill = nullptr;
        Engine::GameObject* pagesContent = nullptr;  // the grid's content: its pages
        DynamicPagesCounter* pagesCounter = nullptr;
        Engine::GameObject* previousPage = nullptr;
        Engine::GameObject* nextPage = nullptr;
    };
    void SetParts(const Parts& parts);

    // The grid, or null once it is gone.
    UIWidgetGridToFill* Grid() const { return _grid.Get(); }
    // After a fill: names the pages "Page_0", "Page_1", ... and shows the one given.
    void NameAndShow(int page);
    // Shows that page, kept within the pages there are.
    void Show(int page);
    void Turn(int delta) { Show(_current + delta); }
    void Clear();
    int Current() const { return _current; }
    int Count() const;

private:
    Engine::Handle<UIWidgetGridToFill> _grid;
    Engine::Handle<Engine::GameObject> _content;
    Engine::Handle<DynamicPagesCounter> _counter;
    Engine::Handle<Engine::GameObject> _previous;
    Engine::Handle<Engine::GameObject> _next;
    int _current = 0;
};

}  // namespace Woolvane
