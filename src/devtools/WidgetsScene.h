#pragma once
// Developer scene "widgets": one of each screen widget and a few tweens, to look at and to
// click through from an input script.
namespace Woolvane {

class WidgetsScene {
public:
    static constexpr const char* Name = "widgets";
    // Registers the scene with the engine's scene manager.
    static void Register();
    static void Build();
};

}  // namespace Woolvane
