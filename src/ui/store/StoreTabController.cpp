/*
 * Keeps one of two store tabs in view and keeps the saved news flags in step with what the player
 * has seen. Enabling picks a tab from the flags and shows it without touching them. The button
 * handlers and StoreClosed clear the flag of a tab that is on screen at that moment, so they must
 * run before the tab is hidden.
 */
#include "ui/store/StoreTabController.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/Saves.h"

namespace Woolvane {

void StoreTabController::SetParts(const Parts& parts) {
    // Later code reads the colours from _looks, but reaches the objects through the handles, which
    // are checked before use.
    _looks = parts;
    _itemsBtnImg = parts.itemsBtnImg;
    _ropesBtnImg = parts.ropesBtnImg;
    _itemsBtnText = parts.itemsBtnText;
    _ropesBtnText = parts.ropesBtnText;
    _itemsObj = parts.itemsObj;
    _ropesObj = parts.ropesObj;
}

int StoreTabController::TabToOpen(int32_t notificationTab0, int32_t notificationTab1) {
    // For flags of 0 or 1 the sum is 2 in one case, tab 1 set and tab 0 not. Both set gives 3 and
    // opens tab 0.
    return notificationTab0 + 2 * notificationTab1 == 2 ? 1 : 0;
}

void StoreTabController::OnEnable() {
    // Keeps the flag sum, 0 to 3 for flags of 0 or 1, and not the tab number; DumpFields reports
    // it as TabToOpen.
    _tabToOpen = Saves::StoreNotificationTab0().Value() + 2 * Saves::StoreNotificationTab1().Value();
    if (TabToOpen(Saves::StoreNotificationTab0().Value(), Saves::StoreNotificationTab1().Value()) == 1) Tab1_pressed();
    else Tab0_pressed();
}

void StoreTabController::Show(bool itemsTab) {
    if (Engine::Graphic* g = _itemsBtnImg.Get()) g->SetColor(itemsTab ? _looks.activeSprite : _looks.inactiveSprite);
    if (Engine::Graphic* g = _ropesBtnImg.Get()) g->SetColor(itemsTab ? _looks.inactiveSprite : _looks.activeSprite);
    if (Engine::Text* t = _itemsBtnText.Get()) t->SetColor(itemsTab ? _looks.activeTextColor : _looks.inactiveTextColor);
    if (Engine::Text* t = _ropesBtnText.Get()) t->SetColor(itemsTab ? _looks.inactiveTextColor : _looks.activeTextColor);
    // The tab left goes first, so that only one store controller stands at a time.
    Engine::GameObject* shown = (itemsTab ? _itemsObj : _ropesObj).Get();
    Engine::GameObject* hidden = (itemsTab ? _ropesObj : _itemsObj).Get();
    if (hidden) hidden->SetActive(false);
    if (shown) shown->SetActive(true);
}

void StoreTabController::Tab0_pressed() { Show(true); }

void StoreTabController::Tab1_pressed() { Show(false); }

void StoreTabController::Tab0_pressedAndNotified() {
    // Asked before the switch, since Show turns the ropes off. Pressing the tab already open
    // clears nothing.
    if (const Engine::GameObject* ropes = _ropesObj.Get(); ropes && ropes->ActiveInHierarchy())
        Saves::StoreNotificationTab1().SetValue(0);
    Tab0_pressed();
}

void StoreTabController::Tab1_pressedAndNotified() {
    if (const Engine::GameObject* items = _itemsObj.Get(); items && items->ActiveInHierarchy())
        Saves::StoreNotificationTab0().SetValue(0);
    Tab1_pressed();
}

void StoreTabController::StoreClosed() {
    // ActiveInHierarchy is false once a parent is off, so this has to be called while the store is
    // still active.
    if (const Engine::GameObject* items = _itemsObj.Get(); items && items->ActiveInHierarchy())
        Saves::StoreNotificationTab0().SetValue(0);
    if (const Engine::GameObject* ropes = _ropesObj.Get(); ropes && ropes->ActiveInHierarchy())
        Saves::StoreNotificationTab1().SetValue(0);
}

int StoreTabController::OpenTab() const {
    // Looks at the tab's own switch, so it answers even while the store around it is off.
    if (const Engine::GameObject* items = _itemsObj.Get(); items && items->ActiveSelf()) return 0;
    if (const Engine::GameObject* ropes = _ropesObj.Get(); ropes && ropes->ActiveSelf()) return 1;
    return -1;
}

void StoreTabController::DumpFields(nlohmann::json& fields) const {
    fields["OpenTab"] = OpenTab();
    fields["TabToOpen"] = _tabToOpen;
}

}  // namespace Woolvane
