#pragma once
// The reward multiplier under the you-earned block: a roulette of multipliers with a swinging
// pointer and a multiply button (for a rewarded video "get_x_coins", or free), with a skip link
// that appears after the skip delay. Resolve puts the offer up for amounts the caller has already
// granted; a multiply stops the pointer, and once the video rewards (or at once when free) grants
// only the difference to the multiplied amounts, all three in one preference transaction, and
// then counts the three counters up. A video that
// does not reward grants nothing and swings the pointer again; skipping grants nothing.
// ResolveResult stays None until the player has multiplied or skipped. From a multiply's press to
// the end of its grant a second press does nothing and a skip waits: a video that rewards is
// granted all the same (the result is Multiplied), one that does not then ends the offer as Skip.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "ui/win/UIWidgetEarnedContainer.h"
#include "ui/win/UIWidgetRoulette.h"

namespace Woolvane {

class UIWidgetEarnedMultiplier : public Engine::Component {
public:
    static constexpr const char* TagMultiplierSkip = "tag_multiplier_skip";
    static constexpr const char* RewardedPlacement = "get_x_coins";
    static constexpr float ButtonShowDuration = 0.4f;
    static constexpr float StepDelay = 0.3f;
    static constexpr float CounterDuration = 1.f;

    struct ResolveContext {
        int InitialMoney = 0;
        int InitialRopes = 0;
        int InitialLeaderPoints = 0;
    };
    enum class ResolveResultType { None = 0, Multiplied = 1, Skip = 2 };

    class WidgetMultiplier {
    public:
        WidgetMultiplier() = default;
        WidgetMultiplier(float value, std::vector<int> sectorIndexes, Engine::SpritePtr effect = nullptr)
            : _multiplierValue(value), SpriteEffect(std::move(effect)), RouletteSectorIndexes(std::move(sectorIndexes)) {}
        float MultiplierValue() const { return _multiplierValue; }
        // The multiplied value rounded to the nearest multiple of 5, but never below the value
        // itself for a multiplier of 1 or more (there the product rounded to a whole number).
        int GetMultipliedValue(int value) const;

    private:
        float _multiplierValue = 1.f;

    public:
        Engine::SpritePtr SpriteEffect;
        std::vector<int> RouletteSectorIndexes;
    };

    struct Parts {
        Engine::GameObject* contentButtons = nullptr;
        Engine::Button* buttonMultiply = nullptr;
        Engine::Button* buttonMultiplyFree = nullptr;
        Engine::AnimationCurve buttonCurve;
        Engine::GameObject* goButtonSkip = nullptr;
        Engine::Graphic* imageMultiplierEffectGold = nullptr;
        Engine::Graphic* imageMultiplierEffectRopes = nullptr;
        Engine::Graphic* imageMultiplierEffectLeaderPoints = nullptr;
        Engine::Graphic* imageMultiplierCommon = nullptr;
        std::vector<WidgetMultiplier> widgetMultipliers;
        UIWidgetRoulette* widgetRoulette = nullptr;
    };
    // Scene values; binds the presses of the multiply buttons and gives the rewarded button's
    // availability widget its placement.
    void SetParts(Parts parts);
    // The game's delay before the skip link shows beside the rewarded button (0 s unless set).
    void SetSkipAdDelay(std::function<float()> delay) { _skipAdDelay = std::move(delay); }

    void Resolve(ResolveContext context, bool isFreeMultiply, UIWidgetEarnedContainer* container,
                 std::function<void()> leaderboardPreHandle);
    ResolveResultType ResolveResult() const { return _resolveResult; }
    int SelectedMultiplierIndex() const { return _selectedMultiplierIndex; }
    bool IsMultiplyRunning() const { return _isMultiplyRunning; }
    const std::vector<WidgetMultiplier>& WidgetMultipliers() const { return _widgetMultipliers; }

    void OnPointerDownMultiply();
    void OnPointerDownMultiplyFree();
    void OnClickedSkip();

    // Shows the effect image with the sprite, popping from a large scale down to endScale.
    static void PlayMultiplierEffect(Engine::Graphic* image, const Engine::SpritePtr& sprite, float endScale);
    // "X2", "X1.5": the multiplier in its short form.
    static std::string MultiplierText(float value);

    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void ShowButtons(bool status, bool isFree);
    void Multiply(bool isPerAds);
    Engine::Task<void> AsyncApplyMultiplier(bool isPerAds);
    static Engine::Routine CoShowSkip(Engine::Handle<Engine::GameObject> skip, float delay);

    Engine::Handle<Engine::GameObject> _contentButtons;
    Engine::Handle<Engine::Button> _buttonMultiply;
    Engine::Handle<Engine::Button> _buttonMultiplyFree;
    Engine::AnimationCurve _buttonCurve;
    Engine::Handle<Engine::GameObject> _goButtonSkip;
    Engine::Handle<Engine::Graphic> _imageMultiplierEffectGold;
    Engine::Handle<Engine::Graphic> _imageMultiplierEffectRopes;
    Engine::Handle<Engine::Graphic> _imageMultiplierEffectLeaderPoints;
    Engine::Handle<Engine::Graphic> _imageMultiplierCommon;
    std::vector<WidgetMultiplier> _widgetMultipliers;
    Engine::Handle<UIWidgetRoulette> _widgetRoulette;
    Engine::Handle<UIWidgetEarnedContainer> _cachedWidgetEarnedContainer;
    ResolveContext _cachedResolveContext;
    std::function<void()> _cachedActionLeaderboardPreHandle;
    ResolveResultType _resolveResult = ResolveResultType::None;
    int _selectedMultiplierIndex = 0;
    std::function<float()> _skipAdDelay;
    bool _isMultiplyRunning = false;
    bool _isSkipRequested = false;  // a skip pressed while a multiply ran
    Engine::Subscription _multiplyDown;
    Engine::Subscription _multiplyFreeDown;
};

}  // namespace Woolvane
