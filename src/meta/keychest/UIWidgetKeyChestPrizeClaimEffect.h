#pragma once
// The moment a won undo stock or rope skin is shown big over the panel. Coins have no effect:
// the completion is called at once. For a rope the effect shows the rope's yarn ball, for undo
// steps its step-back icon; it then waits 1 s (EffectDelayInSec), makes its background catch
// every press, plays "Play_1" on its animator and the sound "UNLOCKED_THE_ITEM"; the
// animation's end event (AnimationOnEffectComplete) releases the background and calls the
// completion, once. Switched off, a running effect is dropped without its completion.
#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "engine/Animator.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "meta/keychest/KeyChestGraphic.h"
#include "meta/keychest/PrizeDescription.h"

namespace Woolvane {

class UIWidgetKeyChestPrizeClaimEffect : public Engine::Component {
public:
    static constexpr float EffectDelayInSec = 1.f;
    static constexpr const char* TriggerPlay = "Play_1";
    static constexpr const char* EventComplete = "AnimationOnEffectComplete";

    struct Parts {
        Engine::Animator* animator = nullptr;
        Engine::Graphic* background = nullptr;
        Engine::GameObject* goContent = nullptr;
        KeyChestGraphic* iconRope = nullptr;
        Engine::GameObject* stepBackIcon = nullptr;
    };
    void SetParts(const Parts& parts);

    void Play(const PrizeDescription& prize, std::function<void()> onComplete);
    void AnimationOnEffectComplete();
    bool IsPlaying() const { return static_cast<bool>(_onComplete); }

    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Routine CoPlay();

    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<Engine::Graphic> _background;
    Engine::Handle<Engine::GameObject> _goContent;
    Engine::Handle<KeyChestGraphic> _iconRope;
    Engine::Handle<Engine::GameObject> _stepBackIcon;
    std::function<void()> _onComplete;
    Engine::RoutineHandle _routine;
    Engine::Subscription _listener;
};

}  // namespace Woolvane
