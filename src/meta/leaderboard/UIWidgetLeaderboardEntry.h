#pragma once
// One row of the leaderboard on screen. A person's row shows the place ("# 4"), the name, the
// points, the small cup of the row's league and the flag badge; the player's row has its own
// underlay and badge and shows the player's name term in the current language. A separator row
// shows the league's title instead; an empty record (a row beyond the board) shows nothing.
// While enabled the row follows language changes.
//
// UIWidgetLeaderboardEntryWrapperCell is the cell of the leaderboard's scrolling list: the row
// it holds.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/FeatureMessages.h"
#include "framework/IMessageHandler.h"
#include "meta/leaderboard/LeaderboardConfig.h"
#include "meta/leaderboard/LeaderboardService.h"

namespace Woolvane::Leaderboard {

class UIWidgetLeaderboardEntry : public Engine::Component,
                                 public IMessageHandler<Localization::MessageLanguageChanged> {
public:
    struct Parts {
        Engine::GameObject* contentUser = nullptr;
        Engine::Text* textPlaceNumber = nullptr;
        Engine::Text* textUserName = nullptr;
        Engine::Text* textPoints = nullptr;
        Engine::Graphic* iconLeagueCup = nullptr;
        Engine::Graphic* iconFlag = nullptr;
        Engine::Text* textFlag = nullptr;  // the country code on the flag badge
        Engine::GameObject* goIconFlagPlayer = nullptr;
        Engine::GameObject* goUnderlay = nullptr;
        Engine::GameObject* goUnderlayPlayer = nullptr;
        Engine::GameObject* contentLeague = nullptr;
        Engine::Text* textLeague = nullptr;
        Engine::Graphic* iconLeagueMark = nullptr;  // the cup beside a separator's title
    };
    void SetParts(const Parts& parts);

    void SetupView(const UILeaderboardEntryData& data, const std::string& userName,
                   const UILeaderboardConfig& uiConfig, const FlagsConfig& flagsConfig);
    // The row as last set up.
    const UILeaderboardEntryData& Data() const { return _data; }

    void Handle(const Localization::MessageLanguageChanged& message) override;
    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void ShowLocalizedTexts();

    Engine::Handle<Engine::GameObject> _contentUser;
    Engine::Handle<Engine::Text> _textPlaceNumber;
    Engine::Handle<Engine::Text> _textUserName;
    Engine::Handle<Engine::Text> _textPoints;
    Engine::Handle<Engine::Graphic> _iconLeagueCup;
    Engine::Handle<Engine::Graphic> _iconFlag;
    Engine::Handle<Engine::Text> _textFlag;
    Engine::Handle<Engine::GameObject> _goIconFlagPlayer;
    Engine::Handle<Engine::GameObject> _goUnderlay;
    Engine::Handle<Engine::GameObject> _goUnderlayPlayer;
    Engine::Handle<Engine::GameObject> _contentLeague;
    Engine::Handle<Engine::Text> _textLeague;
    Engine::Handle<Engine::Graphic> _iconLeagueMark;
    std::string _cachedLocalizedLeagueTitle;
    bool _cachedIsPlayer = false;
    std::string _cachedLocalizedPlayerName;
    UILeaderboardEntryData _data{.IsEmpty = true};
};

class UIWidgetLeaderboardEntryWrapperCell : public Engine::Component {
public:
    void SetLeaderboardEntry(UIWidgetLeaderboardEntry* entry) { _leaderboardEntry = entry; }
    UIWidgetLeaderboardEntry* LeaderboardEntry() const { return _leaderboardEntry.Get(); }

private:
    Engine::Handle<UIWidgetLeaderboardEntry> _leaderboardEntry;
};

}  // namespace Woolvane::Leaderboard
