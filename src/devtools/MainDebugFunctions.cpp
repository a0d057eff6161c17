#include "devtools/MainDebugFunctions.h"

#include <malloc.h>

#include <cstdlib>
#include <limits>

#include "app/AppFlow.h"
#include "app/GameSettings.h"
#include "devtools/console/ConsoleMessages.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Time.h"
#include "framework/FeatureMessages.h"
#include "framework/GameplayMessages.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/Serializer.h"
#include "framework/ServiceLocator.h"
#include "meta/leaderboard/LeaderboardService.h"
#include "meta/metaknit/MetaKnitService.h"
#include "meta/metaknit/MetaSuit.h"
#include "sdk/privacy/TarvixPrivacyPolicy.h"
#include "ui/store/StoreManager.h"

namespace Woolvane {
namespace {

using DevTools::ConsoleMessages;

template <class T>
T* Need(const char* what) {
    if (ServiceLocator::IsRegistered<T>()) return ServiceLocator::Resolve<T>();
    ConsoleMessages::Add(std::string(what) + ": the service is not there; nothing changed");
    return nullptr;
}

void LockStore(StoreType type, bool locked) {
    if (StoreManager* store = StoreManager::Instance()) store->LockStoreManikins(type, locked);
}

// The loops of a suit, read from a look at its template.
int TemplateTotal(const MetaSuitConfig& config) {
    if (!config.Prefab) return 0;
    auto holder = Engine::GameObject::CreateDetached("(suit total)");
    if (Engine::GameObject* root = config.Prefab(holder.get()))
        if (auto* suit = root->GetComponent<MetaSuit>()) return suit->TotalFillAmount();
    return 0;
}

}  // namespace

void MainDebugFunctions::OnEnable() { RefreshCaption(); }

void MainDebugFunctions::RefreshCaption() {
    _textSkipAds = std::string("ForceRewarded: ") + (GameSettings::IsSkipAds() ? "Off" : "On");
}

void MainDebugFunctions::OnClickedChangedSkipAds() {
    GameSettings::SetIsSkipAds(!GameSettings::IsSkipAds());
    RefreshCaption();
}

void MainDebugFunctions::WinLevel() {
    MessageExt::DispatchMessage(this, Gameplay::GpMessageDebugForceCompleteLevel{});
}

bool MainDebugFunctions::IsDeleteSavesArmed() const {
    return _deleteArmedAt >= 0.0 && Engine::Time::RealtimeSinceStartup() - _deleteArmedAt <= DeleteConfirmSeconds;
}

void MainDebugFunctions::OnClickedDeleteSaves() {
    if (!IsDeleteSavesArmed()) {
        _deleteArmedAt = Engine::Time::RealtimeSinceStartup();
        ConsoleMessages::Add("Delete saves: press again to delete every save, the consent answers too");
        return;
    }
    _deleteArmedAt = -1.0;
    Engine::PreferenceStore::DeleteAll();
    Engine::PreferenceStore::Save();
    Serializer::Delete(Leaderboard::LeaderboardService::FileName);
    Engine::Log::Warning("Debug console: every save deleted; the game quits");
    Engine::Application::Quit();
}

void MainDebugFunctions::LockStoreObj() { LockStore(StoreType::Items, true); }
void MainDebugFunctions::UnlockStoreObj() { LockStore(StoreType::Items, false); }
void MainDebugFunctions::LockStoreRopes() { LockStore(StoreType::Ropes, true); }
void MainDebugFunctions::UnlockStoreRopes() { LockStore(StoreType::Ropes, false); }

int MainDebugFunctions::MaxLevelNumber() { return AppFlow::MaxLevelIndex + 1; }

void MainDebugFunctions::LoadProgress(int levelIndex) {
    AppFlow* flow = Need<AppFlow>("Load level");
    if (!flow) return;
    flow->SetProgressLevelCounter(levelIndex);
    if (ServiceLocator::IsRegistered<GameplaySession>() && ServiceLocator::Resolve<GameplaySession>()->GetSessionContext())
        flow->RestartGameplay();
    Saves::DebugClearCachedGameplayData();
}

void MainDebugFunctions::LoadLevel() {
    if (auto n = inputField.Read("Load level", 0, MaxLevelNumber())) LoadProgress(std::max(*n - 1, 0));
}

void MainDebugFunctions::LoadPrevLevel() { LoadProgress(std::max(Saves::LevelComplete().Value() - 1, 0)); }

void MainDebugFunctions::LoadNextLevel() {
    LoadProgress(std::min(Saves::LevelComplete().Value(), AppFlow::MaxLevelIndex - 1) + 1);
}

void MainDebugFunctions::MetaResetCurrentSuit() {
    Saves::MetaSuitFillAmount().SetValue(0);
    MessageExt::DispatchMessage(this, MessageDebugMetaSuitUpdateFillAmount{0});
}

void MainDebugFunctions::MetaAlmostFillCurrentSuit() {
    MetaKnitService* knit = Need<MetaKnitService>("Almost fill the suit");
    if (!knit) return;
    const MetaSuitConfig* suit = knit->MetaKnitConfig().TryGetSuitConfig(Saves::MetaSuit().Value());
    if (!suit) {
        ConsoleMessages::Add("Almost fill the suit: every suit is knitted, there is no current one");
        return;
    }
    Saves::MetaSuitFillAmount().SetValue(static_cast<int>(static_cast<double>(TemplateTotal(*suit)) * 0.98));
}

void MainDebugFunctions::MetaSetSuit() {
    MetaKnitService* knit = Need<MetaKnitService>("Set suit");
    if (!knit) return;
    auto n = inputFieldMetaSuit.Read("Set suit", 1, knit->MetaKnitConfig().SuitsCount());
    if (!n) return;
    Saves::MetaSuit().SetValue(*n - 1);
    MetaResetCurrentSuit();
}

void MainDebugFunctions::OnClickedPrivacyPolicyResetCMP() { Tarvix::TarvixPrivacyPolicy::ResetConsentFormStatus(); }

// Alternate application icons exist on iOS only; this build has none to switch to.
void MainDebugFunctions::OnClickedChangeToAppIconA() {
    ConsoleMessages::Add("App icon \"IconA\": alternate icons are an iOS facility");
}
void MainDebugFunctions::OnClickedChangeToAppIconB() {
    ConsoleMessages::Add("App icon \"IconB\": alternate icons are an iOS facility");
}

void CurrencyDebug::SetCurrency() {
    if (inputField.Empty()) return;
    auto n = inputField.Read(type == CurrencyType::Gold ? "Coins" : "Ropes", std::numeric_limits<int>::min(),
                             std::numeric_limits<int>::max());
    if (!n) return;
    (type == CurrencyType::Gold ? Saves::HardCurrency() : Saves::CurrencyRopes()).SetValue(std::max(*n, 0));
}

void ForceCrashButton::OnClick() {
    Engine::Log::Error("Debug console: forced crash");
    std::abort();
}

void CleanMemoryButton::CleanMemory() {
    malloc_trim(0);
    Engine::Log::Info("Debug console: unused memory handed back");
}

}  // namespace Woolvane
