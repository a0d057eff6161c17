/*
 * Keeps the record of begun and won challenges in the saves and carries a challenge from its begin
 * to its end. Beginning writes the record, builds the level and starts a session whose context
 * holds the challenge; after that the session's messages, or a restart or exit, decide how it
 * closes. Those paths copy the challenge's index out of the running context before EndSession
 * clears it. A win stores its record and its debt of coins in one transaction, and the debt is
 * settled by the win's payout or else by the next load or win.
 */
#include "meta/challenges/ChallengesService.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Routine.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/SessionContext.h"
#include "framework/UI.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/IAppMetricaCustomEvents.h"
#include "framework/services/IBannerAdsService.h"
#include "framework/services/IWinFxService.h"
#include "gameplay/manikin/ILevelBuilder.h"
#include "meta/challenges/ChallengeLevelConfigPlain.h"
#include "meta/challenges/ChallengeTypeUtility.h"
#include "meta/challenges/ChallengesLog.h"
#include "meta/challenges/ChallengesUtility.h"
#include "meta/challenges/UIChallengeWinData.h"
#include "sdk/events/VeltricsEvents.h"
#include "ui/menu/UIWidgetPausePopup.h"

namespace Woolvane {
namespace {

using Gameplay::GpMessageLevelChallengeCompleted;
using Gameplay::GpMessageLevelChallengeFailed;
using UIMessages::MessageUIPausePopupClickedContinue;

// Names the stored text in the errors raised while it is read; the save itself is reached through
// Saves.
constexpr std::string_view RecordSource = "EnteredChallenges";

// Dereferences the result unchecked, so the service must be registered. Where absence is a normal
// case, the callers ask IsRegistered first or use TryResolve.
template <class T>
T& Resolve() {
    return *ServiceLocator::Resolve<T>();
}

// False when there is no UI yet or when the UI declines; AsyncEndGameplayWin is the caller that
// acts on it.
bool Open(PanelId id, std::shared_ptr<IDataProvider> data = nullptr) {
    UI* ui = UI::Instance();
    return ui && ui->Open(id, std::move(data));
}

// The running session's challenge, or null.
GameplayChallengeContext* RunningChallenge() {
    if (!ServiceLocator::IsRegistered<GameplaySession>()) return nullptr;
    const SessionContext* context = Resolve<GameplaySession>().GetSessionContext();
    // A borrowed pointer: the context owns the challenge. It must not be used after EndSession,
    // which clears the session's context.
    return context ? context->ChallengeContext.get() : nullptr;
}

}  // namespace

// ---- loading and the record --------------------------------------------------------------------

void ChallengesService::Load() {
    // The record is read before the service registers itself, so whoever resolves the service
    // finds the list filled.
    _cachedEnteredLevels = ReadEnteredLevels(Saves::EnteredChallenges().Value());
    // PayOutstanding makes two writes and opens no transaction itself, so the scope is given here.
    PrefsTransaction::Run([] { PayOutstanding("at start"); });
    ServiceLocator::Register<ChallengesService>(this);
    MessageExt::RegisterHandler<MessageUIPausePopupClickedContinue>(this);
}

void ChallengesService::UnLoad() {
    // Does nothing when no challenge is running, since the flag already says the handlers are off.
    RegisterSessionHandlers(false);
    MessageExt::UnRegisterHandler<MessageUIPausePopupClickedContinue>(this);
    ServiceLocator::UnRegister<ChallengesService>(this);
}

// Tolerates damage at two levels: a text that does not parse, or is not an array, gives an empty
// list, while a bad element costs just itself. With three elements of which the second lacks
// "IsCompleted", the first and third are kept in order. Repeated indices are not merged; the
// lookups take the first match.
std::vector<ChallengesService::EnteredLevel> ChallengesService::ReadEnteredLevels(const std::string& text) {
    std::vector<EnteredLevel> levels;
    // Nothing stored is the state before the first challenge, so it returns without the warning a
    // failed parse logs.
    if (text.empty()) return levels;
    nlohmann::json json;
    try {
        json = Engine::Assets::ParseJson(text, RecordSource);
        if (!json.is_array()) throw Engine::AssetError(RecordSource, "expected array");
    } catch (const std::exception& e) {
        ChallengesLog::Warning(std::string(e.what()) + "; the challenges start with no record");
        return levels;
    }
    for (size_t i = 0; i < json.size(); ++i) {
        // The element's place in the array as text, "[2]" for the third, to tell the records apart
        // in an error.
        std::string field = "[";
        field.append(std::to_string(i)).append("]");
        try {
            const nlohmann::json& item = Engine::Assets::AsObject(json[i], field, RecordSource);
            levels.push_back({.Index = Engine::Assets::Require<int32_t>(item, "Index", RecordSource),
                              .IsCompleted = Engine::Assets::Require<bool>(item, "IsCompleted", RecordSource)});
        } catch (const std::exception& e) {
            ChallengesLog::Warning(std::string(e.what()) + "; that record is left out");
        }
    }
    return levels;
}

// Rewrites the whole list from the cache. A record left out while reading is therefore gone from
// the save after the next call.
void ChallengesService::SaveEnteredLevels() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const EnteredLevel& level : _cachedEnteredLevels)
        list.push_back({{"Index", level.Index}, {"IsCompleted", level.IsCompleted}});
    Saves::EnteredChallenges().SetValue(list.dump());
}

