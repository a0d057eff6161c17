#pragma once
// Tells the audio-ad SDK where its icon ad stands. While enabled it is registered as the icon
// anchor reference; once the safe area is known it finds the SDK's icon anchor among the
// children of its parent (the parent itself and its descendants) and moves it onto the spot
// inside the safe area. Disabled, it unregisters.
//
// Build places one over the whole interface canvas, its spot in the upper right corner of the
// safe area:  AudioIconAd/{SafeArea/Spot, AnchorReference, IconAnchor}
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "sdk/audioads/IOdeeoIconAnchorReference.h"
#include "kit/OffsetSafeArea.h"

namespace Woolvane {

class OdeeoIconAnchorReference : public Engine::Component, public IOdeeoIconAnchorReference {
public:
    static constexpr float IconSize = 84.f;

    static OdeeoIconAnchorReference* Build(Engine::GameObject* canvas);

    void SetOffsetSafeArea(OffsetSafeArea* offsetSafeArea) { _offsetSafeArea = offsetSafeArea; }
    void SetAnchorInSafeArea(Engine::GameObject* anchor) { _anchorInSafeArea = anchor; }
    OdeeoIconAnchor* IconAnchor() const override { return _iconAnchor.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Task<void> AsyncPlaceAnchor();

    Engine::Handle<OffsetSafeArea> _offsetSafeArea;
    Engine::Handle<Engine::GameObject> _anchorInSafeArea;
    Engine::Handle<OdeeoIconAnchor> _iconAnchor;
};

}  // namespace Woolvane
