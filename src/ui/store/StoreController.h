#pragma once
// One store's tab on the store screen. Enabled, it builds the store's pages as a strip under its
// content (each page from the page template that the page names, its cells from the cell
// template), opens the page scroller on the page of the selected skin and shows the view
// elements of the page in view (the page's own buttons); disabled, it destroys them again. A
// cell's click selects that cell's item: a locked cell is ignored, the other cells lose their
// mark, and a change of skin is reported ("shop" skin_change).
//
// Page templates are found by name; a page naming none is built from the first template, with a
// log line.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/StoreType.h"
#include "ui/store/IStoreItem.h"
#include "ui/store/StorePageSettings.h"

namespace Engine {
class RectLayout;
}

namespace Woolvane {

class StoreScrollSnap;

// The objects to show while a page of that type is in view.
struct StorePageViewElements {
    std::string _pageType;
    std::vector<Engine::Handle<Engine::GameObject>> objects;
    const std::string& PageType() const { return _pageType; }
};

class StoreController : public Engine::Component {
public:
    StoreType type = StoreType::Items;

    // The cell template builds a cell under the page given and returns its object, which carries
    // a component implementing IStoreItem.
    void Setup(StoreType storeType, std::shared_ptr<const Woolvane::StorePageSettings> settings,
               Engine::GameObject::Factory storeItemComponent, Engine::RectLayout* content,
               StoreScrollSnap* scrollSnap, std::vector<StorePageViewElements> viewElements);
    // The objects each page type shows while a page of it is in view.
    void SetViewElements(std::vector<StorePageViewElements> viewElements) {
        _storePageViewElements = std::move(viewElements);
    }
    void SetPageTemplates(std::vector<std::pair<std::string, Engine::GameObject::Factory>> templates);

    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void Close();
    void UpdatePageIndex(int value);
    void SelectItem(const std::string& id);

    // The items for sale of the page in view (page 0 without a scroller), in page order.
    std::vector<ItemSettingsPtr> GetCurrentPageLockedItems() const;
    std::vector<ItemSettingsPtr> GetLockedStoreItems() const;
    bool IsStoreObjectCanBuy() const;

    // The live cells, in order.
    std::vector<IStoreItem*> StoreItems() const;
    // The same cells as weak handles, for whoever keeps them across frames (the roulette).
    std::vector<Engine::Handle<Engine::Component>> StoreItemHandles() const;
    const Woolvane::StorePageSettings& StorePageSettings() const { return *_storePageSettings; }
    StoreScrollSnap* ScrollSnap() const { return _storeScrollSnap.Get(); }
    int PagesCount() const { return static_cast<int>(_pages.size()); }

    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::GameObject* BuildPage(const StorePage& page, Engine::GameObject* strip) const;
    void ShowViewElements(bool shown, const std::string* pageType);

    std::shared_ptr<const Woolvane::StorePageSettings> _storePageSettings =
        std::make_shared<const Woolvane::StorePageSettings>();
    Engine::GameObject::Factory _storeItemComponent;
    std::vector<std::pair<std::string, Engine::GameObject::Factory>> _pageTemplates;
    Engine::Handle<Engine::RectLayout> _content;
    Engine::Handle<StoreScrollSnap> _storeScrollSnap;
    std::vector<StorePageViewElements> _storePageViewElements;

    struct Cell {
        Engine::Handle<Engine::Component> component;
        Engine::Subscription subscription;
    };
    std::vector<Cell> _storeItems;
    std::vector<Engine::Handle<Engine::GameObject>> _pages;
    Engine::Subscription _pageSubscription;
};

}  // namespace Woolvane
