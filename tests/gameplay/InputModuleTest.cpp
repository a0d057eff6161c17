/*
 * Feeds queued pointer events through the engine's frame loop and records the press, drag and
 * release messages that the input module sends in response. Handlers for the three message types
 * append to one list, so a test can check the order across kinds as well as positions and steps.
 * SetUp loads and begins the session before a test queues its first event, because the module
 * works as part of a running session. The tests then vary what stands between pointer and message:
 * interface elements, a pause, the per-kind switches and the end of the session.
 */
#include "gameplay/modules/InputModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/GameplayMessages.h"
#include "framework/GameplaySession.h"
#include "framework/MessageManager.h"
#include "framework/ServiceLocator.h"
#include "support/UiScene.h"

namespace Woolvane {
namespace {

using Engine::Vector2;
using Gameplay::GpMessageInputDown;
using Gameplay::GpMessageInputDrag;
using Gameplay::GpMessageInputUp;

// One shape for all three message types, so that they fit in a single ordered list. Only drags
// carry a step; presses and releases leave delta at its default.
struct Sent {
    std::string kind;
    Vector2 position;
    Vector2 delta;
};

class InputModuleTest : public TestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The handlers are registered before the session begins, so a message sent while it starts
        // would be recorded too.
        MessageManager<GpMessageInputDown>::Register(MessageDelegate<GpMessageInputDown>::Bind(
            this, [this](const GpMessageInputDown& m) { sent.push_back({"down", m.inputPosition, {}}); }));
        MessageManager<GpMessageInputDrag>::Register(MessageDelegate<GpMessageInputDrag>::Bind(
            this,
            [this](const GpMessageInputDrag& m) {
                sent.push_back({"drag", m.inputPosition, m.normalizedDeltaInput});
            }));
        MessageManager<GpMessageInputUp>::Register(MessageDelegate<GpMessageInputUp>::Bind(
            this, [this](const GpMessageInputUp& m) { sent.push_back({"up", m.inputPosition, {}}); }));

        auto* root = Engine::GameObject::Create("Session");
        session = root->AddComponent<GameplaySession>();
        // The module's object is made a child of the session's object before Load, which is when
        // the session collects its modules.
        input = Engine::GameObject::Create("Input", root)->AddComponent<InputModule>();
        session->Load();
        session->Begin(std::make_shared<SessionContext>());
    }

    static void Frame() { Engine::FrameLoop::RunFrame(); }
    // Each pointer helper queues one event and runs one frame, so consecutive calls never put two
    // events into the same frame. While the pointer is held a frame without an event yields a drag
    // of its own, so an added frame changes the expected list.
    static void Down(Vector2 p) {
        Engine::Input::QueuePointerDown(p);
        Frame();
    }
    static void Move(Vector2 p) {
        Engine::Input::QueuePointerMove(p);
        Frame();
    }
    static void Up(Vector2 p) {
        Engine::Input::QueuePointerUp(p);
        Frame();
    }
    std::vector<std::string> SentKinds() const {
        std::vector<std::string> kinds;
        for (const Sent& s : sent) kinds.push_back(s.kind);
        return kinds;
    }

    GameplaySession* session = nullptr;
    InputModule* input = nullptr;
    std::vector<Sent> sent;
};

using Kinds = std::vector<std::string>;

TEST_F(InputModuleTest, PressDragAndReleaseInOrderWithScreenNormalizedSteps) {
    EXPECT_EQ(ServiceLocator::Resolve<InputModule>(), input);
    Down({100, 200});
    Move({208, 392});
    Frame();  // held without movement: a step of zero
    Up({300, 400});

    // The release happens at a new place, yet its frame yields no third drag: the last movement is
    // carried by the release message alone.
    ASSERT_EQ(SentKinds(), (Kinds{"down", "drag", "drag", "up"}));
    EXPECT_EQ(sent[0].position, (Vector2{100, 200}));
    EXPECT_EQ(sent[1].position, (Vector2{208, 392}));
    // Each axis is divided by its own screen extent: 208 - 100 = 108 of 1080 across and 392 - 200
    // = 192 of 1920 up, a tenth in both.
    EXPECT_FLOAT_EQ(sent[1].delta.x, 108.f / 1080.f);
    EXPECT_FLOAT_EQ(sent[1].delta.y, 192.f / 1920.f);
    EXPECT_EQ(sent[2].delta, (Vector2{0, 0}));
    EXPECT_EQ(sent[3].position, (Vector2{300, 400}));
}

