/*
 * Holds the game's stored preferences as one registry of objects, built together on the first
 * access and handed out by reference through the accessors. Since every accessor reaches the same
 * objects, their cached values and subscribers are shared by the whole program. The helpers
 * further down work through those accessors, apart from the first-start mark, which is a bare key
 * in the store. Reset drops the registry, and the next access builds it again from what the store
 * then holds.
 */
#include "framework/Saves.h"
#include "engine/ProcessState.h"

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace Woolvane {

// The preference objects in the order they are built (and their keys first written).
struct Saves::Registry {
    // Members are initialised in the order they are declared, so moving a line changes the order
    // in which keys are written. Without a default, an absent key reads as 0.
    PrefsInt PrivacyPolicy{std::string(PrivacyPolicyKey)};
    // The default of 1 is non-zero, so an absent key is written at construction. A stored 0 counts
    // as present and stays 0; the default does not replace it.
    PrefsInt SoundSetting{std::string(SoundSettingKey), 1};
    PrefsInt VibrationSetting{std::string(VibrationSettingKey), 1};
    // With a default of 0 an absent key stays absent: construction writes nothing, and the key
    // first appears when the value changes.
    PrefsInt SoftCurrency{std::string(SoftCurrencyKey), 0};
    PrefsInt HardCurrency{std::string(HardCurrencyKey), 0};
    PrefsInt LevelComplete{std::string(LevelCompleteKey), 0};
    PrefsInt ChestKeys{std::string(ChestKey), 0};
    PrefsInt ChestPremiumItemOpened{std::string(ChestPremiumItemOpenedKeys), 0};
    PrefsInt RewardVideoCount{std::string(RewardVideoCountKey), 0};
    PrefsInt InterstitialVideoCount{std::string(InterstitialVideoCountKey), 0};
    PrefsInt ManikinsSkin{std::string(ManikinsSkinKey), 0};
    PrefsInt RopeSkin{std::string(RopeSkinKey), 0};
    PrefsInt StoreNotificationTab0{std::string(StoreNotificationTab0Key), 0};
    PrefsInt StoreNotificationTab1{std::string(StoreNotificationTab1Key), 0};
    // The default applies only while the key is absent. A count that has gone down to 0 is stored
    // as 0, so a restart does not fill it up again.
    PrefsInt RollbacksCount{std::string(RollbacksCountKey), RollbacksCountDefault};
    PrefsInt GiftShownCount{std::string(GiftShownCountKey), 0};
    PrefsInt UsedBoostLevelsInRowCount{std::string(UsedBoostLevelsInRowCountKey), 0};
    PrefsInt NoBoostLevelsInRowCount{std::string(NoBoostLevelsInRowCountKey), 0};
    PrefsInt RequiredBoostLevelsInRowCount{std::string(RequiredBoostLevelsInRowCountKey), 0};
    PrefsInt ColorsCountToGenerate{std::string(ColorsCountToGenerateKey), 0};
    PrefsInt AutoSkinSwitcherEnabled{std::string(AutoSkinSwitcherEnabledKey), 1};
    // Here and in the later members with this default, -1 keeps "never stored" apart from a real
    // 0. Being non-zero, it is written at construction, so the key's presence in the store does
    // not show that anything was recorded.
    PrefsInt LevelWhenChallengesLastOpened{std::string(LevelWhenChallengesLastOpenedKey), -1};
    PrefsInt PendingChallengeWinReward{std::string(PendingChallengeWinRewardKey), -1};
    PrefsInt ExtraManikinAcquiredLayersCount{std::string(ExtraManikinAcquiredLayersCountKey), 0};
    PrefsInt ExtraManikinLastLevelAcquired{std::string(ExtraManikinLastLevelAcquiredKey), -1};
    PrefsInt HasFreeExtraManikin{std::string(HasFreeExtraManikinKey), 0};
    PrefsInt ExtraManikinLayersFree{std::string(ExtraManikinLayersFreeKey), 0};
    PrefsInt IsPremiumExtraManikin{std::string(IsPremiumExtraManikinKey), 0};
    PrefsInt ExtraManikinLayersPremium{std::string(ExtraManikinLayersPremiumKey), 0};
    PrefsInt CachedTransitionsCount{std::string(CachedTransitionsCountKey), 0};
    PrefsInt CachedRewardedExtraObjectClicks{std::string(CachedRewardedExtraObjectClicksKey), 0};
    PrefsInt KeyChestLastLevelFound{std::string(KeyChestLastLevelFoundKey), -1};
    PrefsInt LeaderPoints{std::string(LeaderPointsKey), 0};
    PrefsInt CachedLevelGridLayoutIndex{std::string(CachedLevelGridLayoutIndexKey), -1};
    PrefsInt CurrencyRopes{std::string(CurrencyRopesKey), 0};
    PrefsInt MetaSuit{std::string(MetaSuitKey), 0};
    PrefsInt MetaSuitFillAmount{std::string(MetaSuitFillAmountKey), 0};
    PrefsInt IsMetaKnitTutorialCompleted{std::string(IsMetaKnitTutorialCompletedKey), 0};
    PrefsInt IsForceEnterMetaTutorialCompleted{std::string(IsForceEnterMetaTutorialCompletedKey), 0};
    PrefsInt NewChallengesActiveLevel{std::string(NewChallengesActiveLevelKey), 0};
    PrefsInt NewChallengesHasNotSeenIndicator{std::string(NewChallengesHasNotSeenIndicatorKey), 0};
    PrefsInt SkippedLevelsCount{std::string(SkippedLevelsCountKey), 0};
    PrefsInt CachedTotalLevelAcquiredExtraLayersCount{std::string(CachedTotalLevelAcquiredExtraLayersCountKey), 0};
    PrefsInt CachedTotalLevelRollbacks{std::string(CachedTotalLevelRollbacksKey), 0};
    PrefsInt CachedTotalLevelRestarts{std::string(CachedTotalLevelRestartsKey), 0};
    // From here on the members are texts. Unlike the integers, each writes its key and calls Save
    // while it is built, even for an empty text, so building the registry costs at least thirteen
    // saves.
    PrefsString ApplicationVersion{std::string(ApplicationVersionKey)};
    // Used only when the key is absent; a stored empty text is kept, so a reader can still meet
    // one here.
    PrefsString ABTutorialType{std::string(ABTutorialTypeKey), "tutor_tap"};
    PrefsString AutoSkinSwitcherData{std::string(AutoSkinSwitcherDataKey), ""};
    PrefsString EnteredChallenges{std::string(EnteredChallengesKey), ""};
    PrefsString DailyBonuses{std::string(DailyBonusesKey), ""};
    PrefsString CachedStepRollbackState{std::string(CachedStepRollbackStateKey), ""};
    // The empty text stands for "no cached level". HasCachedLevelConfig tests for it, because the
    // key itself exists as soon as the registry is built.
    PrefsString CachedLevelConfig{std::string(CachedLevelConfigKey), ""};
    PrefsString GeneratedLevelConfig{std::string(GeneratedLevelConfigKey), ""};
    PrefsString NewChallengesNextActiveTime{std::string(NewChallengesNextActiveTimeKey), ""};
    PrefsString NewChallengesCachedGeneratedLevel{std::string(NewChallengesCachedGeneratedLevelKey), ""};
    PrefsString CachedLevelQuestionLayersConfig{std::string(CachedLevelQuestionLayersConfigKey), ""};
    PrefsString SelectedStoreItem{std::string(SelectedStoreItemKey), "StoreItem0"};
    PrefsString SelectedStoreRope{std::string(SelectedStoreRopeKey), "StoreRope0"};
};

// The slot is a static inside the function, so it is ready whenever it is first asked for,
// whatever the order in which other static objects are initialised. It is returned by reference so
// that Get can fill it and Reset can empty it.
std::unique_ptr<Saves::Registry>& Saves::Instance() {
    static std::unique_ptr<Registry> registry;
    return registry;
}

// Construction reads each value once and caches it, so the preference store must hold its data
// before the first access; later changes made directly in the store are not seen. If building
// throws, the slot stays null and the next call tries again.
Saves::Registry& Saves::Get() {
    auto& registry = Instance();
    if (!registry) registry = std::make_unique<Registry>();
    return *registry;
}

// Destroys the preference objects but leaves their stored values alone. References taken earlier
// dangle afterwards and subscriptions are gone. It must not run while a PrefsTransaction is open,
// because the journal's entries point at these objects.
void Saves::Reset() { Instance().reset(); }

// Any of these accessors builds all 58 objects if none exist yet. A new preference needs both a
// Registry member and an accessor. The references stay valid until Reset, so a caller may keep one
// and subscribe to its OnChanged.
PrefsInt& Saves::PrivacyPolicy() { return Get().PrivacyPolicy; }
PrefsInt& Saves::SoundSetting() { return Get().SoundSetting; }
PrefsInt& Saves::VibrationSetting() { return Get().VibrationSetting; }
PrefsInt& Saves::SoftCurrency() { return Get().SoftCurrency; }
PrefsInt& Saves::HardCurrency() { return Get().HardCurrency; }
PrefsInt& Saves::LevelComplete() { return Get().LevelComplete; }
PrefsInt& Saves::ChestKeys() { return Get().ChestKeys; }
PrefsInt& Saves::ChestPremiumItemOpened() { return Get().ChestPremiumItemOpened; }
PrefsInt& Saves::RewardVideoCount() { return Get().RewardVideoCount; }
PrefsInt& Saves::InterstitialVideoCount() { return Get().InterstitialVideoCount; }
PrefsInt& Saves::ManikinsSkin() { return Get().ManikinsSkin; }
PrefsInt& Saves::RopeSkin() { return Get().RopeSkin; }
PrefsInt& Saves::StoreNotificationTab0() { return Get().StoreNotificationTab0; }
PrefsInt& Saves::StoreNotificationTab1() { return Get().StoreNotificationTab1; }
PrefsInt& Saves::RollbacksCount() { return Get().RollbacksCount; }
PrefsInt& Saves::GiftShownCount() { return Get().GiftShownCount; }
PrefsInt& Saves::UsedBoostLevelsInRowCount() { return Get().UsedBoostLevelsInRowCount; }
PrefsInt& Saves::NoBoostLevelsInRowCount() { return Get().NoBoostLevelsInRowCount; }
PrefsInt& Saves::RequiredBoostLevelsInRowCount() { return Get().RequiredBoostLevelsInRowCount; }
PrefsInt& Saves::ColorsCountToGenerate() { return Get().ColorsCountToGenerate; }
PrefsInt& Saves::AutoSkinSwitcherEnabled() { return Get().AutoSkinSwitcherEnabled; }
PrefsInt& Saves::LevelWhenChallengesLastOpened() { return Get().LevelWhenChallengesLastOpened; }
PrefsInt& Saves::PendingChallengeWinReward() { return Get().PendingChallengeWinReward; }
PrefsInt& Saves::ExtraManikinAcquiredLayersCount() { return Get().ExtraManikinAcquiredLayersCount; }
PrefsInt& Saves::ExtraManikinLastLevelAcquired() { return Get().ExtraManikinLastLevelAcquired; }
PrefsInt& Saves::HasFreeExtraManikin() { return Get().HasFreeExtraManikin; }
PrefsInt& Saves::ExtraManikinLayersFree() { return Get().ExtraManikinLayersFree; }
PrefsInt& Saves::IsPremiumExtraManikin() { return Get().IsPremiumExtraManikin; }
PrefsInt& Saves::ExtraManikinLayersPremium() { return Get().ExtraManikinLayersPremium; }
PrefsInt& Saves::CachedTransitionsCount() { return Get().CachedTransitionsCount; }
PrefsInt& Saves::CachedRewardedExtraObjectClicks() { return Get().CachedRewardedExtraObjectClicks; }
PrefsInt& Saves::KeyChestLastLevelFound() { return Get().KeyChestLastLevelFound; }
PrefsInt& Saves::LeaderPoints() { return Get().LeaderPoints; }
PrefsInt& Saves::CachedLevelGridLayoutIndex() { return Get().CachedLevelGridLayoutIndex; }
PrefsInt& Saves::CurrencyRopes() { return Get().CurrencyRopes; }
PrefsInt& Saves::MetaSuit() { return Get().MetaSuit; }
PrefsInt& Saves::MetaSuitFillAmount() { return Get().MetaSuitFillAmount; }
PrefsInt& Saves::IsMetaKnitTutorialCompleted() { return Get().IsMetaKnitTutorialCompleted; }
PrefsInt& Saves::IsForceEnterMetaTutorialCompleted() { return Get().IsForceEnterMetaTutorialCompleted; }
PrefsInt& Saves::NewChallengesActiveLevel() { return Get().NewChallengesActiveLevel; }
PrefsInt& Saves::NewChallengesHasNotSeenIndicator() { return Get().NewChallengesHasNotSeenIndicator; }
PrefsInt& Saves::SkippedLevelsCount() { return Get().SkippedLevelsCount; }
PrefsInt& Saves::CachedTotalLevelAcquiredExtraLayersCount() { return Get().CachedTotalLevelAcquiredExtraLayersCount; }
PrefsInt& Saves::CachedTotalLevelRollbacks() { return Get().CachedTotalLevelRollbacks; }
PrefsInt& Saves::CachedTotalLevelRestarts() { return Get().CachedTotalLevelRestarts; }
// Value() of a text preference is itself a reference to the cached text, so a caller that needs
// the old text after a SetValue has to copy it first.
PrefsString& Saves::ApplicationVersion() { return Get().ApplicationVersion; }
PrefsString& Saves::ABTutorialType() { return Get().ABTutorialType; }
PrefsString& Saves::AutoSkinSwitcherData() { return Get().AutoSkinSwitcherData; }
PrefsString& Saves::EnteredChallenges() { return Get().EnteredChallenges; }
PrefsString& Saves::DailyBonuses() { return Get().DailyBonuses; }
PrefsString& Saves::CachedStepRollbackState() { return Get().CachedStepRollbackState; }
PrefsString& Saves::CachedLevelConfig() { return Get().CachedLevelConfig; }
PrefsString& Saves::GeneratedLevelConfig() { return Get().GeneratedLevelConfig; }
PrefsString& Saves::NewChallengesNextActiveTime() { return Get().NewChallengesNextActiveTime; }
PrefsString& Saves::NewChallengesCachedGeneratedLevel() { return Get().NewChallengesCachedGeneratedLevel; }
PrefsString& Saves::CachedLevelQuestionLayersConfig() { return Get().CachedLevelQuestionLayersConfig; }
PrefsString& Saves::SelectedStoreItem() { return Get().SelectedStoreItem; }
PrefsString& Saves::SelectedStoreRope() { return Get().SelectedStoreRope; }

// Returns the counter's value, pulled to the nearer end when it lies outside the range. With 0 to
// 5, a stored 9 gives 5, a stored -3 gives 0, and 5 itself passes unchanged. The caller must give
// min no greater than max; stream is only the prefix of the log line.
int32_t Saves::ClampCounter(PrefsInt& counter, int32_t min, int32_t max, std::string_view stream) {
    const int32_t value = counter.Value();
    if (value >= min && value <= max) return value;
    // The value is known to be outside here, so one that is not below min must be above max.
    const int32_t clamped = value < min ? min : max;
    Engine::Log::Warning(std::string(stream) + ": the stored \"" + counter.Key() + "\" of " + std::to_string(value) +
                         " lies outside " + std::to_string(min) + " to " + std::to_string(max) + "; " +
                         std::to_string(clamped) + " is used");
    // Writing the repaired value back means the next call finds it in range and logs nothing. It
    // also raises OnChanged like any other change.
    counter.SetValue(clamped);
    return clamped;
}

// A plain read of the cached text; it does not check that the text parses as a level.
bool Saves::HasCachedLevelConfig() { return !CachedLevelConfig().Value().empty(); }

// A counter already at 0 is left alone. Outside a PrefsTransaction each changed counter is
// committed by itself, so a caller that needs all three to change together opens a scope around
// the call.
void Saves::ResetCachedSkipLevelData() {
    CachedTotalLevelAcquiredExtraLayersCount().SetValue(0);
    CachedTotalLevelRollbacks().SetValue(0);
    CachedTotalLevelRestarts().SetValue(0);
}

// Does nothing when the text is already empty, so repeated calls cost no save.
void Saves::ClearCachedQuestionLayers() { CachedLevelQuestionLayersConfig().SetValue(""); }

// Empties the cached play state, after which HasCachedLevelConfig answers false. With no scope
// open this makes up to ten separate commits, each with its event, so a subscriber can see some
// values cleared and others not yet. Currencies, completed levels and the free and premium layer
// counts are not touched.
void Saves::DebugClearCachedGameplayData() {
    CachedTransitionsCount().SetValue(0);
    CachedStepRollbackState().SetValue("");
    CachedRewardedExtraObjectClicks().SetValue(0);
    CachedLevelConfig().SetValue("");
    GeneratedLevelConfig().SetValue("");
    ExtraManikinAcquiredLayersCount().SetValue(0);
    ResetCachedSkipLevelData();
    ClearCachedQuestionLayers();
}

// Answers true once per store: the call that finds no mark also sets it, so a second call in the
// same run already gets false. A caller that needs the answer twice has to keep it.
bool Saves::IsFirstApplicationStart() {
    // Called only for its effect: the registry is built, and the defaults written, before the mark
    // is looked up.
    Get();
    if (Engine::PreferenceStore::HasKey(FirstApplicationStartKey)) return false;
    // Only the key's presence is tested above, so the 1 carries no meaning of its own here.
    Engine::PreferenceStore::SetInt(FirstApplicationStartKey, 1);
    // No preference object stands behind this key, so nothing else here would commit it; a mark
    // that never reached the disk would make the next start count as the first again.
    Engine::PreferenceStore::Save();
    return true;
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
// Constructed as a namespace-scope constant, without a call from any function here. Dropping the
// registry is enough to start afresh, because the next accessor reads the store anew.
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Stores, "Saves", &::Woolvane::Saves::Reset};
}  // namespace

}  // namespace Woolvane
