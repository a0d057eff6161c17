#pragma once
// The registry of the game's stored preferences: one cached preference object per key, all
// built together on the first use of any of them. Integer keys with a non-zero default and
// every text key are written when the registry is built; integer keys with default 0 stay
// absent until first set. Each effective change writes its key and commits the store.
//
// The per-item store keys (StoreItemPrefs) and the SDK's own preferences live outside it.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/PrefsInt.h"
#include "framework/PrefsString.h"
#include "framework/StoreItemPrefs.h"

namespace Woolvane {

class Saves {
public:
    static constexpr int32_t RollbacksCountDefault = 5;

    // Keys.
    static constexpr std::string_view PrivacyPolicyKey = "PrivacyPolicy";
    static constexpr std::string_view SoundSettingKey = "SoundSetting";
    static constexpr std::string_view VibrationSettingKey = "VibrationSetting";
    static constexpr std::string_view SoftCurrencyKey = "SoftCurrency";
    static constexpr std::string_view HardCurrencyKey = "HardCurrency";
    static constexpr std::string_view LevelCompleteKey = "Level";
    static constexpr std::string_view ChestKey = "ChestKeys";
    static constexpr std::string_view ChestPremiumItemOpenedKeys = "ChestPremiumItemOpenedKeys";
    static constexpr std::string_view RewardVideoCountKey = "RewardVideoCount";
    static constexpr std::string_view InterstitialVideoCountKey = "InterstitialVideoCount";
    static constexpr std::string_view ManikinsSkinKey = "ManikinsSkin";
    static constexpr std::string_view RopeSkinKey = "RopeSkin";
    static constexpr std::string_view StoreNotificationTab0Key = "StoreNotificationTab0";
    static constexpr std::string_view StoreNotificationTab1Key = "StoreNotificationTab1";
    static constexpr std::string_view RollbacksCountKey = "RollbacksCount";
    static constexpr std::string_view GiftShownCountKey = "GiftShownCount";
    static constexpr std::string_view UsedBoostLevelsInRowCountKey = "UsedBoostLevelsInRowCount";
    static constexpr std::string_view NoBoostLevelsInRowCountKey = "NoBoostLevelsInRowCount";
    static constexpr std::string_view RequiredBoostLevelsInRowCountKey = "RequiredBoostLevelsInRowCount";
    static constexpr std::string_view ColorsCountToGenerateKey = "ColorsCountToGenerate";
    static constexpr std::string_view AutoSkinSwitcherEnabledKey = "AutoSkinSwitcherEnabled";
    static constexpr std::string_view LevelWhenChallengesLastOpenedKey = "LevelWhenChallengesLastOpened";
    static constexpr std::string_view ExtraManikinAcquiredLayersCountKey = "ExtraManikinAcquiredLayersCount";
    static constexpr std::string_view ExtraManikinLastLevelAcquiredKey = "ExtraManikinLastLevelAcquired";
    static constexpr std::string_view HasFreeExtraManikinKey = "HasFreeExtraManikin";
    static constexpr std::string_view ExtraManikinLayersFreeKey = "ExtraManikinLayersFree";
    static constexpr std::string_view IsPremiumExtraManikinKey = "IsPremiumExtraManikin";
    static constexpr std::string_view ExtraManikinLayersPremiumKey = "ExtraManikinLayersPremium";
    static constexpr std::string_view CachedTransitionsCountKey = "CachedTransitionsCount";
    static constexpr std::string_view CachedRewardedExtraObjectClicksKey = "CachedRewardedExtraObjectClicks";
    static constexpr std::string_view KeyChestLastLevelFoundKey = "KeyChestLastLevelFound";
    static constexpr std::string_view LeaderPointsKey = "LeaderPoints";
    static constexpr std::string_view CachedLevelGridLayoutIndexKey = "CachedLevelGridLayoutIndex";
    static constexpr std::string_view CurrencyRopesKey = "CurrencyRopes";
    static constexpr std::string_view MetaSuitKey = "MetaSuit";
    static constexpr std::string_view MetaSuitFillAmountKey = "MetaSuitFillAmount";
    static constexpr std::string_view IsMetaKnitTutorialCompletedKey = "IsMetaKnitTutorialCompleted";
    static constexpr std::string_view IsForceEnterMetaTutorialCompletedKey = "IsForceEnterMetaTutorialCompleted";
    static constexpr std::string_view NewChallengesActiveLevelKey = "NewChallengesActiveLevel";
    static constexpr std::string_view NewChallengesHasNotSeenIndicatorKey = "NewChallengesHasNotSeenIndicator";
    static constexpr std::string_view SkippedLevelsCountKey = "SkippedLevelsCount";
    static constexpr std::string_view CachedTotalLevelAcquiredExtraLayersCountKey =
        "CachedTotalLevelAcquiredExtraLayersCount";
    static constexpr std::string_view CachedTotalLevelRollbacksKey = "CachedTotalLevelRollbacks";
    static constexpr std::string_view CachedTotalLevelRestartsKey = "CachedTotalLevelRestarts";
    static constexpr std::string_view ApplicationVersionKey = "CurrentApplicationVersion";
    static constexpr std::string_view ABTutorialTypeKey = "ABTutorialType";
    static constexpr std::string_view AutoSkinSwitcherDataKey = "AutoSkinSwitcherData";
    static constexpr std::string_view EnteredChallengesKey = "EnteredChallenges";
    static constexpr std::string_view DailyBonusesKey = "DailyBonuses";
    static constexpr std::string_view CachedStepRollbackStateKey = "CachedStepRollbackState";
    static constexpr std::string_view CachedLevelConfigKey = "CachedLevelConfig";
    static constexpr std::string_view GeneratedLevelConfigKey = "GeneratedLevelConfig";
    static constexpr std::string_view NewChallengesNextActiveTimeKey = "NewChallengesNextActiveTime";
    static constexpr std::string_view NewChallengesCachedGeneratedLevelKey = "NewChallengesCachedGeneratedLevel";
    static constexpr std::string_view CachedLevelQuestionLayersConfigKey = "CachedLevelQuestionLayersConfigKey";
    static constexpr std::string_view SelectedStoreItemKey = "SelectedStoreItem";
    static constexpr std::string_view SelectedStoreRopeKey = "SelectedStoreRope";

