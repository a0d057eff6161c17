/*
 * Decides from a level number what the win panel shows and what a gift box holds. GetWinType,
 * GetStartFill and GetEndFill derive the same position in the cycle from the settings, so a change
 * to the cycle rule has to be made in all three. Choosing a gift is different: it reads saves and
 * the store, may draw at random and may change the store's last gift. CreateUIGiftData therefore
 * draws once and takes the pictures from that result.
 */
#include "meta/gifts/GiftManager.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "meta/gifts/ObjectManager.h"
#include "meta/metaknit/CurrencyRopesConfig.h"
#include "ui/store/StoreManager.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {
namespace {

// In C++ the remainder of a negative value is negative or zero: -1 % 5 is -1, and adding 5 brings
// it to 4. The divisor has to be positive.
int32_t FlooredMod(int32_t value, int32_t divisor) { return ((value % divisor) + divisor) % divisor; }

}  // namespace

void GiftManager::Load() {
    ServiceLocator::Register<GiftManager>(this);
    ServiceLocator::Register<IGiftManager>(this);
}

void GiftManager::UnLoad() {
    ServiceLocator::UnRegister<IGiftManager>(this);
    ServiceLocator::UnRegister<GiftManager>(this);
}

// Steps run from 1 to ObjectCompletionSteps. With the default settings level 3 gives
// FlooredMod(-1, 5) + 1 = 5, so the first object completes there; level 4 is step 1, level 5 is
// step 2 and a gift, and level 8 is step 5 again, now with a video.
WinType GiftManager::GetWinType(int32_t level) const {
    const Settings& s = _settings;
    if (level < s.FirstObjectCompletionLevel) return WinType::ObjectFilling;
    const int32_t step = FlooredMod(level - s.FirstObjectCompletionLevel - 1, s.ObjectCompletionSteps) + 1;
    const bool withAds = level >= s.WinFirstLevelWithAds;
    if (step == s.ObjectGiftStep) return withAds ? WinType::GiftWithAd : WinType::Gift;
    if (step == s.ObjectCompletionSteps)
        return withAds ? WinType::ObjectFillingCompleteWithAd : WinType::ObjectFillingComplete;
    return WinType::ObjectFilling;
}

// The first object fills evenly: with the defaults level 2 starts at 1/3. Later the bar has one
// part fewer than the cycle has steps, because the gift level adds nothing to the object: levels
// 4, 6, 7 and 8 start at 0, 1/4, 2/4 and 3/4. ObjectCompletionSteps has to be above 1, or the
// divisor is zero.
float GiftManager::GetStartFill(int32_t level) const {
    const Settings& s = _settings;
    if (level <= s.FirstObjectCompletionLevel)
        return static_cast<float>(level - 1) / static_cast<float>(s.FirstObjectCompletionLevel);
    const int32_t b = FlooredMod(level - s.FirstObjectCompletionLevel - 1, s.ObjectCompletionSteps);
    const float quarters = static_cast<float>(s.ObjectCompletionSteps - 1);
    if (b < s.ObjectGiftStep - 1) return static_cast<float>(b) / quarters;
    // On the gift level both the start and the end are 1, so the bar stands full and does not
    // move.
    if (b == s.ObjectGiftStep - 1) return 1.f;
    return static_cast<float>(b - 1) / quarters;
}

// Each end equals the start of the next filling level, which keeps the bar continuous across the
// gift level: level 4 ends at 1/4 and level 6 starts there. Level 8 ends at 1.
float GiftManager::GetEndFill(int32_t level) const {
    const Settings& s = _settings;
    if (level <= s.FirstObjectCompletionLevel)
        return static_cast<float>(level) / static_cast<float>(s.FirstObjectCompletionLevel);
    const int32_t b = FlooredMod(level - s.FirstObjectCompletionLevel - 1, s.ObjectCompletionSteps);
    const float quarters = static_cast<float>(s.ObjectCompletionSteps - 1);
    if (b < s.ObjectGiftStep - 1) return static_cast<float>(b + 1) / quarters;
    if (b == s.ObjectGiftStep - 1) return 1.f;
    return static_cast<float>(b) / quarters;
}

// Not a plain query: on a gift level each call makes a new choice, so two calls for one level can
// differ.
GiftType GiftManager::GetGiftType(int32_t level) {
    const WinType type = GetWinType(level);
    if (type == WinType::Gift || type == WinType::GiftWithAd) return GetGiftFromGiftBox();
    if (ObjectManager* objects = ServiceLocator::TryResolve<ObjectManager>()) return objects->GetUnlockTarget(level);
    Engine::Log::Error("Gifts: no object manager; the level fills no object");
    return GiftType::None;
}

