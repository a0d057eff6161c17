/*
 * Samples a colour list and an alpha list separately and joins the two results, so colour and
 * alpha keys may sit at different times. SetKeys sorts both lists because Sample scans them from
 * the front.
 */
#include "engine/Gradient.h"

#include <algorithm>

namespace Engine {
namespace {

// Value of sorted keys at t: blended between neighbours, or (fixed) the first key at or after t.
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Value fallback, Get get, Mix mix) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        if (mode == Gradient::Mode::Fixed) return get(keys[i]);
        float span = keys[i].time - keys[i - 1].time;
        // Keys at 0.25 and 0.75 with t = 0.375 give a span of 0.5 and f = 0.25.
        float f = span > 0 ? (t - keys[i - 1].time) / span : 1.f;
        return mix(get(keys[i - 1]), get(keys[i]), f);
    }
    return get(keys.back());
}

}  // namespace

Gradient::Gradient(Color a, Color b) {
    _colors = {{a.WithAlpha(1.f), 0.f}, {b.WithAlpha(1.f), 1.f}};
    _alphas = {{a.a, 0.f}, {b.a, 1.f}};
}

void Gradient::SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
    // Stable, so keys sharing a time keep the caller's order; just after that time, blending
    // starts from the last of them.
    std::stable_sort(colors.begin(), colors.end(), [](auto& x, auto& y) { return x.time < y.time; });
    std::stable_sort(alphas.begin(), alphas.end(), [](auto& x, auto& y) { return x.time < y.time; });
    _colors = std::move(colors);
    _alphas = std::move(alphas);
}

Color Gradient::Evaluate(float time) const {
    Color c = Sample(
        _colors, time, _mode, Color::White(), [](const ColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
    float a = Sample(
        _alphas, time, _mode, 1.f, [](const AlphaKey& k) { return k.alpha; },
        [](float x, float y, float f) { return x + (y - x) * f; });
    // The alpha list decides the final alpha, replacing whatever the colour keys carry.
    return c.WithAlpha(a);
}

}  // namespace Engine
