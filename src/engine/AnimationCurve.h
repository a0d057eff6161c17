#pragma once
// A curve through keyframes with in and out tangents, evaluated as cubic Hermite segments.
// Used for easing (a tween eased by a curve reads it over the span of its keys) and for any
// value that designers shape by hand (rope length from distance, knitting speed).
#include <initializer_list>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    // Slopes (value per unit of time) entering and leaving the key; an infinite tangent
    // makes the segment hold the left key's value (a step).
    float inTangent = 0.f;
    float outTangent = 0.f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // An S-shaped curve from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Adds a key in time order (after keys of the same time).
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    float StartTime() const { return _keys.empty() ? 0.f : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0.f : _keys.back().time; }

    // The value at a time; before the first key the first value, after the last key the last
    // value; 0 for an empty curve.
    float Evaluate(float time) const;

private:
    void Sort();
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
