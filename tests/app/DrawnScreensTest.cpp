// The game's screens drawn frame by frame as the window draws them: where a frame is redrawn and presented in
// parts (only where its drawing changed since the frame on screen, starting from the kept pixels of the calls
// before the change), the pixels are those of a full redraw of the same frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/manikin/ManikinsUtility.h"
#include "support/DrawnGame.h"

namespace {

using TestSupport::DrawnGame;

struct Screen {
    const char* name;
    std::function<std::unique_ptr<DrawnGame>()> open;
    // Called before each frame (frame counts from 0).
    std::function<void(DrawnGame&, int frame)> step;
};

// Starts the first move the level's stacks allow: a tap on each of its two manikins.
void StartAMove(DrawnGame& game) {
    auto manikins = Engine::GameObject::FindObjectsOfType<Woolvane::Manikin>();
    for (auto* from : manikins)
        for (auto* to : manikins) {
            Woolvane::ManikinTransitionParam move;
            if (from == to || !Woolvane::ManikinsUtility::CalculateCanPerformTransition(*from, *to, move)) continue;
            game.Tap(from->GetGameObject()->Path());
            game.Tap(to->GetGameObject()->Path());
            return;
        }
}

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

class DrawnScreensTest : public ::testing::TestWithParam<Screen> {};

TEST_P(DrawnScreensTest, FramesRedrawnInPartsMatchAFullRedraw) {
    std::unique_ptr<DrawnGame> game = GetParam().open();
    Engine::Renderer& renderer = DrawnGame::GetRenderer();
    const std::uint64_t fromUnderlayBefore = renderer.FramesFromUnderlay();
    int inParts = 0;
    for (int frame = 0; frame < 40; ++frame) {
        if (GetParam().step) GetParam().step(*game, frame);
        Engine::FrameLoop::RunFrame();
        if (renderer.PresentedRegions().empty()) continue;
        ++inParts;
        Engine::Image shown = renderer.ReadPixels();
        // The same frame drawn whole.
        renderer.RedrawNextFrame();
        Engine::Graphics::Render();
        Engine::Image full = renderer.ReadPixels();
        renderer.EndFrame();
        ASSERT_EQ(shown.width, full.width);
        ASSERT_TRUE(shown.pixels == full.pixels) << "frame " << frame << " differs from its full redraw";
    }
    EXPECT_GT(inParts, 0) << "no frame was redrawn in parts";
    // The change keeps starting at the same call on each of these screens: the parts start from the underlay.
    EXPECT_GT(renderer.FramesFromUnderlay(), fromUnderlayBefore) << "no frame was redrawn from the underlay";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DrawnScreensTest,
    ::testing::Values(
        Screen{"MainPanelPlayButtonSwelling", [] { return DrawnGame::MainPanel(); },
               [](DrawnGame&, int frame) {
                   Engine::GameObject* button = Engine::GameObject::Find(DrawnGame::PlayButton);
                   button->GetTransform().SetLocalScale(Engine::Vector3::One() * (1.f + 0.005f * (frame % 7)));
               }},
        Screen{"LevelTwoWithAMove", [] { return DrawnGame::Level(2); },
               [](DrawnGame& game, int frame) {
                   if (frame == 0) StartAMove(game);
               }},
        Screen{"LevelTwentyAtPhoneHeightWithAMove", [] { return DrawnGame::Level(20, 1080, 1920); },
               [](DrawnGame& game, int frame) {
                   if (frame == 0) StartAMove(game);
               }},
        Screen{"KnittingScreenIdle", [] { return DrawnGame::Knitting(); }, nullptr},
        Screen{"KnittingScreenKnitting", [] { return DrawnGame::Knitting(); },
               [](DrawnGame&, int frame) {
                   if (frame == 0) Engine::Input::QueuePointerDown(DrawnGame::Coil);
               }}),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