    // Integer preferences with their defaults ("none": the stored value, or 0).
    static PrefsInt& PrivacyPolicy();  // none
    static PrefsInt& SoundSetting();  // 1
    static PrefsInt& VibrationSetting();  // 1
    static PrefsInt& SoftCurrency();  // 0
    static PrefsInt& HardCurrency();  // 0
    static PrefsInt& LevelComplete();  // 0
    static PrefsInt& ChestKeys();  // 0
    static PrefsInt& ChestPremiumItemOpened();  // 0
    static PrefsInt& RewardVideoCount();  // 0
    static PrefsInt& InterstitialVideoCount();  // 0
    static PrefsInt& ManikinsSkin();  // 0
    static PrefsInt& RopeSkin();  // 0
    static PrefsInt& StoreNotificationTab0();  // 0
    static PrefsInt& StoreNotificationTab1();  // 0
    static PrefsInt& RollbacksCount();  // RollbacksCountDefault
    static PrefsInt& GiftShownCount();  // 0
    static PrefsInt& UsedBoostLevelsInRowCount();  // 0
    static PrefsInt& NoBoostLevelsInRowCount();  // 0
    static PrefsInt& RequiredBoostLevelsInRowCount();  // 0
    static PrefsInt& ColorsCountToGenerate();  // 0
    static PrefsInt& AutoSkinSwitcherEnabled();  // 1
    static PrefsInt& LevelWhenChallengesLastOpened();  // -1
    static PrefsInt& ExtraManikinAcquiredLayersCount();  // 0
    static PrefsInt& ExtraManikinLastLevelAcquired();  // -1
    static PrefsInt& HasFreeExtraManikin();  // 0
    static PrefsInt& ExtraManikinLayersFree();  // 0
    static PrefsInt& IsPremiumExtraManikin();  // 0
    static PrefsInt& ExtraManikinLayersPremium();  // 0
    static PrefsInt& CachedTransitionsCount();  // 0
    static PrefsInt& CachedRewardedExtraObjectClicks();  // 0
    static PrefsInt& KeyChestLastLevelFound();  // -1
    static PrefsInt& LeaderPoints();  // 0
    static PrefsInt& CachedLevelGridLayoutIndex();  // -1
    static PrefsInt& CurrencyRopes();  // 0
    static PrefsInt& MetaSuit();  // 0
    static PrefsInt& MetaSuitFillAmount();  // 0
    static PrefsInt& IsMetaKnitTutorialCompleted();  // 0
    static PrefsInt& IsForceEnterMetaTutorialCompleted();  // 0
    static PrefsInt& NewChallengesActiveLevel();  // 0
    static PrefsInt& NewChallengesHasNotSeenIndicator();  // 0
    static PrefsInt& SkippedLevelsCount();  // 0
    static PrefsInt& CachedTotalLevelAcquiredExtraLayersCount();  // 0
    static PrefsInt& CachedTotalLevelRollbacks();  // 0
    static PrefsInt& CachedTotalLevelRestarts();  // 0

