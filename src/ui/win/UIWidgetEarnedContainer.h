#pragma once
// The you-earned block of the win screens: three counters (coins, ropes, leader points) under a
// title. SetupEarnedContainer shows the block with the amounts at once and pops in, after a
// short delay, every counter that has something to show (a counter of 0 stays invisible);
// SetEarnedText sets a counter or counts it up; HideEarnedContainer fades the whole block out
// and then switches it off. The tip underlay replaces the plain one while the multiplier is on
// offer.
#include <nlohmann/json_fwd.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/win/UIWidgetGiftEarnedContainerEntry.h"

namespace Woolvane {

class UIWidgetEarnedContainer : public Engine::Component {
public:
    static constexpr float EntryScaleDuration = 0.3f;
    static constexpr float EntryScaleDelay = 0.125f;
    static constexpr float CounterDuration = 1.f;

    struct Parts {
        Engine::Graphic* earnedContainersBackground = nullptr;
        Engine::Text* youEarnedText = nullptr;
        Engine::GameObject* earnedMessageObj = nullptr;
        Engine::AnimationCurve earnedPanelCurve;
        bool isUsePlusSignInEarnText = false;
        UIWidgetGiftEarnedContainerEntry* earnedContainerGold = nullptr;
        Engine::Text* earnedTextGold = nullptr;
        Engine::GameObject* fxGold = nullptr;
        UIWidgetGiftEarnedContainerEntry* earnedContainerRopes = nullptr;
        Engine::Text* earnedTextRopes = nullptr;
        UIWidgetGiftEarnedContainerEntry* earnedContainerLeaderPoints = nullptr;
        Engine::Text* earnedTextLeaderPoints = nullptr;
        Engine::GameObject* underlayDefault = nullptr;
        Engine::GameObject* underlayTip = nullptr;
    };
    void SetParts(const Parts& parts);

    void SetupEarnedContainer(int gold, int ropes, int leaderPoints);
    void SetEarnedText(Engine::Text* text, int toValue, int fromValue, bool isInstant, float duration);
    void SetEarnedTextGold(int toValue, int fromValue, bool isInstant);
    void SetEarnedTextRopes(int toValue, int fromValue, bool isInstant);
    void SetEarnedTextLeaderPoints(int toValue, int fromValue, bool isInstant, float duration);
    void PlayCoinsFx();
    void HideEarnedContainer(float fadeTime);
    void ShowUnderlayTip(bool status);

    // Where flying coins land.
    Engine::Transform& TrGoldIcon() const;
    // The text a counter shows for a value.
    std::string EarnedText(int value) const;

    void DumpFields(nlohmann::json& fields) const override;

private:
    void ScaleInEntry(UIWidgetGiftEarnedContainerEntry* entry, int value);

    Engine::Handle<Engine::Graphic> _earnedContainersBackground;
    Engine::Handle<Engine::Text> _youEarnedText;
    Engine::Handle<Engine::GameObject> _earnedMessageObj;
    Engine::AnimationCurve _earnedPanelCurve;
    bool _isUsePlusSignInEarnText = false;
    Engine::Handle<UIWidgetGiftEarnedContainerEntry> _earnedContainerGold;
    Engine::Handle<Engine::Text> _earnedTextGold;
    Engine::Handle<Engine::GameObject> _fxGold;
    Engine::Handle<UIWidgetGiftEarnedContainerEntry> _earnedContainerRopes;
    Engine::Handle<Engine::Text> _earnedTextRopes;
    Engine::Handle<UIWidgetGiftEarnedContainerEntry> _earnedContainerLeaderPoints;
    Engine::Handle<Engine::Text> _earnedTextLeaderPoints;
    Engine::Handle<Engine::GameObject> _underlayDefault;
    Engine::Handle<Engine::GameObject> _underlayTip;
};

}  // namespace Woolvane
