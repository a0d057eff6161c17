/*
 * Prepares one scene per test and lets the test look at it as pixels. SetUp builds the renderer,
 * camera and palette in that order after the base set-up; a test then places its figures, steps
 * time with RunFrames and reads the result through Render. Drawing and time are separate: Render
 * runs no frame, so animations stand still between two pictures.
 */
#pragma once
// A headless drawing surface and a main camera for the manikin views, with the game's classic
// palette.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "meta/colorschemes/ColorPaletteGroup.h"
#include "engine/Camera.h"
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/PreferenceStore.h"
#include "engine/Routine.h"
#include "engine/Screen.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/OptionalServices.h"
#include "support/GameTest.h"

namespace Woolvane {

class ManikinViewsFixture : public Testing::GameTest {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    void SetUp() override {
        GameTest::SetUp();
        // Same size as the renderer's image, so screen points and pixels agree.
        Engine::Screen::SetSize(Width, Height);
        Engine::Graphics::SetRenderer(std::make_unique<Engine::SoftwareRenderer>(Width, Height));
        auto* o = Engine::GameObject::Create("Main Camera");
        o->SetTag("MainCamera");
        o->GetTransform().SetLocalPosition({0, 0, -1});
        camera = o->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(2.f);  // 240 pixels per unit
        // The camera stands at z = -1, so figures at z = 0 lie 1 unit away, within the 1.2 limit.
        camera->SetFarClipPlane(1.2f);
        camera->SetBackgroundColor(Background);
        paletteGroup = ColorPaletteGroup::CreateDefault();
        palette = &paletteGroup->GetColorPaletteByRopeSkin(0);
    }

    Engine::Image Render() {
        Engine::Graphics::Render();
        return Engine::Graphics::Current()->ReadPixels();
    }
    // Saves the frame when WOOLVANE_SHOTS names a folder (for looking at the figures).
    void MaybeSave(const std::string& name) {
        // Draws its own picture, so it works before or after Render; without the variable it does
        // nothing.
        if (const char* dir = std::getenv("WOOLVANE_SHOTS")) {
            Engine::Graphics::Render();
            Engine::Graphics::Current()->SavePng(std::string(dir) + "/" + name + ".png");
        }
    }
    // At 1/60 s a frame, 13 frames outlast a 0.2 s fade.
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Engine::FrameLoop::RunFrame();
    }

    static constexpr Engine::Color Background{0.56f, 0.68f, 0.61f, 1.f};
    Engine::Camera* camera = nullptr;
    // Held as long as the fixture because palette is a bare pointer obtained from it.
    std::shared_ptr<ColorPaletteGroup> paletteGroup;
    const ColorPalette* palette = nullptr;
};

}  // namespace Woolvane