TEST_F(InputModuleTest, PressOverTheInterfaceIsDroppedUnlessEveryHitIsTagged) {
    auto* canvas = MakeCanvas();
    Engine::UIImage* button = MakeImage(canvas->GetGameObject(), "Button", {0, 0}, {200, 200});
    Engine::UIImage* decoration = MakeImage(canvas->GetGameObject(), "Decoration", {0, 600}, {200, 200});
    // Has the same centre as the decoration but half its size. A point 600 above the middle of the
    // screen hits both images, while one 680 above it hits only the larger, which reaches up to
    // 700.
    Engine::UIImage* decorationTop = MakeImage(canvas->GetGameObject(), "DecorationTop", {0, 600}, {100, 100});
    decoration->GetGameObject()->SetTag(std::string(InputModule::IgnoreGpInputRaycastTag));
    decorationTop->GetGameObject()->SetTag(std::string(InputModule::IgnoreGpInputRaycastTag));
    (void)button;

    struct Case {
        const char* name;
        Vector2 at;
        bool pressSent;
    };
    const Case cases[] = {
        {"untagged button", {540, 960}, false},
        {"one tagged decoration", {540, 960 + 680}, true},
        {"two tagged decorations stacked", {540, 960 + 600}, true},
        {"bare play field", {540, 100}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        Down(c.at);
        Up(c.at);
        // Only the press is filtered by what lies under the pointer. The release is sent over the
        // untagged button as well, so receivers have to cope with a release that had no press.
        EXPECT_EQ(SentKinds(), c.pressSent ? (Kinds{"down", "up"}) : (Kinds{"up"}));
    }
}

TEST_F(InputModuleTest, DragAfterADroppedPressMeasuresFromTheLastSentPosition) {
    auto* canvas = MakeCanvas();
    MakeImage(canvas->GetGameObject(), "Button", {0, 0}, {200, 200});
    // This press and release leave (100, 100) as the last position the module has sent, which is
    // the reference for the drag checked below.
    Down({100, 100});  // over the play field
    Up({100, 100});
    sent.clear();

    Down({540, 960});  // over the button: no press, the previous position stays
    Move({550, 970});
    Up({550, 970});
    ASSERT_EQ(SentKinds(), (Kinds{"drag", "up"}));
    // Measured from (100, 100), not from the dropped press at (540, 960): 550 - 100 = 450 and 970
    // - 100 = 870. A drag after a dropped press can therefore carry a large first step.
    EXPECT_FLOAT_EQ(sent[0].delta.x, 450.f / 1080.f);
    EXPECT_FLOAT_EQ(sent[0].delta.y, 870.f / 1920.f);
}

TEST_F(InputModuleTest, NothingIsSentWhilePausedAndAReleaseDuringThePauseIsLost) {
    Down({100, 100});
    session->TryPause();
    Move({120, 120});
    Frame();
    Up({130, 130});
    Down({140, 140});
    Move({150, 150});
    // A movement, a held frame, a release and even a new press during the pause all leave the list
    // as it was.
    EXPECT_EQ(SentKinds(), (Kinds{"down"}));

    session->TryResume();
    Up({160, 160});
    // One more frame, so that a release kept back from the pause and sent late would show up in
    // the list.
    Frame();
    EXPECT_EQ(SentKinds(), (Kinds{"down", "up"}));  // only the release that came after the pause
}

TEST_F(InputModuleTest, SwitchedOffKindsAreNotSentButThePositionStillFollows) {
    input->EnableInputDown(false);
    Down({100, 100});
    input->EnableInputDown(true);
    Move({208, 100});
    EXPECT_EQ(SentKinds(), (Kinds{"drag"}));
    EXPECT_FLOAT_EQ(sent[0].delta.x, 108.f / 1080.f);  // measured from the press that was not sent

    input->EnableInputDrag(false);
    // This movement sends nothing but still moves the reference position. The next step is
    // therefore 424 - 316 = 108, not the 216 it would be from the last drag that was sent.
    Move({316, 100});
    input->EnableInputDrag(true);
    Move({424, 100});
    ASSERT_EQ(SentKinds(), (Kinds{"drag", "drag"}));
    EXPECT_FLOAT_EQ(sent[1].delta.x, 108.f / 1080.f);

    input->EnableInputAll(false);
    Up({424, 100});
    Down({10, 10});
    Up({10, 10});
    // The two entries are the drags from before; a full press and release with everything switched
    // off adds nothing.
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(InputModuleTest, EndingTheSessionReleasesAPressInProgressOnce) {
    Down({100, 100});
    Move({200, 300});
    // Cleared here so that what follows can only come from ending the session.
    sent.clear();
    session->End();
    ASSERT_EQ(SentKinds(), (Kinds{"up"}));
    // Ending the session sends the release at the position of the last drag, not where the press
    // began, so a receiver that is in the middle of a drag gets its closing message.
    EXPECT_EQ(sent[0].position, (Vector2{200, 300}));
    EXPECT_FALSE(ServiceLocator::IsRegistered<InputModule>());

    Up({200, 300});
    Down({10, 10});
    EXPECT_EQ(sent.size(), 1u);  // the routine is gone

    // Releases switched off: ending sends nothing.
    session->Begin(std::make_shared<SessionContext>());
    input->EnableInputUp(false);
    sent.clear();
    session->End();
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace Woolvane
