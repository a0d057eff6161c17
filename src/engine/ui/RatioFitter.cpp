/*
 * Rewrites the size delta of a RectLayout so that width divided by height equals a ratio. The
 * Canvas holds a callback to it while it is enabled, and that callback and the setters meet in
 * SetLayout. Each run starts from the sizes of that moment, so it can be repeated.
 */
#include "engine/ui/RatioFitter.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace Engine {

void RatioFitter::Awake() { RectLayout::Ensure(*GetGameObject()); }

void RatioFitter::OnEnable() {
    Canvas::AddLayoutController(this, [](Component& c) { static_cast<RatioFitter&>(c).SetLayout(); }, 0);
}

void RatioFitter::OnDisable() { Canvas::RemoveLayoutController(this); }

void RatioFitter::SetAspectRatio(float ratio) {
    // The ratio is used as a divisor, so zero or a non-finite number would spread into the size.
    if (!std::isfinite(ratio) || ratio <= 0.f) {
        Log::Warning("RatioFitter: ignored the aspect ratio " + std::to_string(ratio) + "; it stays " +
                     std::to_string(_ratio));
        return;
    }
    _ratio = ratio;
    SetLayout();
}

void RatioFitter::SetLayout() {
    GameObject* o = GetGameObject();
    RectLayout* rt = _rect.Get(o);
    if (!rt || _mode == AspectMode::None) return;
    RectLayout* parent = rt->ParentRect();
    Vector2 parentSize = parent ? parent->Size() : Vector2{};
    Vector2 size = rt->Size();
    Vector2 delta = rt->SizeDelta();
    switch (_mode) {
        case AspectMode::None: break;
        // The size is the anchors' span plus the delta, so adding the missing height to the delta
        // works for any anchors. Width 200, height 60, ratio 2 and delta 60 give 60 + 100 - 60 =
        // 100.
        case AspectMode::WidthControlsHeight: rt->SetSizeDelta({delta.x, delta.y + size.x / _ratio - size.y}); break;
        case AspectMode::HeightControlsWidth: rt->SetSizeDelta({delta.x + size.y * _ratio - size.x, delta.y}); break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            Vector2 want{parentSize.y * _ratio, parentSize.y};
            bool tooWide = want.x > parentSize.x;
            // In a 400 x 300 parent with ratio 2, full height wants 600 x 300, which is too wide:
            // FitInParent takes 400 x 200 instead, EnvelopeParent keeps 600 x 300.
            if (tooWide == (_mode == AspectMode::FitInParent)) want = {parentSize.x, parentSize.x / _ratio};
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetAnchoredPosition({0, 0});
            rt->SetSizeDelta(want - parentSize);
            break;
        }
    }
}

void RatioFitter::DumpFields(nlohmann::json& fields) const {
    static const char* kModes[] = {"None", "WidthControlsHeight", "HeightControlsWidth", "FitInParent",
                                   "EnvelopeParent"};
    // Indexed by the enum's value, so the names must stay in the order of AspectMode.
    fields["aspectMode"] = kModes[static_cast<int>(_mode)];
    fields["aspectRatio"] = _ratio;
}

}  // namespace Engine
