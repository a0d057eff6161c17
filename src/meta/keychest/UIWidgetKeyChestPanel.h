#pragma once
// The key-chest panel, opened by the application flow after a won level whose key was found:
// three closed chests and the best prize on offer (a rope skin; none shows, and no chest holds a
// rope, when the store has no rope to give). The found key opens one chest;
// two more keys can be had for rewarded videos ("prize_get_key_2" for the second key,
// "prize_get_key_3" for the third). Each chest gives its drawn prize at once (coins, undo steps
// or the rope skin, unlocked); the rope skin is selected when the player leaves. Leaving (the
// exit button once three chests are open, or "lose it" while waiting for a key) sends
// MessageUIKeyChestPanelIsReadyToBeClosed, which the flow awaits.
//
// States: choosing (a key, fewer than three chests open), waiting for a key (no key: the
// get-key offer and, after the skip delay, the lose-it button) and done (three open: exit).
// The key is spent at the click on a chest, before the claim effect plays, so a second tap
// during the effect opens nothing. While a video for a key runs, leaving waits for its answer: a
// rewarded video gives the key and the panel stays to spend it, otherwise the panel then leaves.
// After a win the panel's draws are the win's pending reward: the found key's prize was drawn
// with the win, a video key's prize is drawn and recorded when its video rewards, a chest pays
// its prize in one transaction with the record, and leaving ends the record (a process killed
// on the way gets the prizes at its next start). Opened without such a record, fresh prizes are
// drawn at each chest.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Animator.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "meta/keychest/ChestPrizes.h"
#include "meta/keychest/KeyChestConfig.h"
#include "meta/keychest/KeyChestGraphic.h"
#include "meta/keychest/UIWidgetChest.h"
#include "meta/keychest/UIWidgetKeyChestPrizeClaimEffect.h"

namespace Woolvane {

class UIWidgetKeyChestPanel : public Engine::Component {
public:
    static constexpr int ChestsCount = 3;
    static constexpr float ChestShowIntervalInSec = 0.1f;
    static constexpr const char* PlacementGetSecondKey = "prize_get_key_2";
    static constexpr const char* PlacementGetThirdKey = "prize_get_key_3";

    struct Parts {
        Engine::Animator* animator = nullptr;
        Engine::GameObject::Factory prefabChest;
        Engine::GameObject* trChestsParent = nullptr;
        // The chests stand side by side, centred, this far apart.
        float chestSpacing = 0.f;
        UIWidgetKeyChestPrizeClaimEffect* claimEffect = nullptr;
        KeyChestGraphic* iconBestPrize = nullptr;
        Engine::GameObject* goContainerChooseChest = nullptr;
        Engine::GameObject* goContainerGetKey = nullptr;
        Engine::GameObject* goContainerExit = nullptr;
        Engine::GameObject* goButtonLoseIt = nullptr;
        UIWidgetAdsAvailability* widgetAdsAvailabilityGetKey = nullptr;
    };
    // Scene values.
    void SetParts(Parts parts);
    void SetKeyChestConfig(std::shared_ptr<const KeyChestConfig> config) { _keyChestConfig = std::move(config); }
    // The seconds before the lose-it button shows (the game settings' skip delay).
    void SetSkipAdDelay(std::function<float()> delay) { _skipAdDelay = std::move(delay); }
    // The draws' random source (the engine's generator unless set).
    void SetRandomSource(ChestPrizes::RandomRange random) { _random = std::move(random); }

    void OnEnable() override;
    void OnDisable() override;

    void OnChestClicked(UIWidgetChest* chest);
    Engine::Task<void> AsyncGetKeyForAds();
    void OnClickedExit();

    bool HasKey() const { return _hasKey; }
    int OpenedChestsCount() const;
    const std::string& GetKeyPlacement() const { return _getKeyPlacement; }
    const std::optional<ChestPrizes>& GetChestPrizes() const { return _chestPrizes; }
    std::vector<UIWidgetChest*> Chests() const;
    int32_t ReceivedRopeId() const { return _receivedRopeId; }
    bool IsGetKeyVideoRunning() const { return _isGetKeyVideoRunning; }

    void DumpFields(nlohmann::json& fields) const override;

private:
    struct ChestItem {
        Engine::Handle<UIWidgetChest> chest;
        Engine::Subscription subscription;
    };

    Engine::Routine CoShowChests();
    Engine::Routine CoShowLoseIt();
    void UpdateContainers();
    void OnClaimEffectComplete();

    std::shared_ptr<const KeyChestConfig> _keyChestConfig;
    Engine::Handle<Engine::Animator> _animator;
    Engine::GameObject::Factory _prefabChest;
    Engine::Handle<Engine::GameObject> _trChestsParent;
    float _chestSpacing = 0.f;
    Engine::Handle<UIWidgetKeyChestPrizeClaimEffect> _claimEffect;
    Engine::Handle<KeyChestGraphic> _iconBestPrize;
    Engine::Handle<Engine::GameObject> _goContainerChooseChest;
    Engine::Handle<Engine::GameObject> _goContainerGetKey;
    Engine::Handle<Engine::GameObject> _goContainerExit;
    Engine::Handle<Engine::GameObject> _goButtonLoseIt;
    Engine::Handle<UIWidgetAdsAvailability> _widgetAdsAvailabilityGetKey;
    std::function<float()> _skipAdDelay;
    ChestPrizes::RandomRange _random;

    std::vector<ChestItem> _chestItems;
    std::optional<ChestPrizes> _chestPrizes;
    int _initialChestsCount = 0;
    bool _hasKey = false;
    // The chests are the win's, kept in its pending reward (see PendingWinReward).
    bool _isRecorded = false;
    int32_t _receivedRopeId = -1;
    std::string _getKeyPlacement;
    Engine::RoutineHandle _loseItRoutine;
    bool _isGetKeyVideoRunning = false;
    bool _isExitRequested = false;  // leaving was asked for while a video for a key ran
};

}  // namespace Woolvane
