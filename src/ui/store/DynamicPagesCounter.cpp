/*
 * Keeps a row of page dots in step with a scroller. Init rebuilds the row from nothing, marks the
 * current page and subscribes to index changes, which then arrive in ChangeIndex; DeInit undoes
 * this. The list of pointers is the shared state: its positions are page numbers, and the marked
 * page is read back from the dots themselves.
 */
#include "ui/store/DynamicPagesCounter.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/RectLayout.h"
#include "engine/ui/UIImage.h"
#include "framework/UIStyle.h"
#include "ui/store/PagePointer.h"
#include "ui/store/StoreScrollSnap.h"
#include "ui/store/StoreController.h"

namespace Woolvane {

void DynamicPagesCounter::SetStoreController(StoreController* controller) { _storeController = controller; }

void DynamicPagesCounter::OnEnable() {
    if (_isInitManually) return;
    const StoreController* controller = _storeController.Get();
    // Without a store controller the count is 0, which leaves an empty row.
    Init(controller ? static_cast<int>(controller->StorePageSettings().StorePages().size()) : 0);
}

void DynamicPagesCounter::OnDisable() {
    if (!_isInitManually) DeInit();
}

Engine::GameObject* DynamicPagesCounter::Parent() const {
    Engine::GameObject* parent = _parent.Get();
    return parent ? parent : GetGameObject();
}

Engine::GameObject* DynamicPagesCounter::MakeDot(Engine::GameObject* parent, int index) const {
    Engine::GameObject* dot = nullptr;
    // A template's dot should carry a PagePointer, since marking, counting the mark and destroying
    // all go through it; the built dot gets its own below.
    if (_pagePointerPrefab) {
        dot = Engine::GameObject::Instantiate(_pagePointerPrefab, parent, {});
    } else {
        dot = Engine::GameObject::Create("Dot", parent);
        auto* rect = dot->AddComponent<Engine::RectLayout>();
        rect->SetSizeDelta({DotSize, DotSize});
        auto* image = dot->AddComponent<Engine::UIImage>();
        image->SetColor(UIStyle::Stitch);
        // A radius of half the side, 9 for 18, turns the square into a disc.
        image->SetCornerRadius(DotSize / 2);
        image->SetRaycastTarget(false);
        auto* on = Engine::GameObject::Create("On", dot);
        on->AddComponent<Engine::RectLayout>()->StretchToParent();
        auto* mark = on->AddComponent<Engine::UIImage>();
        mark->SetColor(UIStyle::Accent);
        mark->SetCornerRadius(DotSize / 2);
        mark->SetRaycastTarget(false);
        // The mark starts hidden, so a new dot reads as unmarked until ChangeIndex enables it.
        on->SetActive(false);
        dot->AddComponent<PagePointer>()->SetOn(on);
    }
    dot->SetName("Dot" + std::to_string(index));
    return dot;
}

void DynamicPagesCounter::Init(int pagesCount) {
    // Clearing first lets Init be called again with another count: the old dots and subscription
    // go before new ones are made.
    DeInit();
    pagesCount = pagesCount < 0 ? 0 : pagesCount;
    // The width follows the page count and the height is kept: at 100 a page, three pages give
    // 300.
    if (Engine::GameObject* background = _background.Get())
        if (auto* rect = background->GetComponent<Engine::RectLayout>())
            rect->SetSizeDelta({_onePageBackgroundPanelSize * static_cast<float>(pagesCount), rect->SizeDelta().y});
    Engine::GameObject* parent = Parent();
    // Dots are centred on the parent's anchor point, 18 + 14 = 32 apart: three pages stand at -32,
    // 0 and 32, two at -16 and 16.
    const float step = DotSize + DotSpacing;
    for (int i = 0; i < pagesCount; ++i) {
        Engine::GameObject* dot = MakeDot(parent, i);
        if (auto* rect = dot->GetComponent<Engine::RectLayout>())
            rect->SetAnchoredPosition({(static_cast<float>(i) - static_cast<float>(pagesCount - 1) * 0.5f) * step, 0});
        _pagePointers.emplace_back(dot->GetComponent<PagePointer>());
    }
    StoreScrollSnap* snap = _storeScrollSnap.Get();
    // The current page is marked by hand because the subscription below brings only later changes;
    // without a scroller page 0 is marked.
    ChangeIndex(snap ? snap->CurrentIndex() : 0);
    if (snap) {
        const Engine::Handle<DynamicPagesCounter> self(this);
        _subscription = snap->OnChangeIndex().Subscribe([self](int index) {
            if (DynamicPagesCounter* counter = self.Get()) counter->ChangeIndex(index);
        });
    }
    // When no parent was set, this switches the counter's own object.
    parent->SetActive(!(_isHideIfOneOrLessPointers && pagesCount <= 1));
}

void DynamicPagesCounter::DeInit() {
    _subscription.Reset();
    for (const auto& pointer : _pagePointers)
        if (PagePointer* dot = pointer.Get()) Engine::GameObject::Destroy(dot->GetGameObject());
    _pagePointers.clear();
}

void DynamicPagesCounter::ChangeIndex(int value) {
    // All marks go off before one goes on, so at most one shows; an index out of range leaves
    // none, and MarkedIndex then gives -1.
    for (const auto& pointer : _pagePointers)
        if (PagePointer* dot = pointer.Get(); dot && dot->IsActive()) dot->Disable();
    if (value >= 0 && value < static_cast<int>(_pagePointers.size()))
        if (PagePointer* dot = _pagePointers[static_cast<size_t>(value)].Get()) dot->Enable();
}

int DynamicPagesCounter::MarkedIndex() const {
    for (size_t i = 0; i < _pagePointers.size(); ++i)
        if (const PagePointer* dot = _pagePointers[i].Get(); dot && dot->IsActive()) return static_cast<int>(i);
    return -1;
}

void DynamicPagesCounter::DumpFields(nlohmann::json& fields) const {
    fields["Count"] = Count();
    fields["MarkedIndex"] = MarkedIndex();
}

}  // namespace Woolvane
