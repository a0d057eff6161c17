/*
 * Keeps a moves counter in step with the running challenge. OnEnable takes the first count from
 * the session's challenge context and later counts arrive as messages; both go through Show, which
 * writes the text and passes the near-end verdict to the pulse.
 */
#include "meta/challenges/UIWidgetChallengeMoves.h"

#include <string>

#include <nlohmann/json.hpp>

#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "meta/challenges/UIWidgetChallengeBadgePulse.h"

namespace Woolvane {

void UIWidgetChallengeMoves::SetParts(const Parts& parts) {
    _content = parts.content;
    _textCounter = parts.textCounter;
    _badgePulse = parts.badgePulse;
}

void UIWidgetChallengeMoves::OnEnable() {
    const SessionContext* context = ServiceLocator::IsRegistered<GameplaySession>()
                                        ? ServiceLocator::Resolve<GameplaySession>()->GetSessionContext()
                                        : nullptr;
    // A missing session, context or challenge ends as null here, and null ends as hidden content.
    const GameplayChallengeContext* challenge = context ? context->ChallengeContext.get() : nullptr;
    const bool isMoves = challenge && challenge->ChallengeType == ChallengeType::Moves;
    if (Engine::GameObject* content = _content.Get()) content->SetActive(isMoves);
    // No message has come yet, so the verdict is asked of the helper directly; without a helper
    // the badge rests.
    if (isMoves)
        Show(challenge->MovesCount, challenge->ChallengeTypeHelper && challenge->ChallengeTypeHelper->IsCloseToEnd(*challenge));
    // Registered in every kind of level, which matches the unconditional unregistering in
    // OnDisable.
    MessageExt::RegisterHandler<Gameplay::GpMessageChallengeMovesUpdated>(this);
}

void UIWidgetChallengeMoves::OnDisable() { MessageExt::UnRegisterHandler<Gameplay::GpMessageChallengeMovesUpdated>(this); }

void UIWidgetChallengeMoves::Handle(const Gameplay::GpMessageChallengeMovesUpdated& message) {
    Show(message.CurrentCount, message.IsCloseToEnd);
}

void UIWidgetChallengeMoves::Show(int32_t count, bool isCloseToEnd) {
    if (Engine::Text* text = _textCounter.Get()) text->SetText(std::to_string(count));
    // Sent with every count; the pulse itself starts its tween and loop only on a change.
    if (UIWidgetChallengeBadgePulse* pulse = _badgePulse.Get()) pulse->SetIsPulsing(isCloseToEnd);
}

void UIWidgetChallengeMoves::DumpFields(nlohmann::json& fields) const {
    fields["Shown"] = _content && _content->ActiveSelf();
    if (const Engine::Text* text = _textCounter.Get()) fields["Text"] = text->GetText();
}

}  // namespace Woolvane
