// What a frame draws when little or nothing changed: a still scene is recorded once and then kept as it is on
// screen; each kind of change is drawn in exactly one frame, and only where it changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Material.h"
#include "engine/Screen.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "gameplay/render/KnitLayerRenderer.h"
#include "support/UiScene.h"

using namespace Engine;

namespace {

// A level's camera over one knitted layer, and an overlay canvas with a panel and a label, drawn each frame as
// the window draws them.
class FrameChangesTest : public TestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSize(Width, Height);
        Graphics::SetRenderer(std::make_unique<SoftwareRenderer>(Width, Height));
        EventSystem::Install();
        Canvas::InstallDrawers();
        FrameLoop::AddHook(FramePhase::Draw, [this] {
            Graphics::Render();
            if (Graphics::Current()->EndFrame()) ++presented;
        });

        auto* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographicSize(2);
        camera->SetBackgroundColor({0.7f, 0.8f, 0.75f, 1.f});

        layerMaterial = std::make_shared<Material>("Knit/Layer");
        layerMaterial->SetColor("_Color", {0.8f, 0.2f, 0.3f, 1.f});
        layerObject = GameObject::Create("Layer");
        layer = layerObject->AddComponent<Woolvane::KnitLayerRenderer>();
        layer->SetSharedMaterial(layerMaterial);

        Canvas* canvas = MakeCanvas("UI");
        panel = MakeImage(canvas->GetGameObject(), "Panel", {0, 60}, {80, 40});
        panel->SetColor({0.2f, 0.3f, 0.9f, 1.f});
        label = MakeRect(canvas->GetGameObject(), "Label", {0, -60}, {100, 30})->GetGameObject()->AddComponent<Text>();
        label->SetText("Level 3");
        label->SetFontSize(20);
        for (int i = 0; i < 3; ++i) FrameLoop::RunFrame();
    }

    // Frames run, and of them the frames recorded and presented.
    struct Counts {
        int recorded = 0;
        int presented = 0;
    };
    Counts Run(int frames) {
        std::uint64_t recordedBefore = Graphics::Current()->FramesRecorded();
        int presentedBefore = presented;
        for (int i = 0; i < frames; ++i) FrameLoop::RunFrame();
        return {static_cast<int>(Graphics::Current()->FramesRecorded() - recordedBefore), presented - presentedBefore};
    }

    static constexpr int Width = 240;
    static constexpr int Height = 320;
    int presented = 0;
    std::shared_ptr<Material> layerMaterial;
    GameObject* layerObject = nullptr;
    Woolvane::KnitLayerRenderer* layer = nullptr;
    UIImage* panel = nullptr;
    Text* label = nullptr;
};

TEST_F(FrameChangesTest, AStillSceneIsRecordedOnceAndThenKept) {
    Counts first = Run(1);
    Counts still = Run(30);
    EXPECT_LE(first.recorded, 1);
    EXPECT_EQ(still.recorded, 0);
    EXPECT_EQ(still.presented, 0);
}

struct Change {
    const char* name;
    std::function<void(FrameChangesTest&)> make;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class FrameChangeKindsTest : public FrameChangesTest, public ::testing::WithParamInterface<Change> {
public:
    // For the table's changes.
    GameObject* LayerObject() { return layerObject; }
    Material& LayerMaterial() { return *layerMaterial; }
    Text& Label() { return *label; }
    UIImage& Panel() { return *panel; }
};

TEST_P(FrameChangeKindsTest, IsDrawnInExactlyOneFrame) {
    Run(5);
    GetParam().make(*this);
    Counts after = Run(10);
    EXPECT_EQ(after.recorded, 1);
    EXPECT_EQ(after.presented, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FrameChangeKindsTest,
    ::testing::Values(
        Change{"TweenOnATransform",
               [](FrameChangesTest& t) {
                   auto& test = static_cast<FrameChangeKindsTest&>(t);
                   Tweens::LocalMove(test.LayerObject()->GetTransform(), {0.3f, 0.f, 0.f}, 0.f);
               }},
        Change{"TextChange", [](FrameChangesTest& t) { static_cast<FrameChangeKindsTest&>(t).Label().SetText("Level 4"); }},
        Change{"Activation",
               [](FrameChangesTest& t) {
                   static_cast<FrameChangeKindsTest&>(t).Panel().GetGameObject()->SetActive(false);
               }},
        Change{"ScreenResize", [](FrameChangesTest&) { Screen::SetSize(200, 300); }},
        Change{"LayerColour",
               [](FrameChangesTest& t) {
                   static_cast<FrameChangeKindsTest&>(t).LayerMaterial().SetColor("_Color", {0.2f, 0.7f, 0.3f, 1.f});
               }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
