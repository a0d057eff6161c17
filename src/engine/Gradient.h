#pragma once
// A colour gradient: colour keys and alpha keys over [0, 1], blended or stepped.
#include <vector>

#include "engine/Math.h"

namespace Engine {

class Gradient {
public:
    enum class Mode { Blend, Fixed };
    struct ColorKey {
        Color color;
        float time;
    };
    struct AlphaKey {
        float alpha;
        float time;
    };

    Gradient() = default;
    // A two-key blend from a to b.
    Gradient(Color a, Color b);

    void SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
    const std::vector<ColorKey>& ColorKeys() const { return _colors; }
    const std::vector<AlphaKey>& AlphaKeys() const { return _alphas; }
    Mode GetMode() const { return _mode; }
    void SetMode(Mode mode) { _mode = mode; }

    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> _colors{{Color::White(), 0.f}, {Color::White(), 1.f}};
    std::vector<AlphaKey> _alphas{{1.f, 0.f}, {1.f, 1.f}};
    Mode _mode = Mode::Blend;
};

}  // namespace Engine
