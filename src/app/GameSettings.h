/*
 * Keeps one shared copy of each tuning value in static members, read through getters and replaced
 * through setters, so no instance is ever needed. A setter is a plain assignment: it checks no
 * range, notifies nobody and takes no lock. The next read through the getter sees the new value,
 * while code that copied the old one earlier keeps it. The one method that computes something
 * picks between two of the stored chances.
 */
#pragma once
// The game's tuning values: store prices, coin rewards, the win screen's rhythm and delays,
// the rollbacks gift, and two developer switches. Fixed at start and never stored; only the
// developer tools change one at run time.
#include <cstdint>

namespace Woolvane {

class GameSettings {
public:
    // Returned by value, as in the getters below, so a caller cannot change the setting through
    // the result.
    static bool DebugMode() { return _debugMode; }
    static void SetDebugMode(bool value) { _debugMode = value; }
    static int32_t PriceOfStoreItemUnlock() { return _priceOfStoreItemUnlock; }
    // Zero and negative prices are stored as given, so a caller that needs a sensible price has to
    // check it first.
    static void SetPriceOfStoreItemUnlock(int32_t value) { _priceOfStoreItemUnlock = value; }
    static int32_t PriceOfStoreRopeUnlock() { return _priceOfStoreRopeUnlock; }
    static void SetPriceOfStoreRopeUnlock(int32_t value) { _priceOfStoreRopeUnlock = value; }
    static int32_t AdBonusOnStoreItemsPage() { return _adBonusOnStoreItemsPage; }
    static void SetAdBonusOnStoreItemsPage(int32_t value) { _adBonusOnStoreItemsPage = value; }
    static int32_t AdBonusOnStoreRopePage() { return _adBonusOnStoreRopePage; }
    static void SetAdBonusOnStoreRopePage(int32_t value) { _adBonusOnStoreRopePage = value; }
    static int32_t LevelMoney() { return _levelMoney; }
    static void SetLevelMoney(int32_t value) { _levelMoney = value; }
    static int32_t MoneyInGift() { return _moneyInGift; }
    static void SetMoneyInGift(int32_t value) { _moneyInGift = value; }
    static float StoreCoinsCollectionFxDelay() { return _storeCoinsCollectionFxDelay; }
    static void SetStoreCoinsCollectionFxDelay(float value) { _storeCoinsCollectionFxDelay = value; }
    static int32_t FirstObjectCompletionLevel() { return _firstObjectCompletionLevel; }
    static void SetFirstObjectCompletionLevel(int32_t value) { _firstObjectCompletionLevel = value; }
    static int32_t ObjectCompletionSteps() { return _objectCompletionSteps; }
    static void SetObjectCompletionSteps(int32_t value) { _objectCompletionSteps = value; }
    static int32_t ObjectGiftStep() { return _objectGiftStep; }
    static void SetObjectGiftStep(int32_t value) { _objectGiftStep = value; }
    static int32_t WinFirstLevelWithAds() { return _winFirstLevelWithAds; }
    static void SetWinFirstLevelWithAds(int32_t value) { _winFirstLevelWithAds = value; }
    static float SkipAdDelay() { return _skipAdDelay; }
    static void SetSkipAdDelay(float value) { _skipAdDelay = value; }
    static float WinScreenCloseDelay() { return _winScreenCloseDelay; }
    static void SetWinScreenCloseDelay(float value) { _winScreenCloseDelay = value; }
    static float HidePercentsDelay() { return _hidePercentsDelay; }
    static void SetHidePercentsDelay(float value) { _hidePercentsDelay = value; }
    static float GiftMessageDelay() { return _giftMessageDelay; }
    static void SetGiftMessageDelay(float value) { _giftMessageDelay = value; }
    static int32_t RollbacksBonus() { return _rollbacksBonus; }
    static void SetRollbacksBonus(int32_t value) { _rollbacksBonus = value; }
    static float RollbacksBonusDefaultChance() { return _rollbacksBonusDefaultChance; }
    static void SetRollbacksBonusDefaultChance(float value) { _rollbacksBonusDefaultChance = value; }
    static float RollbacksBonusIncreasedChance() { return _rollbacksBonusIncreasedChance; }
    static void SetRollbacksBonusIncreasedChance(float value) { _rollbacksBonusIncreasedChance = value; }
    static bool IsSkipAds() { return _isSkipAds; }
    static void SetIsSkipAds(bool value) { _isSkipAds = value; }

    // The chance of a rollbacks gift: the increased one when the stored undo stock is 0.
    static float RollbacksBonusChance(int32_t rollbacksCount) {
        // Only chooses the chance; the draw itself is up to the caller. With the starting values a
        // stock of 0 gives 0.8, and a stock of 3 gives 0.2. The test is for exactly 0, so a
        // negative count gets the default chance.
        return rollbacksCount == 0 ? _rollbacksBonusIncreasedChance : _rollbacksBonusDefaultChance;
    }

private:
    // The inline keyword lets these members be initialised here in the header while all source
    // files still share one variable; without it each would need a definition in a source file.
    static inline bool _debugMode = true;
    // At the starting values this price equals three of the 150 bonuses of the items page, and the
    // rope price of 300 equals two of the rope page's, so changing one number shifts that balance.
    static inline int32_t _priceOfStoreItemUnlock = 450;
    static inline int32_t _priceOfStoreRopeUnlock = 300;
    static inline int32_t _adBonusOnStoreItemsPage = 150;
    static inline int32_t _adBonusOnStoreRopePage = 150;
    static inline int32_t _levelMoney = 5;
    static inline int32_t _moneyInGift = 35;
    static inline float _storeCoinsCollectionFxDelay = 0.3f;
    static inline int32_t _firstObjectCompletionLevel = 3;
    static inline int32_t _objectCompletionSteps = 5;
    static inline int32_t _objectGiftStep = 2;
    static inline int32_t _winFirstLevelWithAds = 8;
    static inline float _skipAdDelay = 0.f;
    static inline float _winScreenCloseDelay = 1.5f;
    static inline float _hidePercentsDelay = 0.f;
    static inline float _giftMessageDelay = 0.8f;
    static inline int32_t _rollbacksBonus = 5;
    // Nothing ties the two chances together: raising this one above the increased chance would
    // turn the advantage of an empty stock around.
    static inline float _rollbacksBonusDefaultChance = 0.2f;
    static inline float _rollbacksBonusIncreasedChance = 0.8f;
    // Independent of _debugMode: neither setter touches the other flag, so a tool that wants both
    // must set both.
    static inline bool _isSkipAds = false;
};

}  // namespace Woolvane
