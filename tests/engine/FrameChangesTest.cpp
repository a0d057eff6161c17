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
#include "engine/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectLayout.h"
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
    // Counts how many frames are recorded and presented after a scene changes, and checks that
    // reused drawing gives the same picture as a full redraw. The fixture builds the scene,
    // renders it from a Draw hook and runs three frames so that the work of setting up is behind
    // it. Run then compares the counters before and after a number of frames. One table of changes
    // expects a single new frame for each row; a second also counts how often a card is asked to
    // draw itself.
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
        // Recorded comes from the renderer's own counter, presented from the frames for which
        // EndFrame returned true in the Draw hook. They are kept apart so a test can tell a frame
        // that was built from one that reached the screen.
        int recorded = 0;
        int presented = 0;
    };
    // Returns differences, not totals, so frames from SetUp or an earlier Run do not count: a
    // renderer counter going from 4 to 5 gives recorded 1, however many frames ran.
    Counts Run(int frames) {
        std::uint64_t recordedBefore = Graphics::Current()->FramesRecorded();
        int presentedBefore = presented;
        for (int i = 0; i < frames; ++i) FrameLoop::RunFrame();
        return {static_cast<int>(Graphics::Current()->FramesRecorded() - recordedBefore), presented - presentedBefore};
    }

    // The ScreenResize rows switch to 200 by 300. A new size here has to stay different from that,
    // or the resize would change nothing.
    static constexpr int Width = 240;
    static constexpr int Height = 320;
    int presented = 0;
    std::shared_ptr<Material> layerMaterial;
    GameObject* layerObject = nullptr;
    Woolvane::KnitLayerRenderer* layer = nullptr;
    UIImage* panel = nullptr;
    Text* label = nullptr;
};

// The first frame may still record something left from setting up, hence at most 1. The 30 after
// it have to stay at zero for both counts, so even one needless redraw fails.
TEST_F(FrameChangesTest, AStillSceneIsRecordedOnceAndThenKept) {
    Counts first = Run(1);
    Counts still = Run(30);
    EXPECT_LE(first.recorded, 1);
    EXPECT_EQ(still.recorded, 0);
    EXPECT_EQ(still.presented, 0);
}

// The name becomes part of the test's name, so it has to be unique in its table and made of
// letters, digits or underscores. The function takes the common base so one type serves both
// tables, and each row casts down to the fixture of its own table; a row moved to the other table
// needs its cast changed too.
struct Change {
    const char* name;
    std::function<void(FrameChangesTest&)> make;
};

// GoogleTest finds this by argument lookup and prints the name in its messages; without it a
// struct holding a std::function would be shown as raw bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

// Adds the parameter to the shared fixture. The accessors are public because the table's lambdas
// stand outside the class and cannot reach the protected members.
class FrameChangeKindsTest : public FrameChangesTest, public ::testing::WithParamInterface<Change> {
public:
    // For the table's changes.
    GameObject* LayerObject() { return layerObject; }
    Material& LayerMaterial() { return *layerMaterial; }
    Text& Label() { return *label; }
    UIImage& Panel() { return *panel; }
};

