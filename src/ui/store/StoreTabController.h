#pragma once
// The store's two tabs, manikin skins (tab 0) and rope skins (tab 1). Enabled with the store,
// it opens the rope tab when only the rope tab has news ("StoreNotificationTab1" set and
// "StoreNotificationTab0" not), else the manikin tab. A tab's news flag is cleared when the
// player leaves that tab for the other or closes the store on it, not when it opens.
//
// TabToOpen is the choice on its own, for the table tests.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {
class Graphic;
class Text;
}  // namespace Engine

namespace Woolvane {

class StoreTabController : public Engine::Component {
public:
    struct Parts {
        // The tab buttons' looks: the yarn of the button and the colour of its caption.
        Engine::Color activeSprite, inactiveSprite;
        Engine::Color activeTextColor, inactiveTextColor;
        Engine::Graphic* itemsBtnImg = nullptr;
        Engine::Graphic* ropesBtnImg = nullptr;
        Engine::Text* itemsBtnText = nullptr;
        Engine::Text* ropesBtnText = nullptr;
        // The two tabs' contents, each holding its store controller.
        Engine::GameObject* itemsObj = nullptr;
        Engine::GameObject* ropesObj = nullptr;
    };
    void SetParts(const Parts& parts);

    static int TabToOpen(int32_t notificationTab0, int32_t notificationTab1);

    void OnEnable() override;
    void Tab0_pressed();
    void Tab1_pressed();
    void Tab0_pressedAndNotified();
    void Tab1_pressedAndNotified();
    void StoreClosed();

    // The tab in view: 0, 1, or -1 when neither shows.
    int OpenTab() const;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void Show(bool itemsTab);

    Parts _looks;
    Engine::Handle<Engine::Graphic> _itemsBtnImg, _ropesBtnImg;
    Engine::Handle<Engine::Text> _itemsBtnText, _ropesBtnText;
    Engine::Handle<Engine::GameObject> _itemsObj, _ropesObj;
    int _tabToOpen = 0;
};

}  // namespace Woolvane