// Leaves the pending reward alone: coins owed for a win survive the clearing of the record.
void ChallengesService::ClearEnterLevels() {
    _cachedEnteredLevels.clear();
    SaveEnteredLevels();
}

// resultLevel is written on success alone; on false it keeps whatever the caller had in it.
bool ChallengesService::TryGetEnteredLevel(int32_t levelIndex, EnteredLevel& resultLevel) const {
    auto it = std::find_if(_cachedEnteredLevels.begin(), _cachedEnteredLevels.end(),
                           [levelIndex](const EnteredLevel& level) { return level.Index == levelIndex; });
    if (it == _cachedEnteredLevels.end()) return false;
    resultLevel = *it;
    return true;
}

void ChallengesService::RecordWin(int32_t index) {
    PrefsTransaction transaction;
    // Must come before the new debt is set, because the save holds a single index. If challenge 3
    // is still owed when 5 is won, 3 is paid and the value goes to -1, then to 5; in the other
    // order the coins for 3 would be lost.
    PayOutstanding("before the next win");
    auto it = std::find_if(_cachedEnteredLevels.begin(), _cachedEnteredLevels.end(),
                           [index](const EnteredLevel& level) { return level.Index == index; });
    // A missing record, as after ClearEnterLevels, is added as already completed, so the win is
    // kept either way.
    if (it == _cachedEnteredLevels.end()) _cachedEnteredLevels.push_back({.Index = index, .IsCompleted = true});
    else it->IsCompleted = true;
    SaveEnteredLevels();
    Saves::PendingChallengeWinReward().SetValue(index);
    // Closes the group of old debt, record and new debt; a further write that belongs to the win
    // goes above this line.
    transaction.Commit();
}

// The pending index is the guard against paying twice: the first payout sets it to -1, so a second
// call for the same challenge is turned away. The caller chooses the amount, which may differ from
// the regular rate.
bool ChallengesService::GrantWin(int32_t index, int32_t coins) {
    if (Saves::PendingChallengeWinReward().Value() != index) {
        ChallengesLog::Warning("no coins are owed for challenge " + std::to_string(index) + "; nothing is paid");
        return false;
    }
    // The coins and the cleared debt go in one transaction; written apart, a stop between them
    // could leave coins paid and still owed.
    PrefsTransaction::Run([coins] {
        Saves::HardCurrency().Add(coins);
        Saves::PendingChallengeWinReward().SetValue(-1);
    });
    ChallengesLog::Info("challenge " + std::to_string(index) + " paid " + std::to_string(coins) + " coins");
    return true;
}

