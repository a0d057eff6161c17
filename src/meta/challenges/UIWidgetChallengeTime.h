#pragma once
// The timer of the challenge game panel: shown, it reads the running challenge; in a time
// challenge its content shows the time left and pulses near the end (the kind's verdict), and it
// follows every GpMessageChallengeTimeUpdated while shown; in any other level its content hides.
// The text shows whole seconds, "mm:ss", and "h:mm:ss" from an hour on (a continue can take a
// limit past the hour); an update within the second already shown changes neither the text nor
// the pulse. A remainder at or below zero reads 00:00.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/GameplayMessages.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class UIWidgetChallengeBadgePulse;

class UIWidgetChallengeTime : public Engine::Component, public IMessageHandler<Gameplay::GpMessageChallengeTimeUpdated> {
public:
    struct Parts {
        Engine::GameObject* content = nullptr;
        Engine::Text* textTimer = nullptr;
        UIWidgetChallengeBadgePulse* badgePulse = nullptr;
    };
    void SetParts(const Parts& parts);

    // The whole seconds shown for that many seconds left, and their text.
    static int64_t ShownSeconds(float secondsLeft);
    static std::string FormatTime(int64_t shownSeconds);

    void Handle(const Gameplay::GpMessageChallengeTimeUpdated& message) override;
    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void Show(int64_t shownSeconds, bool isCloseToEnd);

    Engine::Handle<Engine::GameObject> _content;
    Engine::Handle<Engine::Text> _textTimer;
    Engine::Handle<UIWidgetChallengeBadgePulse> _badgePulse;
    int64_t _cachedTimeSpan = 0;
};

}  // namespace Woolvane
