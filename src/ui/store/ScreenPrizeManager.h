#pragma once
// The suitcase prize screen. Each time it is switched on it deals a new round of three closed
// suitcases, shown one after another: two of coins or diamonds (diamonds when a draw in 1..100
// passes _chanceToOpenDiamond and the player has completed more than _metaLvl levels) and a
// third holding the first locked manikin skin of the store, or diamonds when no skin is on offer
// (none locked, or only the store's very first skin). The player opens them one by one; the
// best prize (a skin dearer than 500, or the diamonds marked best while no skin is offered) is
// kept for the third opening: pressing it sooner opens another closed suitcase, which takes its
// place. The no-thanks button shows _delayNoThanks after the first opening, the next button
// after the last; switched off, the screen destroys its suitcases.
//
// ChooseToOpen is the keeping of the best prize on its own. The draws use the engine's random
// source, so a seeded run deals the same round.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/store/StorePageSettings.h"

namespace Woolvane {

class BasePrizeItem;
class NoThanksPrizeButton;
class PrizeItemSkin;

class ScreenPrizeManager : public Engine::Component {
public:
    static constexpr int COUNT_ITEMS = 3;

    // A suitcase template builds one under its parent and returns the suitcase.
    using SuitcaseFactory = std::function<BasePrizeItem*(Engine::GameObject* parent, ScreenPrizeManager* screen)>;
    using SkinSuitcaseFactory = std::function<PrizeItemSkin*(Engine::GameObject* parent, ScreenPrizeManager* screen)>;

    struct Settings {
        int chanceToOpenDiamond = 50;
        float delayShowChests = 0.3f;
        float delayNoThanks = 2.f;
        int metaLvl = 5;
    };
    struct Parts {
        std::shared_ptr<const StorePageSettings> storePageSettings;
        SuitcaseFactory itemDiamonds;
        SuitcaseFactory itemCoins;
        SkinSuitcaseFactory itemSkins;  // may be empty
        Engine::GameObject* bestAwardContent = nullptr;
        Engine::GameObject* noThankYouButton = nullptr;
        Engine::GameObject* nextButton = nullptr;
        Engine::GameObject* content = nullptr;
        // Where the three suitcases stand, in the order they are dealt.
        std::vector<Engine::Vector2> slots;
    };
    void Setup(const Parts& parts, const Settings& settings);

    struct Candidate {
        bool locked = true;
        int32_t cost = 0;
        bool isBestReward = false;
    };
    // Which suitcase a press on `pressed` opens, `iteration` suitcases being open already: the
    // pressed one, or, when it is too good to give before the third opening, the first other
    // closed one (the pressed one when there is none).
    static int ChooseToOpen(const std::vector<Candidate>& suitcases, int pressed, int iteration, bool hasSkin);

    Engine::Event<int>& OpenSuitCase() { return _openSuitCase; }
    int IterationOpen() const { return _iteration; }
    bool HasSkin() const { return _hasSkin; }
    // The suitcases of this round, in the order dealt.
    std::vector<BasePrizeItem*> Suitcases() const;

    void OnEnable() override;
    void OnDisable() override;
    void Close();
    // Closes once the no-thanks button has played its leaving.
    void CloseOnLeaving(NoThanksPrizeButton& leaving);
    void ChestClicked(BasePrizeItem* pressed);

    void DumpFields(nlohmann::json& fields) const override;

private:
    BasePrizeItem* Add(BasePrizeItem* suitcase);
    Engine::Routine CoShowChests();
    Engine::Routine CoShowNoThanks();
    static void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown);

    std::shared_ptr<const StorePageSettings> _storePageSettings;
    SuitcaseFactory _itemDiamonds;
    SuitcaseFactory _itemCoins;
    SkinSuitcaseFactory _itemSkins;
    std::vector<Engine::Vector2> _slots;
    Settings _settings;
    Engine::Handle<Engine::GameObject> _bestAwardContent;
    Engine::Handle<Engine::GameObject> _noThankYouButton;
    Engine::Handle<Engine::GameObject> _nextButton;
    Engine::Handle<Engine::GameObject> _content;
    int _iteration = 0;
    std::vector<Engine::Handle<BasePrizeItem>> _chestItems;
    bool _hasSkin = false;
    ItemSettingsPtr iitemSkin;
    Engine::Event<int> _openSuitCase;
    std::vector<Engine::Subscription> _chestListeners;
    Engine::Subscription _leavingListener;
};

}  // namespace Woolvane