void ChallengesService::PayOutstanding(const char* when) {
    const int32_t owed = Saves::PendingChallengeWinReward().Value();
    // The test is for a negative value because 0 is a real challenge, the first one.
    if (owed < 0) return;
    Saves::HardCurrency().Add(ChallengesConfig::CoinsRewardRegular);
    Saves::PendingChallengeWinReward().SetValue(-1);
    ChallengesLog::Info("the coins of won challenge " + std::to_string(owed) + " were still owed: " +
                        std::to_string(ChallengesConfig::CoinsRewardRegular) + " paid " + when);
}

// ---- states and the badge ----------------------------------------------------------------------

int32_t ChallengesService::MainProgress() const { return Resolve<IAppFlow>().CurrentLevelIndex(); }

// The lock is tested first, so even a recorded challenge reads Locked while progress is below its
// unlock level. With unlock level 10, progress 9 gives Locked and 10 gives Available; once begun
// it is Failed, once won Completed. An index outside the list, negative ones included, makes at()
// throw.
ChallengeLevelState ChallengesService::GetLevelState(int32_t index) const {
    const ChallengeConfigEntry& entry = _config.ConfigList.at(static_cast<size_t>(index));
    if (entry.RequiredMinLevelIndex > MainProgress()) return ChallengeLevelState::Locked;
    EnteredLevel entered;
    if (TryGetEnteredLevel(index, entered))
        return entered.IsCompleted ? ChallengeLevelState::Completed : ChallengeLevelState::Failed;
    return ChallengeLevelState::Available;
}

// Finds the first challenge that is unlocked and has no record. The fallback 0 is also a valid
// answer, so a caller that must tell them apart needs GetLevelState.
int32_t ChallengesService::GetFirstAvailableLevelIndex() const {
    const int32_t progress = MainProgress();
    EnteredLevel entered;
    for (size_t i = 0; i < _config.ConfigList.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        if (_config.ConfigList[i].RequiredMinLevelIndex <= progress && !TryGetEnteredLevel(index, entered)) return index;
    }
    return 0;
}

bool ChallengesService::HasAvailableNotSeenLevels() const {
    const int32_t progress = MainProgress();
    const int32_t lastOpened = Saves::LevelWhenChallengesLastOpened().Value();
    return std::any_of(_config.ConfigList.begin(), _config.ConfigList.end(), [&](const ChallengeConfigEntry& entry) {
        // Open below, closed above: with lastOpened 10 and progress 15, unlock levels 11 to 15
        // count as new and 10 does not.
        return lastOpened < entry.RequiredMinLevelIndex && entry.RequiredMinLevelIndex <= progress;
    });
}

// ---- begin, restart, exit, end -----------------------------------------------------------------

