#pragma once
// A value between MinValue and MaxValue (optionally whole numbers), set by code or by pressing and
// dragging along the slider's rectangle. The fill rect's anchors follow the value (its far edge at the
// value's fraction) and the handle rect sits at the value's fraction.
#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectLayout;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Cloneable<Slider, Selectable>, public IDragHandler {
public:
    float MinValue() const { return _min; }
    void SetMinValue(float v);
    float MaxValue() const { return _max; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool v);
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection d) { _direction = d; UpdateVisuals(); }

    float Value() const { return _value; }
    // Clamped to [min, max] and rounded when whole numbers; OnValueChanged when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    UIEvent<float>& OnValueChanged() { return _onValueChanged; }

    RectLayout* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectLayout* r) { _fillRect = r; UpdateVisuals(); }
    RectLayout* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectLayout* r) { _handleRect = r; UpdateVisuals(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    float Validate(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(Vector2 screen);
    void UpdateVisuals();

    float _min = 0.f;
    float _max = 1.f;
    bool _wholeNumbers = false;
    float _value = 0.f;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Handle<RectLayout> _fillRect;
    Handle<RectLayout> _handleRect;
    UIEvent<float> _onValueChanged;
};

}  // namespace Engine
