#pragma once
// One suitcase of the prize screen, as a store item of its own: locked until opened, and its
// prize by kind (PrizeItemCoins, PrizeItemDiamonds, PrizeItemSkin). Show switches its object on
// and pops it in; opening it (Unlock) pays the prize, lifts the lid and shows what it held.
// StateSecond, once any suitcase is open, takes away the first look's button. A press reaches
// the suitcase's button (SuitcaseRewardedButton), which raises OnClicked once its video paid.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/store/IItemSettings.h"

namespace Woolvane {

class SuitcaseGraphic;
class SuitcaseRewardedButton;

class BasePrizeItem : public Engine::Component, public IItemSettings {
public:
    static constexpr const char* STATE_SECOND = "Play";

    struct Parts {
        Engine::GameObject* rootObject = nullptr;
        SuitcaseRewardedButton* suitcaseRewarded = nullptr;
        Engine::GameObject* firstStateButton = nullptr;
        Engine::GameObject* buttonPostOpen = nullptr;
        SuitcaseGraphic* suitcase = nullptr;
        // What the open suitcase shows.
        Engine::GameObject* content = nullptr;
    };
    void SetParts(const Parts& parts);

    // As a store item.
    const std::string& Id() const override = 0;
    int32_t intId() const override { return _intId; }
    Woolvane::GiftType GiftType() const override { return _giftType; }
    Engine::SpritePtr LockedSprite() const override { return Sprite(); }
    bool IsLocked() const override { return _locked; }
    int32_t VideoAdsCount() const override { return 1; }
    bool CanBeSell() const override { return true; }
    virtual int32_t Cost() const = 0;
    bool IsAvailable() const { return true; }

    bool IsBestReward() const { return _isBestReward; }
    void SetIsBestReward(bool best) { _isBestReward = best; }
    SuitcaseRewardedButton* ButtonRewarded() const;
    void SetButtonRewarded(SuitcaseRewardedButton* button);
    Engine::GameObject* ButtonPostOpen() const { return _buttonPostOpen.Get(); }
    Engine::Event<BasePrizeItem*>& OnClicked() { return _onClicked; }

    void Hide();
    virtual void Show();
    // Pays the prize and opens the suitcase.
    virtual void UnlockWitoutApplay() = 0;
    virtual void Unlock() = 0;
    void StateSecond();
    bool IsStateSecond() const { return _isStateSecond; }
    void OnClick();

    void DumpFields(nlohmann::json& fields) const override;

protected:
    // The suitcase opens: unlocked, the lid up, the prize shown.
    void Open();

    int32_t _intId = 0;
    Woolvane::GiftType _giftType = Woolvane::GiftType::None;

private:
    Engine::Handle<Engine::GameObject> _rootObject;
    Engine::Handle<SuitcaseRewardedButton> _suitcaseRewarded;
    Engine::Handle<Engine::GameObject> _firstStateButton;
    Engine::Handle<Engine::GameObject> _buttonPostOpen;
    Engine::Handle<SuitcaseGraphic> _suitcase;
    Engine::Handle<Engine::GameObject> _content;
    bool _isBestReward = false;
    bool _isStateSecond = false;
    bool _locked = true;
    Engine::Event<BasePrizeItem*> _onClicked;
};

}  // namespace Woolvane
