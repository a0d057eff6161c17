/*
 * Gives the panels fixed numbers and converts an enumerator to its number or its name. Both
 * conversions are constexpr, so they can also be used in constant expressions.
 */
#pragma once
// The numbers of the game's panels and their names. The panel manager's operations take the number itself.
#include <cstdint>

namespace Woolvane {

// The numbers run from 1 to 19 without a gap, so 0 names no panel. They are written out so that
// inserting or moving an enumerator does not renumber the others.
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

// A scoped enum does not convert to an integer by itself, so calls that take the plain number go
// through here.
constexpr int32_t ToNumber(PanelId id) { return static_cast<int32_t>(id); }

// The enumerator's name ("WinPanel"), or null for a number that names no panel.
constexpr const char* ToString(PanelId id) {
    // Without a default label, compilers can warn when a new enumerator has no case here.
    switch (id) {
        case PanelId::EmptyPanel: return "EmptyPanel";
        case PanelId::GamePanel: return "GamePanel";
        case PanelId::LoadingPanel: return "LoadingPanel";
        case PanelId::WinPanel: return "WinPanel";
        case PanelId::LosePanel: return "LosePanel";
        case PanelId::NoMovesPanel: return "NoMovesPanel";
        case PanelId::MainPanel: return "MainPanel";
        case PanelId::MetaKnitPanel: return "MetaKnitPanel";
        case PanelId::ChallengesPanel: return "ChallengesPanel";
        case PanelId::GameChallengePanel: return "GameChallengePanel";
        case PanelId::ChallengeWinPanel: return "ChallengeWinPanel";
        case PanelId::ChallengeLosePanel: return "ChallengeLosePanel";
        case PanelId::DailyBonusesPanel: return "DailyBonusesPanel";
        case PanelId::KeyChestPanel: return "KeyChestPanel";
        case PanelId::LeaderboardPanel: return "LeaderboardPanel";
        case PanelId::WinLeaderboardPanel: return "WinLeaderboardPanel";
        case PanelId::NewChallengesPanel: return "NewChallengesPanel";
        case PanelId::GameNewChallengePanel: return "GameNewChallengePanel";
        case PanelId::NewChallengeWinPanel: return "NewChallengeWinPanel";
    }
    // Reached when a number without an enumerator, such as 0 or 20, was cast to PanelId. Test for
    // null before building a std::string from the result.
    return nullptr;
}

}  // namespace Woolvane
