#pragma once
// Developer scene "sandbox": the game's own scene (the composition root) whose application flow
// begins the level given on the command line at once, with a reporter that tells on the log how
// the level went:
//
//   --level '{"Manikins":[[1,2,1,3],...]}'   these stacks in place of the level's own
//   --level-index N                          level N as the game chooses it: predefined, the
//                                            easy level or generated; with the extra manikin
//                                            and hidden layers as the game adds them. The
//                                            stored progress ("Level") becomes N.
// Without an index, the level of the stored progress. Either way the level begins at once and a
// saved unfinished level is dropped; after the level the flow goes on as in the game.
//   "sandbox: level won after N moves"
//   "sandbox: dead end, no moves left after N moves"
namespace Woolvane {

class SandboxScene {
public:
    static constexpr const char* Name = "sandbox";
    static constexpr const char* LevelFlag = "--level";
    static constexpr const char* LevelIndexFlag = "--level-index";
    // Registers the scene with the engine's scene manager.
    static void Register();
    static void Build();
};

}  // namespace Woolvane
