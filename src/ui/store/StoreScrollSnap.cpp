#include "ui/store/StoreScrollSnap.h"

#include <algorithm>

#include "engine/ui/RectLayout.h"

namespace Woolvane {

void StoreScrollSnap::Setup(Engine::RectLayout* content, float pageWidth) {
    _content = content;
    _pageWidth = pageWidth;
}

void StoreScrollSnap::Init(int pageIndex) {
    _currentPage = std::clamp(pageIndex, 0, std::max(_pagesCount - 1, 0));
    if (Engine::RectLayout* content = _content.Get())
        content->SetAnchoredPosition({-_pageWidth * static_cast<float>(_currentPage), content->AnchoredPosition().y});
}

}  // namespace Woolvane
