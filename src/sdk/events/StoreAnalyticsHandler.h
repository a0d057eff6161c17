#pragma once
// Loaded and unloaded with the other service components: follows the store's opening and closing.
// On opening it remembers the selected manikin and rope skins and sends the store's "screen_show".
// On closing, for the items page and then the ropes page: when the remembered and the current
// selection are both set and differ (ignoring case), and both are items of that page (exact id),
// it sends "store_change_object" with their numeric ids; then "screen_show" for the panel manager's
// current panel. The pages are the component's configuration, set before it loads.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "framework/FeatureMessages.h"
#include "framework/ILoadableAppService.h"
#include "framework/IMessageHandler.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/StoreType.h"

namespace Woolvane {

class StoreAnalyticsHandler : public Engine::Component,
                              public ILoadableAppService,
                              public IUnLoadableAppService,
                              public IMessageHandler<Modules::Store::MessageStoreOpened>,
                              public IMessageHandler<Modules::Store::MessageStoreClosed> {
public:
    // One item of a store page: its text id (what the selection stores) and its number.
    struct PageItem {
        std::string Id;
        int32_t IntId = 0;
    };

    void SetPages(std::vector<PageItem> items, std::vector<PageItem> ropes);

    void Load() override;
    void UnLoad() override;
    void Handle(const Modules::Store::MessageStoreOpened& message) override;
    void Handle(const Modules::Store::MessageStoreClosed& message) override;

    void DumpFields(nlohmann::json& fields) const override;

private:
    void TrySendChange(StoreType type, const std::vector<PageItem>& page, const std::string& before,
                       const std::string& now) const;

    std::vector<PageItem> _itemsPage;
    std::vector<PageItem> _ropesPage;
    std::string _selectedItem;
    std::string _selectedRope;
};

}  // namespace Woolvane
