/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle
 * rectangle. Changes of value or range go through Set, which validates, stores, redraws and then
 * notifies. Pointer input takes the opposite path to the visuals: a screen point becomes a
 * fraction of the slider's rectangle, then a value.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace Engine {

float Slider::Validate(float v) const {
    // NaN or infinity is replaced first, since NaN would pass through comparisons and then always
    // count as changed.
    if (!std::isfinite(v)) v = _min;
    // The limits are ordered here, so a slider with min above max still clamps.
    float lo = std::min(_min, _max), hi = std::max(_min, _max);
    v = Mathf::Clamp(v, lo, hi);
    if (_wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Validate(v);
    bool changed = v != _value;
    _value = v;
    // Redrawn even when the value is unchanged, because a new limit moves its fraction: 5 in 0 to
    // 10 stands at 0.5, but at 0.25 once max is 20.
    UpdateVisuals();
    if (changed && notify) _onValueChanged.Invoke(_value);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    _min = v;
    Set(_value, true);
}

void Slider::SetMaxValue(float v) {
    _max = v;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool v) {
    _wholeNumbers = v;
    Set(_value, true);
}

float Slider::NormalizedValue() const {
    // An empty range has no fraction, so 0 avoids dividing by zero.
    if (Mathf::Approximately(_min, _max)) return 0.f;
    return Mathf::InverseLerp(_min, _max, _value);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::LerpUnclamped(_min, _max, Mathf::Clamp01(t))); }

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    bool vertical = _direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom;
    if (RectLayout* fill = _fillRect.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        float& lo = vertical ? min.y : min.x;
        float& hi = vertical ? max.y : max.x;
        // A reversed fill grows from the far end: at t = 0.3 it spans 0.7 to 1, while otherwise it
        // spans 0 to 0.3.
        if (reversed) lo = 1 - t;
        else hi = t;
        fill->SetAnchors(min, max);
    }
    if (RectLayout* handle = _handleRect.Get()) {
        float at = reversed ? 1 - t : t;
        Vector2 min{0, 0}, max{1, 1};
        // Equal anchors on the sliding axis pin the handle to one point; the other axis stays
        // stretched from 0 to 1.
        if (vertical) min.y = max.y = at;
        else min.x = max.x = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    RectLayout* rt = GetRectLayout();
    if (!rt) return;
    Canvas* root = rt->RootCanvas();
    Vector2 local;
    if (!rt->ScreenPointToLocalPoint(screen, root ? root->EventCamera() : nullptr, local)) return;
    Rect r = rt->GetRect();
    bool vertical = _direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom;
    float t = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0.f) : (r.width > 0 ? (local.x - r.x) / r.width : 0.f);
    // Mirrors the reversal in UpdateVisuals, so the handle lands under the pointer.
    if (_direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == 0 && IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on each event, so a slider made non-interactable during a drag stops following.
    if (eventData.button == 0 && IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::DumpFields(nlohmann::json& fields) const {
    Selectable::DumpFields(fields);
    fields["value"] = _value;
    fields["minValue"] = _min;
    fields["maxValue"] = _max;
    fields["wholeNumbers"] = _wholeNumbers;
}

}  // namespace Engine
