#pragma once
// The two leaderboard screens in the knitted look, and the row they are made of.
//
//   LeaderboardPanel (PanelId LeaderboardPanel)
//     Backdrop, SafeArea/Card
//       Header               the player's league (UIWidgetLeaderboardLeague), CloseButton
//       Leaders/Leader0..2   the league's three leaders
//       List                 the whole board (RecyclableScrollRect over Viewport/Content)
//
//   WinLeaderboardPanel (PanelId WinLeaderboardPanel)
//     Backdrop, SafeArea/Card
//       Header               the player's league
//       Strip                the climb (UIWidgetLeaderboardSpinner): Viewport/Holder/Container
//                            with the rows, Overlay/Holder/Player (the lifted row)
//       Earned               the you-earned block (UIWidgetEarnedContainer)
//       Multiplier           roulette, multiply buttons and the skip link (UIWidgetEarnedMultiplier)
//       ContinueButton
#include <functional>

#include "engine/GameObject.h"

namespace Woolvane {
class UIWidgetEarnedContainer;
}

namespace Woolvane::Leaderboard {

class UIWidgetLeaderboardLeague;
class UIWidgetLeaderboardSpinner;

class LeaderboardPanelsTemplate {
public:
    static constexpr const char* LeaderboardPanelName = "LeaderboardPanel";
    static constexpr const char* WinLeaderboardPanelName = "WinLeaderboardPanel";
    static constexpr float StripRowSpacing = 72.f;

    // What the win panel takes from the game's settings.
    struct WinSettings {
        std::function<int()> levelMoney;
        std::function<float()> skipAdDelay;
    };

    // The win's climb on a card: the league header, the strip of rows and the you-earned block
    // under it (ending EarnedBottom below the card's top).
    struct Climb {
        UIWidgetLeaderboardLeague* header = nullptr;
        UIWidgetLeaderboardSpinner* spinner = nullptr;
        UIWidgetEarnedContainer* earned = nullptr;
        Engine::GameObject* earnedObject = nullptr;
    };
    static constexpr float EarnedBottom = 128.f + StripRowSpacing * 5 + 12 + 118.f;

    static Engine::GameObject* BuildLeaderboardPanel(Engine::GameObject* parent);
    static Climb BuildClimb(Engine::GameObject* card);
    static Engine::GameObject* BuildWinLeaderboardPanel(Engine::GameObject* parent, const WinSettings& settings);
    // One row of that height, stretched over its parent's width (a UIWidgetLeaderboardEntry).
    static Engine::GameObject* BuildRow(Engine::GameObject* parent, float height);
    // A cell of the board's list: a UIWidgetLeaderboardEntryWrapperCell holding a row.
    static Engine::GameObject* BuildCell(Engine::GameObject* parent);
};

}  // namespace Woolvane::Leaderboard