Engine::Task<void> ChallengesService::AsyncBeginGameplay(int32_t index) {
    co_await Engine::BindTo(*this);
    // A copy, because the routine suspends during the build and SetConfig can replace the list a
    // reference would point into.
    const ChallengeConfigEntry entry = _config.ConfigList.at(static_cast<size_t>(index));
    EnteredLevel entered;
    // Recorded as not won before the build, so a challenge left at any later point counts as
    // begun. An existing record is left as it is: replaying a won challenge keeps it Completed.
    if (!TryGetEnteredLevel(index, entered)) {
        _cachedEnteredLevels.push_back({.Index = index, .IsCompleted = false});
        SaveEnteredLevels();
    }
    // This event numbers challenges from 1, so index 0 is sent as 1; the VeltricsEvents call below
    // takes the index itself.
    Resolve<IAppMetricaCustomEvents>().ChallengeLevelStart(index + 1);
    Open(PanelId::EmptyPanel);

    ChallengeLevelConfigPlain level;
    level.CopyData(entry.challengeLevelConfig);
    co_await Resolve<ILevelBuilder>().AsyncBuildLevel(level.LevelConfig, level.LevelGridLayoutIndex, false);

    auto context = std::make_shared<SessionContext>();
    context->ChallengeContext = std::make_shared<GameplayChallengeContext>();
    GameplayChallengeContext& challenge = *context->ChallengeContext;
    challenge.LevelIndex = index;
    challenge.ChallengeType = level.ChallengeType;
    challenge.MovesCount = level.MovesCount;
    challenge.TimeInSeconds = static_cast<float>(level.TimeInSeconds);
    challenge.ChallengeTypeHelper = ChallengeTypeUtility::CreateGpChallengeTypeHelper(level.ChallengeType);
    Resolve<GameplaySession>().Begin(context);
    // Comes after Begin, so that a win or loss message finds the challenge through
    // RunningChallenge. EndSession takes the handlers off again.
    RegisterSessionHandlers(true);
    Open(PanelId::GameChallengePanel);
    VeltricsEvents::NotifyChallengeStart(index, level.ChallengeType, level.MovesCount, level.TimeInSeconds);

    co_await ChallengesUtility::AsyncShowLevel();
    ChallengesLog::Info("challenge " + std::to_string(index) + " begun");
}

void ChallengesService::RestartGameplay() {
    const GameplayChallengeContext* challenge = RunningChallenge();
    if (!challenge) return;
    // Copied out because EndSession clears the context that challenge points into, and the new
    // begin still needs the index.
    const int32_t index = challenge->LevelIndex;
    VeltricsEvents::NotifyChallengeFinished(challenge, false, false);
    EndSession(true);
    AsyncBeginGameplay(index);
}

// Both events read the running challenge, so they precede EndSession. The record is not touched: a
// challenge never won stays Failed, one won earlier stays Completed.
void ChallengesService::ExitGameplay() {
    const GameplayChallengeContext* challenge = RunningChallenge();
    if (!challenge) return;
    Resolve<IAppMetricaCustomEvents>().ChallengeLevelFail(challenge->LevelIndex + 1);
    VeltricsEvents::NotifyChallengeFinished(challenge, false, true);
    EndSession(true);
    Open(PanelId::ChallengesPanel);
}

// The win passes false to keep the manikins standing for its effect and clears them itself
// afterwards; the other callers clear them here.
void ChallengesService::EndSession(bool isClearManikins) {
    GameplaySession& session = Resolve<GameplaySession>();
    session.End();
    session.ClearSessionContext();
    RegisterSessionHandlers(false);
    if (isClearManikins) Resolve<ILevelBuilder>().ClearManikins();
}

void ChallengesService::RegisterSessionHandlers(bool value) {
    // Makes repeated calls harmless: EndSession and UnLoad may both switch the handlers off, and a
    // second begin cannot register them twice.
    if (value == _isSessionHandlersRegistered) return;
    _isSessionHandlersRegistered = value;
    if (value) {
        MessageExt::RegisterHandler<GpMessageLevelChallengeCompleted>(this);
        MessageExt::RegisterHandler<GpMessageLevelChallengeFailed>(this);
    } else {
        MessageExt::UnRegisterHandler<GpMessageLevelChallengeCompleted>(this);
        MessageExt::UnRegisterHandler<GpMessageLevelChallengeFailed>(this);
    }
}

// ---- win and failure ---------------------------------------------------------------------------

void ChallengesService::Handle(const GpMessageLevelChallengeCompleted&) {
    if (ChallengesUtility::IsResolving()) {
        ChallengesLog::Warning("a win reported while a failure is being resolved is ignored");
        return;
    }
    AsyncEndGameplayWin();
}

