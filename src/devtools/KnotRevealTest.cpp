#include "devtools/KnotRevealTest.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScreenScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "kit/UIKnitParts.h"

namespace Woolvane {

void Cloth_Anim::AddElement(Engine::RectLayout* knot) {
    _elements.push_back({knot, knot->AnchoredPosition(), knot->SizeDelta()});
}

void Cloth_Anim::HideKnot(int n) {
    if (n < 0 || n >= PiecesCount()) return;
    if (Engine::RectLayout* knot = _elements[static_cast<size_t>(n)].knot.Get()) knot->GetGameObject()->SetActive(false);
}

void Cloth_Anim::ShowKnot(int n) {
    if (n < 0 || n >= PiecesCount()) return;
    Element& e = _elements[static_cast<size_t>(n)];
    Engine::RectLayout* knot = e.knot.Get();
    if (!knot) return;
    knot->GetGameObject()->SetActive(true);
    // The figure's centre is its parent's middle: the anchored place's origin.
    knot->SetAnchoredPosition(e.place * 1.3f);
    knot->SetSizeDelta(e.size * 1.3f);
    Engine::Handle<Engine::RectLayout> handle = knot;
    Engine::Tweens::To([handle] { return handle.Get() ? handle.Get()->AnchoredPosition() : Engine::Vector2{}; },
                       [handle](Engine::Vector2 v) {
                           if (auto* k = handle.Get()) k->SetAnchoredPosition(v);
                       },
                       e.place, PopSeconds);
    Engine::Tweens::To([handle] { return handle.Get() ? handle.Get()->SizeDelta() : Engine::Vector2{}; },
                       [handle](Engine::Vector2 v) {
                           if (auto* k = handle.Get()) k->SetSizeDelta(v);
                       },
                       e.size, PopSeconds);
}

bool Cloth_Anim::IsShown(int n) const {
    if (n < 0 || n >= PiecesCount()) return false;
    const Engine::RectLayout* knot = _elements[static_cast<size_t>(n)].knot.Get();
    return knot && knot->GetGameObject()->ActiveSelf();
}

int Cloth_Anim::ShownCount() const {
    int shown = 0;
    for (int i = 0; i < PiecesCount(); ++i) shown += IsShown(i) ? 1 : 0;
    return shown;
}

void Cloth_Anim_Test::Start() {
    Cloth_Anim* cloth = cloth_Anim.Get();
    if (!cloth) return;
    n = nOld = cloth->PiecesCount();
    for (int i = 0; i < cloth->PiecesCount(); ++i) cloth->HideKnot(i);
}

void Cloth_Anim_Test::Update() {
    Step(Engine::Input::GetKeyDown("a"), Engine::Input::GetKeyDown("s"), Engine::Time::DeltaTime());
}

void Cloth_Anim_Test::Step(bool keyA, bool keyS, float deltaTime) {
    Cloth_Anim* cloth = cloth_Anim.Get();
    if (!cloth) return;
    const int pieces = cloth->PiecesCount();
    if (keyA) {
        nOld = 0;
        t = 0.f;
    }
    if (keyS) {
        n = pieces;
        cloth->counter = 0;
        for (int i = 0; i < pieces; ++i) cloth->HideKnot(i);
    }
    // No knots: nothing to reveal (and no step to divide by).
    if (pieces == 0) return;
    n = static_cast<int>(std::floor(t / (RevealSeconds / static_cast<float>(pieces))));
    t += deltaTime;
    if (n <= pieces) {
        Engine::Log::Debug(std::to_string(n));
        for (int i = nOld; i < n; ++i) cloth->ShowKnot(i);
        nOld = n;
    }
}

void BuildKnotRevealScene(int rows, int columns) {
    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<Engine::Camera>()->SetBackgroundColor({0.96f, 0.89f, 0.84f});

    auto* canvasObject = Engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<Engine::ScreenScaler>();
    scaler->SetUiScaleMode(Engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({540, 960});
    scaler->SetMatchWidthOrHeight(0.f);

    Engine::RectLayout* figure = UIKnitParts::Place(canvasObject, "Figure", {0.5f, 0.5f}, {0, 0}, {360, 440});
    auto* cloth = figure->GetGameObject()->AddComponent<Cloth_Anim>();
    const Engine::Color yarn[] = {{0.93f, 0.42f, 0.45f}, {0.98f, 0.74f, 0.36f}, {0.45f, 0.66f, 0.86f}};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const Engine::Vector2 place{(static_cast<float>(c) - (columns - 1) / 2.f) * 64.f,
                                        (static_cast<float>(r) - (rows - 1) / 2.f) * 64.f};
            Engine::RectLayout* knot = UIKnitParts::Place(figure->GetGameObject(),
                                                          "Knot_" + std::to_string(r * columns + c), {0.5f, 0.5f},
                                                          place, {52, 52});
            auto* image = knot->GetGameObject()->AddComponent<Engine::UIImage>();
            image->SetColor(yarn[(r + c) % 3]);
            image->SetCornerRadius(26.f);
            cloth->AddElement(knot);
        }
    auto* test = canvasObject->AddComponent<Cloth_Anim_Test>();
    test->cloth_Anim = cloth;
}

}  // namespace Woolvane
