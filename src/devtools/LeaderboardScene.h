#pragma once
// Developer scene "leaderboard": the game's own scene (the composition root) on the stored
// level, with one of the leaderboard screens opened over it a second after start:
//
//   --panel board       the leaderboard panel (the default)
//   --panel win         the leaderboard win panel after a won level of 35 leader points with
//                       its rope prize, the multiplier offered for a video
//   --panel win-free    the same with the multiplier free
//   --leader-points N   the stored "LeaderPoints" before the screen opens (the win adds 35)
//
// A bad value is logged and the default used.
namespace Woolvane {

class LeaderboardScene {
public:
    static constexpr const char* Name = "leaderboard";
    static constexpr const char* PanelFlag = "--panel";
    static constexpr const char* LeaderPointsFlag = "--leader-points";
    // Registers the scene with the engine's scene manager.
    static void Register();
    static void Build();
};

}  // namespace Woolvane