    // Text preferences with their defaults ("none" and "empty": the stored text, or the empty text).
    static PrefsString& ApplicationVersion();  // none
    static PrefsString& ABTutorialType();  // "tutor_tap"
    static PrefsString& AutoSkinSwitcherData();  // empty
    static PrefsString& EnteredChallenges();  // empty
    static PrefsString& DailyBonuses();  // empty
    static PrefsString& CachedStepRollbackState();  // empty
    static PrefsString& CachedLevelConfig();  // empty
    static PrefsString& GeneratedLevelConfig();  // empty
    static PrefsString& NewChallengesNextActiveTime();  // empty
    static PrefsString& NewChallengesCachedGeneratedLevel();  // empty
    static PrefsString& CachedLevelQuestionLayersConfig();  // empty
    static PrefsString& SelectedStoreItem();  // "StoreItem0"
    static PrefsString& SelectedStoreRope();  // "StoreRope0"

    // A new StoreItemPrefs for the item, creating its keys on its first use. StoreItem and
    // StoreRope are the same operation, one for each store tab.
    template <StoreItemSettingsLike Settings>
    static StoreItemPrefs StoreItem(const Settings& item) {
        Get();
        return StoreItemPrefs(item);
    }
    template <StoreItemSettingsLike Settings>
    static StoreItemPrefs StoreRope(const Settings& item) {
        Get();
        return StoreItemPrefs(item);
    }

    // True when "CachedLevelConfig" holds a text: an unfinished level can be resumed.
    static bool HasCachedLevelConfig();
    // Sets the three per-level skip counters to 0.
    static void ResetCachedSkipLevelData();
    // Sets "CachedLevelQuestionLayersConfigKey" to the empty text.
    static void ClearCachedQuestionLayers();
    // Developer tools: forgets the unfinished level and its per-level counters.
    static void DebugClearCachedGameplayData();
    // False when the store has "FirstApplicationStart"; otherwise writes it (1) and returns true.
    static bool IsFirstApplicationStart();
    static constexpr std::string_view FirstApplicationStartKey = "FirstApplicationStart";

    // The counter's value kept within min..max: a stored value outside (a damaged or edited
    // store) is set to the nearer end and stored so, with a log line under the feature's stream.
    static int32_t ClampCounter(PrefsInt& counter, int32_t min, int32_t max, std::string_view stream);

    // Tests: forgets the built registry, so that the next use builds it again from the store.
    static void Reset();

private:
    struct Registry;
    static Registry& Get();
    static std::unique_ptr<Registry>& Instance();
};

}  // namespace Woolvane
