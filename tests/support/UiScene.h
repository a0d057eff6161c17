#pragma once
// Small builders for screen-interface tests: a fresh engine on a phone-sized screen, an overlay canvas
// and placed rectangles.
#include <gtest/gtest.h>

#include <string>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UIImage.h"
#include "support/GameTest.h"

namespace TestSupport {

class UiTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Engine::Screen::SetSize(1080, 1920);
    }

    // An overlay canvas over the whole screen (scale factor 1 unless a scaler is added).
    static Engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto* o = Engine::GameObject::Create(name);
        auto* canvas = o->AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        canvas->UpdateRect();
        return canvas;
    }

    // A rectangle under parent: anchors at the parent's centre unless given, pivot at its centre.
    static Engine::RectLayout* MakeRect(Engine::GameObject* parent, const std::string& name, Engine::Vector2 position,
                                           Engine::Vector2 size, Engine::Vector2 anchorMin = {0.5f, 0.5f},
                                           Engine::Vector2 anchorMax = {0.5f, 0.5f}, Engine::Vector2 pivot = {0.5f, 0.5f}) {
        auto* o = Engine::GameObject::Create(name, parent);
        auto* rt = o->AddComponent<Engine::RectLayout>();
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }

    static Engine::UIImage* MakeImage(Engine::GameObject* parent, const std::string& name, Engine::Vector2 position,
                                      Engine::Vector2 size) {
        auto* rt = MakeRect(parent, name, position, size);
        return rt->GetGameObject()->AddComponent<Engine::UIImage>();
    }

    // A press in one frame and a release in the next, at the screen point.
    static void Tap(Engine::Vector2 at) {
        Engine::Input::QueuePointerDown(at);
        Engine::FrameLoop::RunFrame();
        Engine::Input::QueuePointerUp(at);
        Engine::FrameLoop::RunFrame();
    }
};

}  // namespace TestSupport
