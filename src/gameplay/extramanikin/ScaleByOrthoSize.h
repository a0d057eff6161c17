#pragma once
// One end of the range over which the extra manikin's button grows with the camera's view: at
// this orthographic size the button has this scale.
namespace Woolvane {

struct ScaleByOrthoSize {
    float CameraOrthoSize = 0.f;
    float UIWidgetScale = 1.f;
};

}  // namespace Woolvane
