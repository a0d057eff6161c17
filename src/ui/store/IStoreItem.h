#pragma once
// A cell of the store screen: it shows one item, selects it, and shows its unlock. The store
// screen creates the cells, sets their items and listens to their clicks.
#include <string>

#include "engine/Event.h"
#include "ui/store/StorePageSettings.h"

namespace Woolvane {

class IStoreItem {
public:
    virtual ~IStoreItem() = default;

    virtual const ItemSettingsPtr& Settings() const = 0;
    virtual void SetSettings(ItemSettingsPtr settings) = 0;
    // Raised with the item's Id when the cell is pressed.
    virtual Engine::Event<const std::string&>& OnItemClicked() = 0;
    virtual void Init() = 0;
    virtual bool IsLocked() const = 0;
    virtual bool IsSelected() const = 0;
    virtual void Select() = 0;
    virtual void Deselect() = 0;
    virtual void HighLight(float seconds) = 0;
    // Unlocks the item for the flat coin price of its store; false, with nothing written, when
    // the coins fall short of it.
    virtual bool Unlock() = 0;
    // Shows an unlock that was made (the marks off, the unlock effect, StoreEvents::OnItemUnlocked).
    virtual void ShowUnlock() = 0;
    virtual void OnClickedInvoke() = 0;
};

}  // namespace Woolvane
