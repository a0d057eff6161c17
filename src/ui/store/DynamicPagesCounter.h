#pragma once
// The dots under a paged strip, one a page, the page in view marked. Init(count) sizes the
// strip behind the dots (_onePageBackgroundPanelSize a page), makes the dots from the dot
// template under _parent (its own object unless set), marks the scroller's page and follows
// the scroller's changes; DeInit destroys the dots and stops following. Unless _isInitManually
// (the paged grids, which call Init and DeInit themselves), enabling inits it with the page
// count of its store controller's store and disabling de-inits it. With
// _isHideIfOneOrLessPointers a strip of one page shows no dots.
//
// Without a dot template each dot is a small stitch-coloured disc whose mark is an accent one.
#include <functional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/store/StoreScrollSnap.h"

namespace Woolvane {

class PagePointer;
class StoreController;

class DynamicPagesCounter : public Engine::Component {
public:
    static constexpr float DotSize = 18.f;
    static constexpr float DotSpacing = 14.f;

    void SetStoreScrollSnap(StoreScrollSnap* snap) { _storeScrollSnap = snap; }
    void SetStoreController(StoreController* controller);
    void SetOnePageBackgroundPanelSize(float size) { _onePageBackgroundPanelSize = size; }
    void SetPagePointerPrefab(Engine::GameObject::Factory prefab) { _pagePointerPrefab = std::move(prefab); }
    void SetBackground(Engine::GameObject* background) { _background = background; }
    void SetParent(Engine::GameObject* parent) { _parent = parent; }
    void SetIsInitManually(bool manual) { _isInitManually = manual; }
    void SetIsHideIfOneOrLessPointers(bool hide) { _isHideIfOneOrLessPointers = hide; }

    void OnEnable() override;
    void OnDisable() override;

    void Init(int pagesCount);
    void DeInit();
    void ChangeIndex(int value);
    // The paged grids' name for ChangeIndex.
    void SetCurrent(int index) { ChangeIndex(index); }
    int Count() const { return static_cast<int>(_pagePointers.size()); }
    // The dot whose mark shows, or -1.
    int MarkedIndex() const;

    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::GameObject* Parent() const;
    Engine::GameObject* MakeDot(Engine::GameObject* parent, int index) const;

    Engine::Handle<StoreScrollSnap> _storeScrollSnap;
    Engine::Handle<StoreController> _storeController;
    float _onePageBackgroundPanelSize = 100.f;
    Engine::GameObject::Factory _pagePointerPrefab;
    Engine::Handle<Engine::GameObject> _background;
    Engine::Handle<Engine::GameObject> _parent;
    bool _isInitManually = false;
    bool _isHideIfOneOrLessPointers = false;
    std::vector<Engine::Handle<PagePointer>> _pagePointers;
    Engine::Subscription _subscription;
};

}  // namespace Woolvane
