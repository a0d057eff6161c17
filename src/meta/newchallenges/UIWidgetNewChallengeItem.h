#pragma once
// One cell of the ladder panel, set up with its rung and state:
//
//   Locked     the padlock and the rung's number (rung + 1)
//   Active     the number and, by the lock: while the ladder is free, the play button, which
//              begins the rung; while it is locked, the countdown "mm:ss" to the lock's end and
//              a skip for a video ("new_challenge_skip_timer") that clears the lock and begins
//              the rung. A countdown reaching the end turns into the play button in place.
//   Completed  "Level {0}" with rung + 1, one of the cat pictures (rung mod their count) and a
//              word of praise
//
// The texts take the thin font for Chinese, the title font otherwise. The countdown is a routine
// of the cell, replaced by a new one and ended with the cell.
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "meta/newchallenges/NewChallengesService.h"
#include "sdk/VideoAdsService.h"
#include "ui/store/IUIWidgetGridItem.h"

namespace Woolvane {

class UIWidgetAdsAvailability;

class UIWidgetNewChallengeItem : public Engine::Component, public IUIWidgetGridItem {
public:
    static constexpr const char* PlacementSkipTimer = VideoAdsService::PlacementRewardNewChallengeSkipTimer;

    struct Context {
        int32_t Index = 0;
        NewChallengeLevelState State = NewChallengeLevelState::Locked;
    };

    struct Parts {
        Engine::GameObject* contentLocked = nullptr;
        Engine::GameObject* contentActive = nullptr;
        Engine::GameObject* contentActiveAvailable = nullptr;
        Engine::GameObject* contentActiveTimer = nullptr;
        Engine::Text* textTimer = nullptr;
        UIWidgetAdsAvailability* widgetAdsAvailabilityActive = nullptr;
        Engine::GameObject* contentCompleted = nullptr;
        const char* localizedLevelNumber = "LEVEL";
        Engine::Text* textLevelNumber = nullptr;
        std::vector<Engine::GameObject*> completedCatIcons;
        Engine::Text* textSuccess = nullptr;
        std::vector<Engine::Text*> numberTexts;  // the plain numbers of the locked and active cells
    };
    void SetParts(const Parts& parts);

    void Setup(const Context& context, bool isThinFont);
    void SetSuccessText(const char* term);
    // The active cell's play or countdown by the lock's end.
    void HandleNextActiveTime(Engine::WallClock::TimePoint nextActiveTime);

    Engine::Task<void> AsyncOnClickedPlay();
    Engine::Task<void> AsyncOnClickedSkip();

    int32_t Index() const { return _cachedIndex; }
    void OnDestroy() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    // Runs unbound (a turned page switches the cell off, and the count goes on): it holds the
    // cell by handle and ends with it.
    static Engine::Routine CoCountdown(Engine::Handle<UIWidgetNewChallengeItem> self,
                                       Engine::WallClock::TimePoint nextActiveTime);
    void ShowRemaining(Engine::WallClock::TimePoint nextActiveTime);

    Engine::Handle<Engine::GameObject> _contentLocked;
    Engine::Handle<Engine::GameObject> _contentActive;
    Engine::Handle<Engine::GameObject> _contentActiveAvailable;
    Engine::Handle<Engine::GameObject> _contentActiveTimer;
    Engine::Handle<Engine::Text> _textTimer;
    Engine::Handle<UIWidgetAdsAvailability> _widgetAdsAvailabilityActive;
    Engine::Handle<Engine::GameObject> _contentCompleted;
    const char* _localizedLevelNumber = "LEVEL";
    Engine::Handle<Engine::Text> _textLevelNumber;
    std::vector<Engine::Handle<Engine::GameObject>> _completedCatIcons;
    Engine::Handle<Engine::Text> _textSuccess;
    std::vector<Engine::Handle<Engine::Text>> _numberTexts;
    int32_t _cachedIndex = 0;
    NewChallengeLevelState _cachedState = NewChallengeLevelState::Locked;
    Engine::RoutineHandle _countdown;
    int64_t _shownSeconds = -1;
};

}  // namespace Woolvane
