#pragma once
// The claim effect of the daily-bonus panel: the claimed bonus (one picture, or the last day's
// three) pops up over a dimmed panel, with the unlock sound once per bonus, 0.5 s apart. While it
// plays the background takes every touch; at the animation's end event it lets them through
// again and raises OnClaimEffectCompleted.
//
// The animator has the states "Idle", "Play_1" and "Play_3", the trigger "Stop" back to Idle
// and the triggers "Play_1" and "Play_3"; the play states end with the event "EffectEnded".
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/UIImage.h"
#include "framework/SnapshotEvent.h"
#include "framework/services/IDailyBonusesService.h"
#include "kit/KnitGlyphGraphic.h"
#include "meta/dailybonus/DailyBonusSpritesConfig.h"

namespace Woolvane {

// One set of the effect's pictures: one picture, or three.
class UIWidgetDailyBonusesFXAnimationElement : public Engine::Component {
public:
    void Setup(int32_t bonusesCount, std::vector<KnitGlyphGraphic*> icons);
    int32_t BonusesCount() const { return _bonusesCount; }
    // The pictures of these bonus types, in order; no more than the element has.
    void SetIcons(const std::vector<DailyBonusesType>& types, const DailyBonusSpritesConfig& sprites);
    // Pops the pictures in (t from 0 to 1 over the play state).
    void Sample(float t);

private:
    int32_t _bonusesCount = 1;
    std::vector<Engine::Handle<KnitGlyphGraphic>> _icons;
};

class UIWidgetDailyBonusesFX : public Engine::Component {
public:
    static constexpr const char* EndEvent = "EffectEnded";
    static constexpr const char* UnlockSound = "UNLOCKED_THE_ITEM";
    static constexpr float SoundInterval = 0.5f;
    static constexpr float PlayOneSeconds = 1.6f;
    static constexpr float PlayThreeSeconds = 2.4f;

    // Scene values; builds the animator's states on it.
    void Setup(Engine::Animator* animator, std::vector<UIWidgetDailyBonusesFXAnimationElement*> elements,
               Engine::UIImage* background);

    // When the panel shows: back to Idle; unless today is claimed, the elements get the pictures
    // of the day to claim (the usual day's bonus, or the last day's three).
    void Prepare(const IDailyBonusesService& service, const DailyBonusSpritesConfig& sprites);
    void Play(int32_t count);

    SnapshotEvent<>& OnClaimEffectCompleted() { return _onClaimEffectCompleted; }
    bool IsPlaying() const { return _isPlaying; }

    void OnDestroy() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void OnEffectEnded();
    void SampleElements(int32_t count, float t);
    Engine::Routine CoPlaySounds(int32_t count);

    Engine::Handle<Engine::Animator> _animator;
    std::vector<Engine::Handle<UIWidgetDailyBonusesFXAnimationElement>> _animationElements;
    Engine::Handle<Engine::UIImage> _background;
    SnapshotEvent<> _onClaimEffectCompleted;
    Engine::Subscription _endListener;
    bool _isPlaying = false;
};

}  // namespace Woolvane