// Rebuilt for each gift box because ropes may have been unlocked since the last one. Undo steps
// can be given repeatedly and are kept without a check; a rope stays only while the store reports
// it locked, and without a store no rope stays.
void GiftManager::PrepareFirstGifts() {
    FirstGiftsPrepared.clear();
    StoreManager* store = StoreManager::Instance();
    for (GiftType gift : FirstGifts) {
        if (gift == GiftType::Rollbacks) {
            FirstGiftsPrepared.push_back(gift);
            continue;
        }
        const ItemSettingsPtr item = store ? store->GiftTypeToItemSettings(gift) : nullptr;
        if (item && item->IsLocked()) FirstGiftsPrepared.push_back(gift);
    }
}

// The rope counts as grantable only if it is the store's current last gift and still locked, so
// that gift has to be set before this call.
GiftType GiftManager::GrantableRopeOrRollbacks(GiftType rope) {
    const ItemSettingsPtr gift = StoreManager::LastGift();
    if (gift && gift->GiftType() == rope && StoreUtility::IsLocked(*gift)) return rope;
    Engine::Log::Info("Gifts: no rope left to give; the gift box holds undo steps");
    return GiftType::Rollbacks;
}

GiftType GiftManager::GetGiftFromGiftBox() {
    PrepareFirstGifts();
    const int32_t shown = Saves::GiftShownCount().Value();
    if (shown >= 0 && shown < static_cast<int32_t>(FirstGiftsPrepared.size())) {
        const GiftType gift = FirstGiftsPrepared[static_cast<size_t>(shown)];
        if (gift == GiftType::Rollbacks) return gift;
        StoreManager::SetLastGift(gift);
        return GrantableRopeOrRollbacks(gift);
    }
    // A player with no undo steps left gets them more often. With the default chances, a draw of
    // 0.5 gives undo steps at a count of zero (0.5 < 0.8) and otherwise tries a rope (0.5 is not
    // below 0.2).
    const float r = Engine::Random::Range(0.f, 1.f);
    const float chance = Saves::RollbacksCount().Value() == 0 ? _settings.RollbacksBonusIncreasedChance
                                                              : _settings.RollbacksBonusDefaultChance;
    if (r < chance) return GiftType::Rollbacks;
    return GrantableRopeOrRollbacks(StoreManager::GetRandomRopeGift());
}

Engine::SpritePtr GiftManager::GetMainSprite(GiftType type) const {
    for (const GiftEntry& entry : pictures)
        if (entry.type == type) return entry.Sprite;
    return defaultSprite;
}

// Unlike the main picture there is no default here: null means that the gift has no second
// picture.
Engine::SpritePtr GiftManager::GetAdditionalSprite(GiftType type) const {
    for (const GiftEntry& entry : additionalPictures)
        if (entry.type == type) return entry.Sprite;
    return nullptr;
}

std::shared_ptr<IDataProvider> GiftManager::CreateUIGiftData(int32_t levelNumber) {
    auto data = std::make_shared<UIGiftData>();
    data->Type = GetWinType(levelNumber);
    // The single draw for this record; the two picture lookups below use its result, so they match
    // the gift announced.
    data->GiftType = GetGiftType(levelNumber);
    data->FillFrom = GetStartFill(levelNumber);
    data->FillTo = GetEndFill(levelNumber);
    data->MainSprite = GetMainSprite(data->GiftType);
    data->AdditionalSprite = GetAdditionalSprite(data->GiftType);
    data->Level = levelNumber;
    return data;
}

PrizeMultiplierType GiftManager::GetPrizeMultiplierType(int32_t level) {
    if (level == 1) return PrizeMultiplierType::Skip;
    if (level == 2) return PrizeMultiplierType::Free;
    return PrizeMultiplierType::PerAds;
}

std::shared_ptr<UIWinLeaderboardData> GiftManager::CreateUIWinLeaderboardData(int32_t levelNumber) {
    auto data = std::make_shared<UIWinLeaderboardData>();
    data->CurrencyRopesPrize = CurrencyRopesConfig::GetLevelPrize(levelNumber);
    data->PrizeMultiplierType = GetPrizeMultiplierType(levelNumber);
    return data;
}

// Moves the saved position in the scripted gifts forward. Building the record does not do this, so
// it has to be called separately once a gift has been shown.
void GiftManager::GiftShown() { Saves::GiftShownCount().Add(1); }

}  // namespace Woolvane
