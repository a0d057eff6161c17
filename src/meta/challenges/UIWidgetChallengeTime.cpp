/*
 * Shows the time left in a time challenge as a clock text and passes the near-end verdict to the
 * pulse. OnEnable reads the first value from the session and later ones arrive by message; both
 * are cut to whole seconds by ShownSeconds before Show formats them. _cachedTimeSpan holds the
 * second last shown, which lets Handle skip updates that would not change the text.
 */
#include "meta/challenges/UIWidgetChallengeTime.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "meta/challenges/UIWidgetChallengeBadgePulse.h"

namespace Woolvane {

void UIWidgetChallengeTime::SetParts(const Parts& parts) {
    _content = parts.content;
    _textTimer = parts.textTimer;
    _badgePulse = parts.badgePulse;
}

int64_t UIWidgetChallengeTime::ShownSeconds(float secondsLeft) {
    // Rounds down, so 59.9 shows 59 and 0.4 already shows 0. Negative values and NaN fail the test
    // and give 0, so FormatTime gets no negative count from here.
    return secondsLeft > 0.f ? static_cast<int64_t>(std::floor(secondsLeft)) : 0;
}

std::string UIWidgetChallengeTime::FormatTime(int64_t shownSeconds) {
    const int64_t hours = shownSeconds / 3600;
    // The total minutes are cut to those within the hour: 3725 / 60 = 62 and 62 % 60 = 2, which
    // with 1 hour and 5 seconds reads "1:02:05".
    const int64_t minutes = shownSeconds / 60 % 60;
    const int64_t seconds = shownSeconds % 60;
    // The largest int64_t has 16 digits of hours, 23 characters with the rest and the terminator,
    // so the buffer holds any count.
    char text[32];
    if (hours > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(hours),
                      static_cast<long long>(minutes), static_cast<long long>(seconds));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(minutes),
                      static_cast<long long>(seconds));
    return text;
}

void UIWidgetChallengeTime::OnEnable() {
    const SessionContext* context = ServiceLocator::IsRegistered<GameplaySession>()
                                        ? ServiceLocator::Resolve<GameplaySession>()->GetSessionContext()
                                        : nullptr;
    const GameplayChallengeContext* challenge = context ? context->ChallengeContext.get() : nullptr;
    const bool isTime = challenge && challenge->ChallengeType == ChallengeType::Time;
    if (Engine::GameObject* content = _content.Get()) content->SetActive(isTime);
    // Calls Show directly, because Handle skips a second equal to the cached one: a first value of
    // 0 would match the initial cache and leave the text unwritten.
    if (isTime)
        Show(ShownSeconds(challenge->TimeInSeconds),
             challenge->ChallengeTypeHelper && challenge->ChallengeTypeHelper->IsCloseToEnd(*challenge));
    MessageExt::RegisterHandler<Gameplay::GpMessageChallengeTimeUpdated>(this);
}

void UIWidgetChallengeTime::OnDisable() { MessageExt::UnRegisterHandler<Gameplay::GpMessageChallengeTimeUpdated>(this); }

void UIWidgetChallengeTime::Handle(const Gameplay::GpMessageChallengeTimeUpdated& message) {
    const int64_t shown = ShownSeconds(message.CurrentTimeInSec);
    // The verdict travels with the second: after 10.7, an update of 10.2 also shows 10 and is
    // dropped with its flag, and 9.9 brings the next Show.
    if (shown == _cachedTimeSpan) return;
    Show(shown, message.IsCloseEnd);
}

void UIWidgetChallengeTime::Show(int64_t shownSeconds, bool isCloseToEnd) {
    // Stored here rather than in Handle, so the value read in OnEnable counts as shown too.
    _cachedTimeSpan = shownSeconds;
    if (Engine::Text* text = _textTimer.Get()) text->SetText(FormatTime(shownSeconds));
    if (UIWidgetChallengeBadgePulse* pulse = _badgePulse.Get()) pulse->SetIsPulsing(isCloseToEnd);
}

void UIWidgetChallengeTime::DumpFields(nlohmann::json& fields) const {
    fields["Shown"] = _content && _content->ActiveSelf();
    if (const Engine::Text* text = _textTimer.Get()) fields["Text"] = text->GetText();
}

}  // namespace Woolvane
