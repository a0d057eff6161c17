/*
 * Runs one round of chests: a key opens a chest, the prize is paid, and another key is offered for
 * a video until the draws reach their limit. OnEnable takes the round from the pending win reward
 * or starts a fresh one, and _hasKey then gates the taps. A tap goes through OnChestClicked and
 * the claim effect to OnClaimEffectComplete, AsyncGetKeyForAds hands back a key, and OnClickedExit
 * ends the round; UpdateContainers picks the row of buttons between these steps. A recorded round
 * is read from storage before each change and written back, so later steps see what earlier ones
 * saved.
 */
#include "meta/keychest/UIWidgetKeyChestPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/ScopedFlag.h"
#include "engine/ui/RectLayout.h"
#include "framework/LogStream.h"
#include "framework/MessageExt.h"
#include "framework/PrefsTransaction.h"
#include "framework/ServiceLocator.h"
#include "framework/UIMessages.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/IAppMetricaCustomEvents.h"
#include "framework/services/ISoundService.h"
#include "meta/rewards/PendingWinReward.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {
namespace {

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

void PlaySound(std::string_view key) {
    if (ISoundService* sound = ServiceLocator::TryResolve<ISoundService>()) sound->PlayOneShot(key);
}

}  // namespace

void UIWidgetKeyChestPanel::SetParts(Parts parts) {
    _animator = parts.animator;
    _prefabChest = std::move(parts.prefabChest);
    _trChestsParent = parts.trChestsParent;
    _chestSpacing = parts.chestSpacing;
    _claimEffect = parts.claimEffect;
    _iconBestPrize = parts.iconBestPrize;
    _goContainerChooseChest = parts.goContainerChooseChest;
    _goContainerGetKey = parts.goContainerGetKey;
    _goContainerExit = parts.goContainerExit;
    _goButtonLoseIt = parts.goButtonLoseIt;
    _widgetAdsAvailabilityGetKey = parts.widgetAdsAvailabilityGetKey;
}

void UIWidgetKeyChestPanel::OnEnable() {
    _receivedRopeId = -1;
    _isExitRequested = false;
    if (!_keyChestConfig) _keyChestConfig = std::make_shared<const KeyChestConfig>();
    // After a win the chests are the ones the win recorded, with the found key's prize drawn;
    // opened otherwise (a developer's switch), fresh ones whose prizes are drawn at each chest.
    std::optional<PendingWinReward> pending = PendingWinReward::Read();
    _isRecorded = pending && pending->KeyChest;
    if (_isRecorded) {
        _chestPrizes.emplace(pending->KeyChest->Draws(_random));
        _receivedRopeId = pending->KeyChest->ReceivedRopeId;
        // In a recorded round the key stands for an unpaid prize, so opening the panel again after
        // that prize was paid gives no second one.
        _hasKey = pending->KeyChest->FirstUnpaid() != nullptr;
    } else {
        _chestPrizes.emplace(_keyChestConfig->GenerateChestPrizes(_random));
        _hasKey = true;
    }
    if (KeyChestGraphic* icon = _iconBestPrize.Get()) {
        icon->SetColor(RopeYarnColor(_chestPrizes->RopeId()));
        // No rope to win: no best prize to show.
        if (Engine::GameObject* holder = icon->GetGameObject()->Parent()) holder->SetActive(_chestPrizes->IsRopeOffered());
    }
    UpdateContainers();
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("In");
    Engine::GameObject* parent = _trChestsParent.Get();
    if (_prefabChest && parent) {
        for (int i = 0; i < ChestsCount; ++i) {
            Engine::GameObject* object = Engine::GameObject::Instantiate(_prefabChest, parent, {0, 0, 0});
            UIWidgetChest* chest = object ? object->GetComponent<UIWidgetChest>() : nullptr;
            if (!chest) {
                Engine::Log::Error(std::string(LogStream::KeyChest) + ": the chest template has no chest widget");
                if (object) Engine::GameObject::Destroy(object);
                continue;
            }
            std::string name = "Chest_";
            name += std::to_string(i);
            object->SetName(std::move(name));
            // The row is centred on the parent: for three chests the factors are -1, 0 and 1, and
            // for two -0.5 and 0.5, times the spacing.
            if (auto* rect = object->GetComponent<Engine::RectLayout>())
                rect->SetAnchoredPosition({(static_cast<float>(i) - (ChestsCount - 1) * 0.5f) * _chestSpacing, 0});
            chest->Hide();
            const Engine::Handle<UIWidgetKeyChestPanel> self(this);
            Engine::Subscription subscription = chest->EventClicked().Subscribe([self](UIWidgetChest* clicked) {
                if (self) self->OnChestClicked(clicked);
            });
            _chestItems.push_back({chest, std::move(subscription)});
        }
    }
    // Counts the chests really made, not ChestsCount, because a template without the widget adds
    // none; UpdateContainers takes the opened ones from this number.
    _initialChestsCount = static_cast<int>(_chestItems.size());
    StartRoutine(CoShowChests());
    PlaySound("PRIZE_OPEN_PANEL");
}