TEST_P(FrameChangeKindsTest, IsDrawnInExactlyOneFrame) {
    // Lets the scene come to rest, so the counts taken after the change belong to the change
    // alone.
    Run(5);
    GetParam().make(*this);
    Counts after = Run(10);
    // Ten frames follow one change, so the check fails both ways: 0 means the change was missed, 2
    // or more that it kept causing redraws.
    EXPECT_EQ(after.recorded, 1);
    EXPECT_EQ(after.presented, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FrameChangeKindsTest,
    ::testing::Values(
        Change{"TweenOnATransform",
               [](FrameChangesTest& t) {
                   auto& test = static_cast<FrameChangeKindsTest&>(t);
                   // A duration of zero puts the whole move into one step. A longer tween would
                   // move the layer over several frames and break the expected count of one.
                   Tweens::LocalMove(test.LayerObject()->GetTransform(), {0.3f, 0.f, 0.f}, 0.f);
               }},
        Change{"WorldPositionAndRotationSet",
               [](FrameChangesTest& t) {
                   // Two setters before the same frame still have to cost one recording, not one
                   // each.
                   Transform& transform = static_cast<FrameChangeKindsTest&>(t).LayerObject()->GetTransform();
                   transform.SetPosition({0.2f, 0.1f, 0.f});
                   transform.SetRotation(Quaternion::AngleAxis(20.f, {0, 0, 1}));
               }},
        Change{"TextChange", [](FrameChangesTest& t) { static_cast<FrameChangeKindsTest&>(t).Label().SetText("Level 4"); }},
        Change{"Activation",
               [](FrameChangesTest& t) {
                   static_cast<FrameChangeKindsTest&>(t).Panel().GetGameObject()->SetActive(false);
               }},
        Change{"ScreenResize", [](FrameChangesTest&) { Screen::SetSize(200, 300); }},
        Change{"LayerColour",
               [](FrameChangesTest& t) {
                   // Only the material changes here; the layer object itself is not touched, so
                   // the change has to be noticed through the material it uses.
                   static_cast<FrameChangeKindsTest&>(t).LayerMaterial().SetColor("_Color", {0.2f, 0.7f, 0.3f, 1.f});
               }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// A card whose drawing may be reused: it counts the frames that draw it anew.
class CountedCard : public Cloneable<CountedCard, Graphic> {
public:
    // Reads the material keyword, the screen box and the draw colour. Each of these can change
    // while the card stays the same object, so a change in one has to lead to a new call; the
    // table below has rows for them.
    void Draw(Renderer& renderer) const override {
        ++draws;
        const bool dim = GetMaterial()->IsKeywordEnabled("DIM");
        renderer.FillRoundedRect(GetRectLayout()->ScreenBox(CanvasCamera()), 6.f, dim ? Color::Black() : DrawColor());
    }
    // Allows the calls from an earlier frame to serve again without running Draw. That holds only
    // while Draw depends on nothing but state whose changes are noticed.
    bool ReusesDrawing() const override { return true; }
    // Mutable because Draw is const and still has to count its calls.
    mutable int draws = 0;
};

// The card sits in a frame (a rect with a canvas group) beside the panel.
class ReusedDrawingTest : public FrameChangesTest, public ::testing::WithParamInterface<Change> {
public:
    // The base has to run first, since the frame is hung on the canvas of the panel it creates.
    void SetUp() override {
        FrameChangesTest::SetUp();
        frame = MakeRect(panel->GetCanvas()->GetGameObject(), "Frame", {0, 0}, {90, 50});
        frame->GetGameObject()->AddComponent<CanvasGroup>();
        // The anchors run from 0 to 1 on both axes, so the card fills the frame and takes on its
        // size; this is how ParentResized reaches the card without touching it.
        card = MakeRect(frame->GetGameObject(), "Card", {}, {}, {0.f, 0.f}, {1.f, 1.f})->GetGameObject()->AddComponent<CountedCard>();
        card->SetColor({0.9f, 0.6f, 0.2f, 1.f});
        // A material of its own, so that switching on DIM concerns this card and not the panel or
        // the label.
        card->SetMaterial(std::make_shared<Material>("UI/Card"));
        Run(5);
        // Forgets the drawings made while setting up, so the test counts from the change on.
        card->draws = 0;
    }
    Text& Label() { return *label; }
    UIImage& Panel() { return *panel; }
    RectLayout* frame = nullptr;
    CountedCard* card = nullptr;
};

TEST_P(ReusedDrawingTest, DrawsAnewOnlyWhatItDrawsFromChanged) {
    GetParam().make(*this);
    Counts after = Run(10);
    EXPECT_EQ(after.presented, 1);
    // A change elsewhere leaves the card's calls of the frame before to serve.
    const int expected = std::string(GetParam().name).starts_with("Other") ? 0 : 1;
    // With OtherText the frame is presented once yet the card's count stays 0; with OwnColour it
    // is 1. The check stands before the forced redraw below, which may draw the card again.
    EXPECT_EQ(card->draws, expected);
    // What is on screen is what a frame drawn whole from scratch shows.
    Renderer& renderer = *Graphics::Current();
    // The picture on screen is taken before the full redraw is asked for. Render is then called
    // directly and not through RunFrame, so no time passes and no other phase can alter the scene
    // between the two pictures.
    Image shown = renderer.ReadPixels();
    renderer.RedrawNextFrame();
    Graphics::Render();
    Image full = renderer.ReadPixels();
    renderer.EndFrame();
    // Compared inside EXPECT_TRUE so that a mismatch does not print the pixel data.
    EXPECT_TRUE(shown.pixels == full.pixels);
}

// Names starting with "Other" are read by the test as changes that leave the card alone and expect
// no drawing; a row without that prefix expects exactly one.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReusedDrawingTest,
    ::testing::Values(
        Change{"OtherGraphicsColour", [](FrameChangesTest& t) { static_cast<ReusedDrawingTest&>(t).Panel().SetColor({1, 0, 0, 1}); }},
        Change{"OtherText", [](FrameChangesTest& t) { static_cast<ReusedDrawingTest&>(t).Label().SetText("Level 9"); }},
        Change{"OwnColour", [](FrameChangesTest& t) { static_cast<ReusedDrawingTest&>(t).card->SetColor({0.2f, 0.9f, 0.4f, 1.f}); }},
        Change{"ParentMoved",
               [](FrameChangesTest& t) { static_cast<ReusedDrawingTest&>(t).frame->SetAnchoredPosition({12.f, -8.f}); }},
        Change{"ParentResized",
               [](FrameChangesTest& t) { static_cast<ReusedDrawingTest&>(t).frame->SetSizeDelta({60.f, 70.f}); }},
        Change{"ParentScaled",
               [](FrameChangesTest& t) {
                   static_cast<ReusedDrawingTest&>(t).frame->GetTransform().SetLocalScale({1.2f, 1.2f, 1.f});
               }},
        Change{"GroupAlpha",
               [](FrameChangesTest& t) {
                   // The alpha is set on the frame's group and not on the card, so a change
                   // further up the tree has to reach the card's drawing.
                   static_cast<ReusedDrawingTest&>(t).frame->GetGameObject()->GetComponent<CanvasGroup>()->SetAlpha(0.5f);
               }},
        Change{"MaterialKeyword",
               [](FrameChangesTest& t) { static_cast<ReusedDrawingTest&>(t).card->GetMaterial()->EnableKeyword("DIM"); }},
        Change{"ScreenResize", [](FrameChangesTest&) { Screen::SetSize(200, 300); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
