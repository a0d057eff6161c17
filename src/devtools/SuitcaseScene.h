#pragma once
// Developer scene "suitcase": the game's main scene (the composition root, with the maker's SDK
// for the suitcases' videos), with the suitcase prize screen switched on over it a second after
// start. Nothing in play opens
// that screen; this scene is where it is seen and tried. Its draws follow --seed.
namespace Woolvane {

class SuitcaseScene {
public:
    static constexpr const char* Name = "suitcase";
    static void Register();
    static void Build();
};

}  // namespace Woolvane
