/*
 * Fills one reusable row from a UILeaderboardEntryData record and keeps its translated texts
 * current. SetupView stores the record, picks one of three looks (empty, separator, person) and
 * ends the last two in ShowLocalizedTexts. A language change calls that same method again, which
 * works from the stored record and the cached localization terms, so the service is not asked
 * again.
 */
#include "meta/leaderboard/UIWidgetLeaderboardEntry.h"

#include <nlohmann/json.hpp>

#include "framework/MessageExt.h"
#include "kit/LocalizationUtility.h"

namespace Woolvane::Leaderboard {
namespace {

// Parts are null unless given, so a handle without an object is passed over here and in Write.
void Activate(const Engine::Handle<Engine::GameObject>& object, bool status) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(status);
}

void Write(const Engine::Handle<Engine::Text>& text, std::string value) {
    if (Engine::Text* t = text.Get()) t->SetText(std::move(value));
}

}  // namespace

void UIWidgetLeaderboardEntry::SetParts(const Parts& parts) {
    _contentUser = parts.contentUser;
    _textPlaceNumber = parts.textPlaceNumber;
    _textUserName = parts.textUserName;
    _textPoints = parts.textPoints;
    _iconLeagueCup = parts.iconLeagueCup;
    _iconFlag = parts.iconFlag;
    _textFlag = parts.textFlag;
    _goIconFlagPlayer = parts.goIconFlagPlayer;
    _goUnderlay = parts.goUnderlay;
    _goUnderlayPlayer = parts.goUnderlayPlayer;
    _contentLeague = parts.contentLeague;
    _textLeague = parts.textLeague;
    _iconLeagueMark = parts.iconLeagueMark;
}

void UIWidgetLeaderboardEntry::SetupView(const UILeaderboardEntryData& data, const std::string& userName,
                                         const UILeaderboardConfig& uiConfig, const FlagsConfig& flagsConfig) {
    // Stored before anything else, since ShowLocalizedTexts decides by _data and not by the
    // argument.
    _data = data;
    if (data.IsEmpty) {
        // A row that is used again keeps nothing of what it showed before, its underlay included.
        Activate(_goUnderlay, false);
        Activate(_goUnderlayPlayer, false);
        Activate(_contentUser, false);
        Activate(_contentLeague, false);
        return;
    }
    if (data.IsLeagueMark) {
        const UILeagueConfig& look = uiConfig.GetLeagueConfig(data.LeagueType);
        // The term is kept, not its translation, so that a later language change can look it up
        // again.
        _cachedLocalizedLeagueTitle = look.LocalizedTitle;
        if (Engine::Graphic* cup = _iconLeagueMark.Get()) cup->SetColor(look.ColorCup);
        Activate(_goUnderlay, false);
        Activate(_goUnderlayPlayer, false);
        Activate(_contentUser, false);
        Activate(_contentLeague, true);
        ShowLocalizedTexts();
        return;
    }
    // PlaceIndex counts from 0: index 3 shows as "# 4".
    Write(_textPlaceNumber, "# " + std::to_string(data.PlaceIndex + 1));
    // For the player this is the untranslated term, which ShowLocalizedTexts overwrites at the
    // end.
    Write(_textUserName, userName);
    Write(_textPoints, std::to_string(data.Points));
    if (Engine::Graphic* cup = _iconLeagueCup.Get()) cup->SetColor(uiConfig.GetLeagueConfig(data.LeagueType).ColorCup);
    if (Engine::Graphic* flag = _iconFlag.Get()) flag->SetColor(flagsConfig.GetFlagColor(data.FlagType));
    Write(_textFlag, flagsConfig.GetFlagCode(data.FlagType));
    Activate(_goUnderlay, !data.IsPlayer);
    Activate(_goUnderlayPlayer, data.IsPlayer);
    // Written for rivals as well. A row that showed the player earlier still holds the player's
    // name term, and a stale true would put that name over the rival's.
    _cachedIsPlayer = data.IsPlayer;
    if (data.IsPlayer) _cachedLocalizedPlayerName = userName;
    if (Engine::Graphic* flag = _iconFlag.Get()) flag->GetGameObject()->SetActive(!data.IsPlayer);
    Activate(_goIconFlagPlayer, data.IsPlayer);
    Activate(_contentUser, true);
    Activate(_contentLeague, false);
    ShowLocalizedTexts();
}

void UIWidgetLeaderboardEntry::ShowLocalizedTexts() {
    // The cached title and player flag outlive a change of look, so the record is checked first.
    // An empty row writes nothing, and a separator returns before the player's name is considered.
    if (_data.IsEmpty) return;
    if (_data.IsLeagueMark) {
        if (!_cachedLocalizedLeagueTitle.empty())
            Write(_textLeague, LocalizationUtility::GetLocalizedString(_cachedLocalizedLeagueTitle));
        return;
    }
    if (_cachedIsPlayer && !_cachedLocalizedPlayerName.empty())
        Write(_textUserName, LocalizationUtility::GetLocalizedString(_cachedLocalizedPlayerName));
}

void UIWidgetLeaderboardEntry::Handle(const Localization::MessageLanguageChanged&) { ShowLocalizedTexts(); }

// SetupView already writes in the current language, so the handler is needed only for changes
// while the row is enabled. OnDisable has to undo this, or messages would go on reaching a
// disabled row.
void UIWidgetLeaderboardEntry::OnEnable() { MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this); }

void UIWidgetLeaderboardEntry::OnDisable() {
    MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this);
}

void UIWidgetLeaderboardEntry::DumpFields(nlohmann::json& fields) const {
    fields["isEmpty"] = _data.IsEmpty;
    fields["isLeagueMark"] = _data.IsLeagueMark;
    fields["isPlayer"] = _data.IsPlayer;
    // Counted from 1 as on screen. For a separator it is the list index + 1, and an empty default
    // record gives 1, so isEmpty and isLeagueMark have to be read first.
    fields["place"] = _data.PlaceIndex + 1;
    fields["points"] = _data.Points;
    fields["league"] = static_cast<int>(_data.LeagueType);
}

}  // namespace Woolvane::Leaderboard
