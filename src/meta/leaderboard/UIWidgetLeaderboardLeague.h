#pragma once
// The league header of the leaderboard screens: the knitted underlay, the big cup with its glow
// and the league's title in its colour. SetupView keeps the league's look and applies it at once
// (instant) or plays the header's change animation ("Play": it shrinks, takes the new look and
// pops back). While enabled it follows language changes.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/FeatureMessages.h"
#include "framework/IMessageHandler.h"
#include "meta/leaderboard/LeaderboardConfig.h"

namespace Woolvane::Leaderboard {

class UIWidgetLeaderboardLeague : public Engine::Component,
                                  public IMessageHandler<Localization::MessageLanguageChanged> {
public:
    static constexpr const char* AnimatorTriggerPlay = "Play";
    static constexpr float PlayHalfDuration = 0.18f;

    void SetParts(Engine::Graphic* underlay, Engine::Graphic* cupIconBig, Engine::Text* textTitle, Engine::Graphic* sun) {
        _underlay = underlay;
        _cupIconBig = cupIconBig;
        _textTitle = textTitle;
        _sun = sun;
    }

    void SetupView(const UILeagueConfig& look, bool isInstant);
    // Applies the kept look (the middle of the change animation).
    void Change();
    Leaderboard::LeagueType ShownLeague() const { return _cachedLeagueConfig.LeagueType; }
    int PlayCount() const { return _playCount; }

    void Handle(const Localization::MessageLanguageChanged& message) override;
    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<Engine::Graphic> _underlay;
    Engine::Handle<Engine::Graphic> _cupIconBig;
    Engine::Handle<Engine::Text> _textTitle;
    Engine::Handle<Engine::Graphic> _sun;
    UILeagueConfig _cachedLeagueConfig;
    std::string _cachedLocalizedTitle;
    int _playCount = 0;
};

}  // namespace Woolvane::Leaderboard
