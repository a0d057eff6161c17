/*
 * Drives a badge between a resting and a pulsing look from one flag. SetIsPulsing repaints on
 * every call but starts the endless scale tween and switches the sound loop only when the flag
 * flips, so callers may report the same state repeatedly. Both ways out of the pulse, a false
 * report and OnDisable, end in ResetScale.
 */
#include "meta/challenges/UIWidgetChallengeBadgePulse.h"

#include <nlohmann/json.hpp>

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "framework/ServiceLocator.h"
#include "framework/services/ISoundService.h"
#include "kit/KnitPatchGraphic.h"

namespace Woolvane {

void UIWidgetChallengeBadgePulse::SetParts(const Parts& parts) {
    _underlay = parts.underlay;
    _underlayDefault = parts.underlayDefault;
    _underlayPulse = parts.underlayPulse;
    _texts.clear();
    for (Engine::Text* text : parts.texts) _texts.emplace_back(text);
    _colorTextDefault = parts.colorTextDefault;
    _colorTextPulse = parts.colorTextPulse;
    _trContent = parts.trContent;
}

void UIWidgetChallengeBadgePulse::ResetScale() {
    if (Engine::GameObject* content = _trContent.Get()) {
        // The tween loops without end, so it is killed first; left running, it would write its own
        // scale over the 1 set here.
        Engine::Tweens::Kill(&content->GetTransform());
        content->GetTransform().SetLocalScale({1, 1, 1});
    }
}

void UIWidgetChallengeBadgePulse::SetIsPulsing(bool value) {
    if (KnitPatchGraphic* underlay = _underlay.Get()) underlay->SetColor(value ? _underlayPulse : _underlayDefault);
    for (const auto& handle : _texts)
        if (Engine::Text* text = handle.Get()) text->SetColor(value ? _colorTextPulse : _colorTextDefault);
    if (!value) {
        ResetScale();
    } else if (!_isPulsing) {
        if (Engine::GameObject* content = _trContent.Get())
            Engine::Tweens::LocalScale(content->GetTransform(), PulseScale, PulseDuration)
                .SetEase(Engine::Ease::InOutSine)
                .SetLoops(-1, Engine::LoopType::Yoyo)
                .SetLink(content);
    }
    // Both this test and the tween's start above compare with the old flag, so the flag is stored
    // after them; stored earlier, neither the tween nor the loop would ever start.
    const bool changed = _isPulsing != value;
    _isPulsing = value;
    if (changed && ServiceLocator::IsRegistered<ISoundService>()) {
        ISoundService* sound = ServiceLocator::Resolve<ISoundService>();
        if (value) sound->PlayLoop(SoundTimer);
        else sound->StopLoop(SoundTimer);
    }
}

void UIWidgetChallengeBadgePulse::OnDisable() {
    if (_isPulsing && ServiceLocator::IsRegistered<ISoundService>())
        ServiceLocator::Resolve<ISoundService>()->StopLoop(SoundTimer);
    // The yarn and text colours stay as they were; the next SetIsPulsing repaints them.
    _isPulsing = false;
    ResetScale();
}

void UIWidgetChallengeBadgePulse::DumpFields(nlohmann::json& fields) const {
    fields["IsPulsing"] = _isPulsing;
    if (const Engine::GameObject* content = _trContent.Get()) fields["Scale"] = content->GetTransform().LocalScale().x;
}

}  // namespace Woolvane
