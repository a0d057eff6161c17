/*
 * Show keeps the request count, the content and the default card in step; ShowContent and
 * ShowSubContent switch the objects alone and leave the count as it is.
 */
#include "ui/menu/UIWidgetLoadingPopup.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/ServiceLocator.h"

namespace Woolvane {

void UIWidgetLoadingPopup::Show(bool status, SubContentType type) {
    if (status) {
        ++_requestCount;
        ShowContent(true);
        ShowSubContent(true, type);
        return;
    }
    // With two requests open, the first hide leaves 1 and returns, the second leaves 0 and hides.
    // With none open, left is -1: the count is held at 0 and the hide still runs.
    const int32_t left = _requestCount - 1;
    _requestCount = std::max(left, 0);
    if (left > 0) return;  // another caller still wants the overlay
    ShowContent(false);
    ShowSubContent(false, type);
}

void UIWidgetLoadingPopup::ShowContent(bool status) {
    if (Engine::GameObject* content = _content.Get()) content->SetActive(status);
}

void UIWidgetLoadingPopup::ShowSubContent(bool status, SubContentType type) {
    // A type other than Default switches this card off even on a show.
    if (Engine::GameObject* content = _subContentDefault.Get())
        content->SetActive(status && type == SubContentType::Default);
}

void UIWidgetLoadingPopup::OnEnable() {
    ServiceLocator::Register<UIWidgetLoadingPopup>(this);
    ServiceLocator::Register<ILoadingPopup>(this);
}

void UIWidgetLoadingPopup::OnDisable() {
    ServiceLocator::UnRegister<ILoadingPopup>(this);
    ServiceLocator::UnRegister<UIWidgetLoadingPopup>(this);
}

void UIWidgetLoadingPopup::DumpFields(nlohmann::json& fields) const {
    fields["requestCount"] = _requestCount;
    fields["shown"] = _content && _content->ActiveSelf();
}

}  // namespace Woolvane
