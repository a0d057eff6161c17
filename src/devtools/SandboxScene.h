#pragma once
// Developer scene "sandbox": the game's own scene (the composition root) beginning the level
// given on the command line, with a reporter that tells on the log how the level went:
//
//   --level '{"Manikins":[[1,2,1,3],...]}'   these stacks, as given
//   --level-index N                          level N as the game chooses it: predefined, the
//                                            easy level or generated; with the extra manikin
//                                            and hidden layers as the game adds them
// Without either, the stored progress ("Level") is the level index.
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
