/*
 * Recolours and retitles the league header from one cached config, either immediately or halfway
 * through a shrink-and-grow sequence. SetupView stores the config first and Change reads it back,
 * so the tween callback needs no copy of its own. The title's localization key is cached
 * separately when Change runs, and the language handler, registered between OnEnable and
 * OnDisable, uses that key to translate the title again.
 */
#include "meta/leaderboard/UIWidgetLeaderboardLeague.h"

#include <nlohmann/json.hpp>

#include "engine/Tween.h"
#include "framework/MessageExt.h"
#include "kit/LocalizationUtility.h"

namespace Woolvane::Leaderboard {

void UIWidgetLeaderboardLeague::SetupView(const UILeagueConfig& look, bool isInstant) {
    _cachedLeagueConfig = look;
    if (isInstant) {
        Change();
        return;
    }
    // Counts animated changes; the instant path returns before this.
    ++_playCount;
    Engine::Transform& t = GetTransform();
    // A sequence still running on this transform is dropped first, so two of them never drive the
    // scale together.
    Engine::Tweens::Kill(&t);
    Engine::Handle<UIWidgetLeaderboardLeague> self(this);
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::LocalScale(t, 0.75f, PlayHalfDuration).SetEase(Engine::Ease::InBack))
        .AppendCallback([self] {
            // Runs after 0.18 s, when the header is at its smallest (0.75), so the swap falls
            // between shrinking and growing.
            if (UIWidgetLeaderboardLeague* league = self.Get()) league->Change();
        })
        .Append(Engine::Tweens::LocalScale(t, 1.f, PlayHalfDuration).SetEase(Engine::Ease::OutBack))
        .SetTarget(&t)
        .SetLink(GetGameObject());
}

void UIWidgetLeaderboardLeague::Change() {
    const UILeagueConfig& look = _cachedLeagueConfig;
    if (Engine::Graphic* g = _underlay.Get()) g->SetColor(look.ColorHeaderUnderlay);
    if (Engine::Graphic* g = _cupIconBig.Get()) g->SetColor(look.ColorCup);
    if (Engine::Graphic* g = _sun.Get()) g->SetColor(look.ColorCupGlow);
    // Updated here and not in SetupView: a language change during the shrink still translates the
    // title on screen, not the coming one.
    _cachedLocalizedTitle = look.LocalizedTitle;
    if (Engine::Text* title = _textTitle.Get()) {
        title->SetText(LocalizationUtility::GetLocalizedString(_cachedLocalizedTitle));
        title->SetColor(look.ColorTitle);
    }
}

void UIWidgetLeaderboardLeague::Handle(const Localization::MessageLanguageChanged&) {
    // The key is empty until Change has applied a look with a title, and then there is nothing to
    // translate.
    if (Engine::Text* title = _textTitle.Get(); title && !_cachedLocalizedTitle.empty())
        title->SetText(LocalizationUtility::GetLocalizedString(_cachedLocalizedTitle));
}

void UIWidgetLeaderboardLeague::OnEnable() { MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this); }

void UIWidgetLeaderboardLeague::OnDisable() {
    MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this);
}

void UIWidgetLeaderboardLeague::DumpFields(nlohmann::json& fields) const {
    fields["league"] = static_cast<int>(_cachedLeagueConfig.LeagueType);
    fields["title"] = _textTitle.Get() ? _textTitle.Get()->GetText() : "";
}

}  // namespace Woolvane::Leaderboard
