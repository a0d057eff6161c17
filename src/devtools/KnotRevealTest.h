#pragma once
// The knot animation of a knitted figure and its developer test: the figure's knots hidden,
// then shown one by one within 1.5 s of pressing A (S hides them again). A figure without
// knots shows nothing rather than divide by its zero pieces.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
class RectLayout;
}  // namespace Engine

namespace Woolvane {

// The knots of a figure: each an element that can be hidden, or shown with a small pop (30 %
// further from the figure's centre and 0.3 larger, easing back over 0.2 s).
class Cloth_Anim : public Engine::Component {
public:
    static constexpr float PopSeconds = 0.2f;
    void AddElement(Engine::RectLayout* knot);
    int PiecesCount() const { return static_cast<int>(_elements.size()); }
    void HideKnot(int n);
    void ShowKnot(int n);
    bool IsShown(int n) const;
    int ShownCount() const;
    // The figure's own reveal counter (the test sets it back to 0 with S).
    int counter = 0;

private:
    struct Element {
        Engine::Handle<Engine::RectLayout> knot;
        Engine::Vector2 place;
        Engine::Vector2 size;
    };
    std::vector<Element> _elements;
};

class Cloth_Anim_Test : public Engine::Component {
public:
    Engine::Handle<Cloth_Anim> cloth_Anim;
    static constexpr float RevealSeconds = 1.5f;

    void Start() override;
    void Update() override;
    // One frame: whether A and S went down in it, and its time.
    void Step(bool keyA, bool keyS, float deltaTime);

private:
    int n = 0, nOld = 0;
    float t = 0.f;
};

// A figure of knots on a canvas, with its test (the scene "knots").
void BuildKnotRevealScene(int rows = 6, int columns = 5);

}  // namespace Woolvane
