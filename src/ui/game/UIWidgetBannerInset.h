#pragma once
// On a full-screen rectangle (a screen's safe area): keeps its bottom edge above the banner
// advertisement while one shows, and back on the screen's bottom once it goes. Each frame it asks
// the banner service how much of the screen the banner covers and moves the edge only when that
// (or the screen's height) changes, so the buttons along the bottom stay clear of the banner and a level framed between
// the bars sees them where they stand.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"

namespace Woolvane {

class UIWidgetBannerInset : public Engine::Component {
public:
    void OnEnable() override;
    void Update() override;
    void DumpFields(nlohmann::json& fields) const override;

    // The banner's height in screen pixels that the edge stands above now.
    float Inset() const { return _inset; }

private:
    void Apply(float pixels);

    float _inset = -1.f;
    int _screenHeight = 0;
};

}  // namespace Woolvane
