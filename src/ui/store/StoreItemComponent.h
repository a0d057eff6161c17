#pragma once
// The cells of the store screen: StoreItemComponent shows a manikin skin, StoreRopeComponent a
// rope skin; they differ only in the stored values they use (the selection text and skin number
// of their store) and the flat price of an unlock. A cell shows the skin, a selection mark when
// its Id is the stored selection, and while locked a lock mark (a video-lock mark for an item
// unlocked by videos). A press raises OnItemClicked with the Id; the store screen selects
// through it. HighLight lights the roulette's highlight for a while with its sound.
//
// Unlock charges the flat price and unlocks in one commit of the preference store, and only
// when the coins cover the price; an unlock made elsewhere (by videos) is only shown. A locked
// skin is drawn dimmed.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/StoreType.h"
#include "ui/store/IStoreItem.h"

namespace Woolvane {

class StoreSkinGraphic;

class StoreItemComponent : public Engine::Component, public IStoreItem {
public:
    static constexpr const char* SelectSound = "SHOP_ITEMS_SELECT";
    static constexpr const char* RouletteSound = "SHOP_ITEMS_ROULETTE";
    // The unlock effect plays this long.
    static constexpr float UnlockEffectSeconds = 1.2f;

    struct Parts {
        StoreSkinGraphic* itemImage = nullptr;
        Engine::GameObject* itemSelect = nullptr;
        Engine::GameObject* itemLocked = nullptr;
        Engine::GameObject* itemLockedVideo = nullptr;
        Engine::GameObject* highLighted = nullptr;
        Engine::GameObject* unlockEffect = nullptr;
    };
    void SetParts(const Parts& parts);

    virtual StoreType Type() const { return StoreType::Items; }

    const ItemSettingsPtr& Settings() const override { return _settings; }
    void SetSettings(ItemSettingsPtr settings) override { _settings = std::move(settings); }
    Engine::Event<const std::string&>& OnItemClicked() override { return _onItemClicked; }
    int WatchVideoCounter() const { return _videoCounter; }
    void SetWatchVideoCounter(int count) { _videoCounter = count; }

    void Init() override;
    bool IsLocked() const override;
    bool IsSelected() const override;
    void Select() override;
    void Deselect() override;
    void HighLight(float seconds) override;
    bool Unlock() override;
    void ShowUnlock() override;
    void OnClickedInvoke() override;

    bool IsHighlighted() const;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Routine CoHighLight(float seconds);
    Engine::Routine CoHideUnlockEffect();
    static void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown);

    Engine::Handle<StoreSkinGraphic> _itemImage;
    Engine::Handle<Engine::GameObject> _itemSelect;
    Engine::Handle<Engine::GameObject> _itemLocked;
    Engine::Handle<Engine::GameObject> _itemLockedVideo;
    Engine::Handle<Engine::GameObject> _highLighted;
    Engine::Handle<Engine::GameObject> _unlockEffect;
    ItemSettingsPtr _settings;
    int _videoCounter = 0;
    Engine::Event<const std::string&> _onItemClicked;
};

class StoreRopeComponent : public StoreItemComponent {
public:
    StoreType Type() const override { return StoreType::Ropes; }
};

}  // namespace Woolvane
