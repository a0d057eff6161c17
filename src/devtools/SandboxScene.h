#pragma once
// Developer scene "sandbox": the level area of the main scene (camera, backgrounds, level grid,
// level builder and the services they need) building one level and popping it in, after the
// remote configuration has been initialised as at start-up (defaults, fetch, activation).
//
//   --level '{"Manikins":[[1,2,1,3],...]}'   these stacks, as given
//   --level-index N                          level N as the game chooses it: predefined, the
//                                            easy level or generated; with the extra manikin
//                                            and hidden layers as the game adds them
// Without either, the stored progress ("Level") is the level index.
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
