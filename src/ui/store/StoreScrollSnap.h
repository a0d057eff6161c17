#pragma once
// The page snap of a horizontally paged content: Init puts page `pageIndex` in view, its content
// moved to the left by that many page widths (clamped to the pages there are).
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class RectLayout;
}

namespace Woolvane {

class StoreScrollSnap : public Engine::Component {
public:
    void Setup(Engine::RectLayout* content, float pageWidth);
    void Init(int pageIndex);
    void SetPagesCount(int count) { _pagesCount = count; }
    int CurrentPage() const { return _currentPage; }

private:
    Engine::Handle<Engine::RectLayout> _content;
    float _pageWidth = 0.f;
    int _pagesCount = 0;
    int _currentPage = 0;
};

}  // namespace Woolvane