Engine::Routine UIWidgetKeyChestPanel::CoShowChests() {
    PlaySound("PRIZE_ROTATE_BOX");
    // The first chest appears at once and each later one after a wait. The size is checked again
    // after it, since OnDisable may have emptied the list meanwhile.
    for (size_t i = 0; i < _chestItems.size(); ++i) {
        if (i > 0) co_await Engine::WaitForSeconds{ChestShowIntervalInSec};
        if (i < _chestItems.size())
            if (UIWidgetChest* chest = _chestItems[i].chest.Get()) chest->Show();
    }
}

void UIWidgetKeyChestPanel::UpdateContainers() {
    SetActive(_goContainerChooseChest, false);
    SetActive(_goContainerGetKey, false);
    SetActive(_goContainerExit, false);
    SetActive(_goButtonLoseIt, false);
    // A delay still running from an earlier row would otherwise switch the lose-it button on under
    // the wrong one.
    StopRoutine(_loseItRoutine);
    if (_chestPrizes && _chestPrizes->IsReachedIterationsLimit()) {
        SetActive(_goContainerExit, true);
    } else if (_hasKey) {
        SetActive(_goContainerChooseChest, true);
    } else {
        SetActive(_goContainerGetKey, true);
        _loseItRoutine = StartRoutine(CoShowLoseIt());
    }
    // With three chests made, one opened leaves 2 closed and picks the second key's placement; two
    // opened leaves 1 and picks the third's, as does every other count.
    const int closed = _initialChestsCount - OpenedChestsCount();
    _getKeyPlacement = closed == 2 ? PlacementGetSecondKey : PlacementGetThirdKey;
    if (UIWidgetAdsAvailability* availability = _widgetAdsAvailabilityGetKey.Get())
        availability->SetupAdsPlacement(_getKeyPlacement);
}

Engine::Routine UIWidgetKeyChestPanel::CoShowLoseIt() {
    SetActive(_goButtonLoseIt, false);
    const float delay = _skipAdDelay ? _skipAdDelay() : 0.f;
    if (delay > 0.f) co_await Engine::WaitForSeconds{delay};
    SetActive(_goButtonLoseIt, true);
}

void UIWidgetKeyChestPanel::OnChestClicked(UIWidgetChest* chest) {
    if (!_hasKey || !chest || chest->IsOpened() || !_chestPrizes) return;
    // The key is spent here, not when the claim effect ends: a tap on another chest while the
    // effect plays must not open it.
    _hasKey = false;
    // The prize and the record that it is paid reach the disk together.
    PrefsTransaction transaction;
    // The recorded prize comes first, so the chest shows and pays what the record holds; a new
    // draw is made only when no unpaid one is found. The recorded pointer reaches into pending,
    // which therefore has to live until the write below.
    std::optional<PendingWinReward> pending = _isRecorded ? PendingWinReward::Read() : std::nullopt;
    PendingChestPrize* recorded = pending && pending->KeyChest ? pending->KeyChest->FirstUnpaid() : nullptr;
    const PrizeWeight prizeWeight = recorded ? recorded->Prize : _chestPrizes->GetNextPrize();
    std::shared_ptr<PrizeDescription> prize = _keyChestConfig->GetPrizeDescription(prizeWeight, _chestPrizes->RopeId());
    // A prize that cannot be described becomes zero coins, so the chest still opens with "+0" and
    // the round goes on.
    if (!prize) prize = std::make_shared<PrizeDescriptionMoney>(0);
    chest->ShowPrize(*prize);
    chest->Open();
    prize->ApplyPrize();
    // Remembered for OnClickedExit, which selects this rope, and for the record, so that it is
    // still known when the panel is opened again.
    if (const auto* rope = dynamic_cast<const PrizeDescriptionRope*>(prize.get())) _receivedRopeId = rope->RopeId();
    if (recorded) {
        recorded->IsPaid = true;
        pending->KeyChest->ReceivedRopeId = _receivedRopeId;
        PendingWinReward::Write(*pending);
    }
    // Committed before the event and the effect, so that a prize already paid does not hang on an
    // animation running to its end.
    transaction.Commit();
    // Open has already turned this chest's button off, so the count includes it: the first chest
    // reports 1.
    ServiceLocator::Resolve<IAppMetricaCustomEvents>()->ChestCollected(OpenedChestsCount());
    SetActive(_goContainerChooseChest, false);
    const Engine::Handle<UIWidgetKeyChestPanel> self(this);
    auto onComplete = [self] {
        if (self) self->OnClaimEffectComplete();
    };
    if (UIWidgetKeyChestPrizeClaimEffect* effect = _claimEffect.Get()) {
        effect->Play(*prize, onComplete);
    } else {
        onComplete();
    }
}

