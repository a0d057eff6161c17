#pragma once
// The numbers of the game's panels and their names. The panel manager's operations take the number itself.
#include <cstdint>
#include <utility>

#include "engine/EnumNames.h"

namespace Woolvane {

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

template <>
struct Engine::EnumNames<Woolvane::PanelId> {
    static constexpr const char* unknown = nullptr;
    static constexpr std::pair<Woolvane::PanelId, const char*> rows[] = {
        {Woolvane::PanelId::EmptyPanel, "EmptyPanel"},
        {Woolvane::PanelId::GamePanel, "GamePanel"},
        {Woolvane::PanelId::LoadingPanel, "LoadingPanel"},
        {Woolvane::PanelId::WinPanel, "WinPanel"},
        {Woolvane::PanelId::LosePanel, "LosePanel"},
        {Woolvane::PanelId::NoMovesPanel, "NoMovesPanel"},
        {Woolvane::PanelId::MainPanel, "MainPanel"},
        {Woolvane::PanelId::MetaKnitPanel, "MetaKnitPanel"},
        {Woolvane::PanelId::ChallengesPanel, "ChallengesPanel"},
        {Woolvane::PanelId::GameChallengePanel, "GameChallengePanel"},
        {Woolvane::PanelId::ChallengeWinPanel, "ChallengeWinPanel"},
        {Woolvane::PanelId::ChallengeLosePanel, "ChallengeLosePanel"},
        {Woolvane::PanelId::DailyBonusesPanel, "DailyBonusesPanel"},
        {Woolvane::PanelId::KeyChestPanel, "KeyChestPanel"},
        {Woolvane::PanelId::LeaderboardPanel, "LeaderboardPanel"},
        {Woolvane::PanelId::WinLeaderboardPanel, "WinLeaderboardPanel"},
        {Woolvane::PanelId::NewChallengesPanel, "NewChallengesPanel"},
        {Woolvane::PanelId::GameNewChallengePanel, "GameNewChallengePanel"},
        {Woolvane::PanelId::NewChallengeWinPanel, "NewChallengeWinPanel"},
    };
};
