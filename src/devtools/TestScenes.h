#pragma once
// The developer scenes of the test components: "composer" (the vibration composer), "knots"
// (a figure revealed knot by knot), "knitting" (a suit knitted while A is held) and "assets"
// (templates made and destroyed by address).
namespace Woolvane::TestScenes {

void Register();
// The composer scene's objects (tests build it in their own process).
void BuildComposerScene();

}  // namespace Woolvane::TestScenes