Engine::Task<void> ChallengesService::AsyncEndGameplayWin() {
    co_await Engine::BindTo(*this);
    const GameplayChallengeContext* challenge = RunningChallenge();
    if (!challenge) co_return;
    const int32_t index = challenge->LevelIndex;
    // Stored before the effect and the interstitial, which take time. A game closed during them
    // finds the debt at its next load.
    RecordWin(index);
    Resolve<IAppMetricaCustomEvents>().ChallengeLevelComplete(index + 1);
    VeltricsEvents::NotifyChallengeFinished(challenge, true, false);
    // Ends the use of challenge, which lived in the cleared context; from here on index is enough.
    EndSession(false);
    Resolve<IBannerAdsService>().HideBanner();

    co_await Resolve<IWinFxService>().AsyncPlayFullFx();
    co_await Resolve<IAppFlow>().AsyncShowInterstitial(PlacementInterWin, false);

    Resolve<ILevelBuilder>().ClearManikins();
    Resolve<IWinFxService>().StopFx();
    auto data = std::make_shared<UIChallengeWinData>();
    data->LevelIndex = index;
    data->PanelIdOnClose = PanelId::ChallengesPanel;
    // Without the panel the coins stay owed, and PayOutstanding settles them at the next load or
    // win.
    if (!Open(PanelId::ChallengeWinPanel, data)) ChallengesLog::Warning("the win panel could not be shown");
}

void ChallengesService::Handle(const GpMessageLevelChallengeFailed&) {
    if (ChallengesUtility::IsResolving()) return;  // the flow under way answers for this loss too
    const GameplayChallengeContext* challenge = RunningChallenge();
    if (!challenge) return;
    const int32_t index = challenge->LevelIndex;
    // The callback runs later, when this component may be gone, so it tests the handle. The index
    // is captured by value for the same reason: it does not lean on the context.
    const Engine::Handle<ChallengesService> self(this);
    ChallengesUtility::AsyncResolveChallengeFailed(*this, PanelId::GameChallengePanel, true, [self, index] {
        if (!self) return;
        Resolve<IAppMetricaCustomEvents>().ChallengeLevelFail(index + 1);
        self->EndSession(true);
        Open(PanelId::ChallengesPanel);
    });
}

// ---- focus -------------------------------------------------------------------------------------

void ChallengesService::OnApplicationFocus(bool hasFocus) {
    // Regaining focus resumes nothing; that is left to the popup's continue.
    if (hasFocus || !ServiceLocator::IsRegistered<GameplaySession>()) return;
    GameplaySession& session = Resolve<GameplaySession>();
    const GameplayChallengeContext* challenge = RunningChallenge();
    // Move-limited challenges have no clock to stop. A session already paused is skipped, so no
    // second pause or popup is laid over the first.
    if (!session.HasActiveSession() || !challenge || challenge->ChallengeType != ChallengeType::Time ||
        session.IsPaused())
        return;
    session.TryPause();
    if (auto* popup = ServiceLocator::TryResolve<UIWidgetPausePopup>()) popup->Show(true);
    else ChallengesLog::Warning("the game lost focus in a time challenge, and there is no pause popup to show");
}

void ChallengesService::Handle(const MessageUIPausePopupClickedContinue&) {
    // This handler stays registered from Load to UnLoad, so a continue can arrive with no session
    // or popup; hence both checks.
    if (ServiceLocator::IsRegistered<GameplaySession>()) Resolve<GameplaySession>().TryResume();
    if (auto* popup = ServiceLocator::TryResolve<UIWidgetPausePopup>()) popup->Show(false);
}

void ChallengesService::DumpFields(nlohmann::json& fields) const {
    nlohmann::json entered = nlohmann::json::array();
    for (const EnteredLevel& level : _cachedEnteredLevels)
        entered.push_back({{"Index", level.Index}, {"IsCompleted", level.IsCompleted}});
    fields["EnteredLevels"] = entered;
    fields["ChallengesCount"] = _config.ConfigList.size();
}

}  // namespace Woolvane
