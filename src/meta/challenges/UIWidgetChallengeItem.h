#pragma once
// One cell of the challenges panel, set up with its challenge's index, state and unlock level:
//
//   Locked     the padlock and the unlock level ("Level {0}" with the unlock level + 1); no number
//   Available  the number (index + 1) and the play button, which begins the challenge at once
//   Failed     the number, one of two cat pictures (index mod 2) and a replay for a video
//              ("challenge_lose_restart")
//   Completed  the number, one of two cat pictures and a replay for a video ("challenge_win_restart")
//
// Locked and available cells stand on the plain underlay of a challenge not yet begun. A replay
// begins the challenge once its video rewards; a button is held while its flow runs.
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Text.h"
#include "meta/challenges/ChallengesService.h"
#include "sdk/VideoAdsService.h"
#include "ui/store/IUIWidgetGridItem.h"

namespace Woolvane {

class UIWidgetAdsAvailability;

class UIWidgetChallengeItem : public Engine::Component, public IUIWidgetGridItem {
public:
    static constexpr const char* PlacementReplayFailed = VideoAdsService::PlacementRewardChallengeFailedPlayAgain;
    static constexpr const char* PlacementReplayCompleted = VideoAdsService::PlacementRewardChallengeCompletedPlayAgain;

    struct Context {
        int32_t Index = 0;
        ChallengeLevelState State = ChallengeLevelState::Locked;
        int32_t RequiredMinLevelIndex = 0;
    };

    struct Parts {
        Engine::GameObject* goNotEnteredUnderlay = nullptr;
        Engine::Text* textLevelNumber = nullptr;
        Engine::GameObject* contentLocked = nullptr;
        const char* localizedLevel = "LEVEL";
        Engine::Text* textRequiredMinLevelIndex = nullptr;
        Engine::GameObject* contentAvailable = nullptr;
        Engine::GameObject* contentFailed = nullptr;
        std::vector<Engine::GameObject*> catIconsFailed;
        UIWidgetAdsAvailability* widgetAdsAvailabilityFailed = nullptr;
        Engine::GameObject* contentCompleted = nullptr;
        std::vector<Engine::GameObject*> catIconsCompleted;
        UIWidgetAdsAvailability* widgetAdsAvailabilityCompleted = nullptr;
    };
    void SetParts(const Parts& parts);

    void Setup(const Context& context);
    Engine::Task<void> AsyncOnClickedPlay();
    Engine::Task<void> AsyncOnClickedReplay();

    int32_t Index() const { return _cachedIndex; }
    ChallengeLevelState State() const { return _cachedState; }
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<Engine::GameObject> _goNotEnteredUnderlay;
    Engine::Handle<Engine::Text> _textLevelNumber;
    Engine::Handle<Engine::GameObject> _contentLocked;
    const char* _localizedLevel = "LEVEL";
    Engine::Handle<Engine::Text> _textRequiredMinLevelIndex;
    Engine::Handle<Engine::GameObject> _contentAvailable;
    Engine::Handle<Engine::GameObject> _contentFailed;
    std::vector<Engine::Handle<Engine::GameObject>> _catIconsFailed;
    Engine::Handle<UIWidgetAdsAvailability> _widgetAdsAvailabilityFailed;
    Engine::Handle<Engine::GameObject> _contentCompleted;
    std::vector<Engine::Handle<Engine::GameObject>> _catIconsCompleted;
    Engine::Handle<UIWidgetAdsAvailability> _widgetAdsAvailabilityCompleted;
    int32_t _cachedIndex = 0;
    ChallengeLevelState _cachedState = ChallengeLevelState::Locked;
};

}  // namespace Woolvane
