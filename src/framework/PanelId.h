/*
 * Ties each panel number to its enumerator and its name, so code can hold a PanelId, hand on the
 * bare number through ToNumber, and turn it to or from text through the table at the end.
 */
#pragma once
// The numbers of the game's panels and their names. The panel manager's operations take the number itself.
#include <cstdint>
#include <utility>

#include "engine/EnumNames.h"

namespace Woolvane {

// The numbers run from 1 to 19 without a gap, so a zero-initialised id matches no panel.
enum class PanelId : int32_t {
    EmptyPanel = 1,
    GamePanel = 2,
    LoadingPanel = 3,
    WinPanel = 4,
    LosePanel = 5,
    NoMovesPanel = 6,
    MainPanel = 7,
    MetaKnitPanel = 8,
    ChallengesPanel = 9,
    GameChallengePanel = 10,
    ChallengeWinPanel = 11,
    ChallengeLosePanel = 12,
    DailyBonusesPanel = 13,
    KeyChestPanel = 14,
    LeaderboardPanel = 15,
    WinLeaderboardPanel = 16,
    NewChallengesPanel = 17,
    GameNewChallengePanel = 18,
    NewChallengeWinPanel = 19,
};

constexpr int32_t ToNumber(PanelId id) { return static_cast<int32_t>(id); }

// ToString gives the enumerator's name ("WinPanel"), or null for a number that names no panel.
using Engine::ToString;
using Engine::TryParse;

}  // namespace Woolvane

// Stands outside Woolvane because a specialisation of an Engine template cannot be declared inside
// an unrelated namespace.
template <>
struct Engine::EnumNames<Woolvane::PanelId> {
    using PanelId = Woolvane::PanelId;
    // Null rather than a text, so a caller has to test the result of ToString before building a
    // string from it.
    static constexpr const char* unknown = nullptr;
    // A new enumerator needs its row here too; without one its number has no name to give.
    static constexpr std::pair<PanelId, const char*> rows[] = {
        {PanelId::EmptyPanel, "EmptyPanel"}, {PanelId::GamePanel, "GamePanel"}, {PanelId::LoadingPanel, "LoadingPanel"},
        {PanelId::WinPanel, "WinPanel"}, {PanelId::LosePanel, "LosePanel"}, {PanelId::NoMovesPanel, "NoMovesPanel"},
        {PanelId::MainPanel, "MainPanel"}, {PanelId::MetaKnitPanel, "MetaKnitPanel"},
        {PanelId::ChallengesPanel, "ChallengesPanel"}, {PanelId::GameChallengePanel, "GameChallengePanel"},
        {PanelId::ChallengeWinPanel, "ChallengeWinPanel"}, {PanelId::ChallengeLosePanel, "ChallengeLosePanel"},
        {PanelId::DailyBonusesPanel, "DailyBonusesPanel"}, {PanelId::KeyChestPanel, "KeyChestPanel"},
        {PanelId::LeaderboardPanel, "LeaderboardPanel"}, {PanelId::WinLeaderboardPanel, "WinLeaderboardPanel"},
        {PanelId::NewChallengesPanel, "NewChallengesPanel"}, {PanelId::GameNewChallengePanel, "GameNewChallengePanel"},
        {PanelId::NewChallengeWinPanel, "NewChallengeWinPanel"},
    };
};
