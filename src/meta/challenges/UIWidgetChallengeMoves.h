#pragma once
// The moves counter of the challenge game panel: shown, it reads the running challenge; in a
// moves challenge its content shows the moves left and pulses near the end (the kind's verdict),
// and it follows every GpMessageChallengeMovesUpdated while shown; in any other level its
// content hides.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/GameplayMessages.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class UIWidgetChallengeBadgePulse;

class UIWidgetChallengeMoves : public Engine::Component,
                               public IMessageHandler<Gameplay::GpMessageChallengeMovesUpdated> {
public:
    struct Parts {
        Engine::GameObject* content = nullptr;
        Engine::Text* textCounter = nullptr;
        UIWidgetChallengeBadgePulse* badgePulse = nullptr;
    };
    void SetParts(const Parts& parts);

    void Handle(const Gameplay::GpMessageChallengeMovesUpdated& message) override;
    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void Show(int32_t count, bool isCloseToEnd);

    Engine::Handle<Engine::GameObject> _content;
    Engine::Handle<Engine::Text> _textCounter;
    Engine::Handle<UIWidgetChallengeBadgePulse> _badgePulse;
};

}  // namespace Woolvane