void UIWidgetKeyChestPanel::OnClaimEffectComplete() {
    _hasKey = false;
    UpdateContainers();
}

Engine::Task<void> UIWidgetKeyChestPanel::AsyncGetKeyForAds() {
    co_await Engine::BindTo(*this);
    // A press is ignored while a video runs, while a key is unspent, and when no draw is left for
    // another key to pay out.
    if (_isGetKeyVideoRunning || _hasKey || !_chestPrizes || _chestPrizes->IsReachedIterationsLimit()) co_return;
    _isExitRequested = false;
    RewardAdsAns answer;
    {
        // The flag covers the wait alone and has to be down before the exit below, or
        // OnClickedExit would just note the request again and the panel would stay.
        Engine::ScopedFlag running(*this, &UIWidgetKeyChestPanel::_isGetKeyVideoRunning);
        answer = co_await ServiceLocator::Resolve<IAppFlow>()->AsyncShowRewarded(_getKeyPlacement);
    }
    if (answer.IsRewarded) {
        // The video's key is the player's from here on: its prize is drawn and recorded at once,
        // and the panel stays to spend it, whatever was pressed meanwhile.
        if (_isRecorded && _chestPrizes && !_chestPrizes->IsReachedIterationsLimit()) {
            if (std::optional<PendingWinReward> pending = PendingWinReward::Read(); pending && pending->KeyChest) {
                // Stored as unpaid, the prize is what FirstUnpaid hands to the next tap, and a
                // panel opened again finds the key still there.
                pending->KeyChest->Prizes.push_back({_chestPrizes->GetNextPrize(), false});
                pending->KeyChest->KeepDraws(*_chestPrizes);
                PrefsTransaction::Run([&] { PendingWinReward::Write(*pending); });
            }
        }
        _isExitRequested = false;
        _hasKey = true;
        UpdateContainers();
        co_return;
    }
    // No reward came, so an exit pressed during the video is carried out now; the exchange also
    // clears the request so it runs once.
    if (std::exchange(_isExitRequested, false)) OnClickedExit();
}

void UIWidgetKeyChestPanel::OnClickedExit() {
    if (_isGetKeyVideoRunning) {
        // Leaving now would drop the key the video may still pay for; the panel leaves once the
        // video has answered without a reward.
        _isExitRequested = true;
        return;
    }
    // The received rope's selection and the end of the recorded chests reach the disk together.
    PrefsTransaction::Run([this] {
        if (_receivedRopeId >= 0 && _keyChestConfig && _keyChestConfig->RopesStoreConfig())
            StoreUtility::TryUnlockAndSelectRope(*_keyChestConfig->RopesStoreConfig(), _receivedRopeId, true);
        if (!_isRecorded) return;
        if (std::optional<PendingWinReward> pending = PendingWinReward::Read(); pending && pending->KeyChest) {
            // Just the chest part is dropped; the rest of the pending reward is written back as it
            // was read.
            pending->KeyChest.reset();
            PendingWinReward::Write(*pending);
        }
    });
    _isRecorded = false;
    MessageExt::DispatchMessage(this, UIMessages::MessageUIKeyChestPanelIsReadyToBeClosed{});
}

void UIWidgetKeyChestPanel::OnDisable() {
    StopRoutine(_loseItRoutine);
    for (ChestItem& item : _chestItems) {
        // Listeners go before their chests, and the list is emptied afterwards so that the next
        // OnEnable builds a new row without adding to this one.
        item.subscription.Reset();
        if (UIWidgetChest* chest = item.chest.Get()) Engine::GameObject::Destroy(chest->GetGameObject());
    }
    _chestItems.clear();
}

int UIWidgetKeyChestPanel::OpenedChestsCount() const {
    return static_cast<int>(std::count_if(_chestItems.begin(), _chestItems.end(), [](const ChestItem& item) {
        const UIWidgetChest* chest = item.chest.Get();
        return chest && chest->IsOpened();
    }));
}

std::vector<UIWidgetChest*> UIWidgetKeyChestPanel::Chests() const {
    std::vector<UIWidgetChest*> chests;
    for (const ChestItem& item : _chestItems)
        if (UIWidgetChest* chest = item.chest.Get()) chests.push_back(chest);
    return chests;
}

void UIWidgetKeyChestPanel::DumpFields(nlohmann::json& fields) const {
    fields["HasKey"] = _hasKey;
    fields["OpenedChests"] = OpenedChestsCount();
    fields["GetKeyPlacement"] = _getKeyPlacement;
    fields["ReceivedRopeId"] = _receivedRopeId;
    fields["IsGetKeyVideoRunning"] = _isGetKeyVideoRunning;
    if (_chestPrizes) fields["RopeId"] = _chestPrizes->RopeId();
}

}  // namespace Woolvane
