/*
 * Makes room for the audio ad's icon and lines the SDK's anchor up with it. Build lays out two
 * rectangles of one size, a spot inside the safe area and the anchor under the full-canvas root.
 * Enabling the reference registers it and starts a routine that waits for the safe area, then
 * gives the anchor the spot's position. Until that routine has found the anchor, IconAnchor
 * returns null.
 */
#include "ui/game/OdeeoIconAnchorReference.h"

#include <nlohmann/json.hpp>

#include "engine/Routine.h"
#include "engine/ui/RectLayout.h"
#include "framework/ServiceLocator.h"
#include "kit/UIKnitParts.h"

namespace Woolvane {

namespace M = UIKnitParts;

OdeeoIconAnchorReference* OdeeoIconAnchorReference::Build(Engine::GameObject* canvas) {
    Engine::GameObject* root = M::Stretch(canvas, "AudioIconAd")->GetGameObject();
    Engine::GameObject* safeArea = M::Stretch(root, "SafeArea")->GetGameObject();
    auto* offset = safeArea->AddComponent<OffsetSafeArea>();
    // The upper right corner, across from the main panel's gear; the game panel's top bar keeps it free.
    Engine::GameObject* spot = M::At(safeArea, "Spot", {1.f, 1.f}, {-20, -20}, {IconSize, IconSize})->GetGameObject();
    // Pivoted as the spot is, so that taking the spot's position puts the rectangles together.
    M::At(root, "IconAnchor", {1.f, 1.f}, {0, 0}, {IconSize, IconSize})->GetGameObject()->AddComponent<OdeeoIconAnchor>();
    auto* reference = Engine::GameObject::Create("AnchorReference", root)->AddComponent<OdeeoIconAnchorReference>();
    // The component may already be enabled, with its routine waiting, when these setters run; the
    // wait allows for an offset that is not there yet.
    reference->SetOffsetSafeArea(offset);
    reference->SetAnchorInSafeArea(spot);
    return reference;
}

void OdeeoIconAnchorReference::OnEnable() {
    ServiceLocator::Register<IOdeeoIconAnchorReference>(this);
    AsyncPlaceAnchor();
}

void OdeeoIconAnchorReference::OnDisable() { ServiceLocator::UnRegister<IOdeeoIconAnchorReference>(this); }

Engine::Task<void> OdeeoIconAnchorReference::AsyncPlaceAnchor() {
    co_await Engine::BindTo(*this);
    co_await Engine::WaitUntil{[this] {
        // The handle is read anew at each check, so an offset set late is still noticed.
        OffsetSafeArea* offset = _offsetSafeArea.Get();
        return offset && offset->IsCalculated();
    }};
    Engine::GameObject* parent = GetGameObject()->Parent();
    // The anchor is a sibling of this object, not a child, so the search starts from the parent.
    OdeeoIconAnchor* anchor = parent ? parent->GetComponentInChildren<OdeeoIconAnchor>(true) : nullptr;
    _iconAnchor = anchor;
    Engine::GameObject* spot = _anchorInSafeArea.Get();
    // The two stand under different parents, so the position goes from transform to transform and
    // not as an offset from an anchor.
    if (anchor && spot) anchor->GetGameObject()->GetTransform().SetPosition(spot->GetTransform().Position());
}

void OdeeoIconAnchorReference::DumpFields(nlohmann::json& fields) const { fields["hasIconAnchor"] = IconAnchor() != nullptr; }

}  // namespace Woolvane
