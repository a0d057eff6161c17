/*
 * Assembles the scene in SetUp as far as loading the session, and leaves Build and Begin to the
 * test, which thereby chooses the stacks and the session context. Build fills the list that the
 * module reads through the level interface. A test then sends taps or drags and runs frames until
 * no transfer is left. What happened can be read from the lists kept by the fakes and from the
 * transition messages, which are stored together with the stacks and the rope count at the moment
 * they arrived.
 */
#pragma once
// A playable level without a window: knitted manikins (shader or element views) in rows under a
// main camera, a gameplay session with the interaction module, its preview rope and rope
// container, and stand-ins for the screen's input blocker, sound, vibration and rope materials.
// Input is scripted as the input module's press, drag and release messages at screen points.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Rope.h"
#include "engine/Routine.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "framework/GameplayMessages.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/MessageManager.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/OptionalServices.h"
#include "framework/SessionContext.h"
#include "gameplay/manikin/ILevelManikins.h"
#include "gameplay/modules/IRopeMaterialConfig.h"
#include "framework/services/ISoundService.h"
#include "framework/services/IUIWidgetInput.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/manikin/ManikinTemplates.h"
#include "gameplay/modules/ManikinsInteractionModule.h"
#include "gameplay/modules/RopeDescriptor.h"
#include "meta/colorschemes/ColorPaletteGroup.h"
#include "framework/services/IVibrationManager.h"
#include "support/GameTest.h"

namespace Woolvane::TestInteraction {

using Gameplay::GpMessageManikinTransitionStarted;

// The list is public so that Build can fill it, while users of the interface get a constant
// reference to that same list and so see later additions.
class Level : public ILevelManikins {
public:
    const std::vector<Engine::Handle<Manikin>>& Manikins() const override { return manikins; }
    std::vector<Engine::Handle<Manikin>> manikins;
};

// Keeps each switch of the interface input in order, so a test can check that a block (false) is
// followed by its release (true).
class FakeUIWidgetInput : public IUIWidgetInput {
public:
    void EnableUIInput(bool value) override { calls.push_back(value); }
    void ShowElements(bool) override {}
    std::vector<bool> calls;
};

// Records single vibrations by type; loops are accepted and ignored.
class FakeVibration : public IVibrationManager {
public:
    void Vibrate(VibrationConfigType type) override { calls.push_back(type); }
    void PlayLoop(VibrationConfigType) override {}
    void StopLoop(VibrationConfigType) override {}
    std::vector<VibrationConfigType> calls;
};

class FakeSound : public ISoundService {
public:
    bool IsMuted() const override { return false; }
    void Mute(bool) override {}
    void PlayOneShot(std::string_view) override {}
    // The key is copied into a string because the view may refer to text that is gone after the
    // call.
    void PlayLoop(std::string_view key) override { calls.push_back("play " + std::string(key)); }
    void StopLoop(std::string_view key) override { calls.push_back("stop " + std::string(key)); }
    std::vector<std::string> calls;
};

// Counts Begin and End so that a test can check they are paired, and gives out materials that
// carry the requested colour.
class FakeRopeMaterials : public IRopeMaterialConfig {
public:
    void Begin() override { ++begins; }
    void End() override { ++ends; }
    std::shared_ptr<Engine::Material> GetRopeMaterial(Engine::Color color) override { return Make(color); }
    std::shared_ptr<Engine::Material> GetOverlayRopeMaterial(Engine::Color color) override { return Make(color); }
    int begins = 0;
    int ends = 0;

private:
    // Every call makes a new material, for overlay ropes as well, so ropes can be told apart by
    // colour but two of the same colour do not share an object.
    static std::shared_ptr<Engine::Material> Make(Engine::Color color) {
        auto material = std::make_shared<Engine::Material>();
        material->SetMainColor(color);
        return material;
    }
};

class InteractionFixture : public Testing::GameTest {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;
    // Transfer durations by moved layers: 0.2, 0.3, 0.4 and 0.5 seconds.
    inline static const std::vector<float> Durations{0.2f, 0.3f, 0.4f, 0.5f};

    void SetUp() override {
        GameTest::SetUp();
        Engine::Screen::SetSize(Width, Height);
        RecordMessages();

        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Engine::Camera>();
        // The orthographic size is half the height of the view: 960 / (2 * 5) = 96. The view is
        // thus 10 units high and 540 / 96 = 5.625 wide, which leaves room for the four columns of
        // Build between x = -2.4 and 2.4.
        camera->SetOrthographicSize(5.f);  // 96 pixels per unit

        paletteGroup = ColorPaletteGroup::CreateDefault();
        // A plain pointer into the palette group, which stays alive because the fixture holds it
        // in paletteGroup. The manikins are set up with this pointer.
        palette = &paletteGroup->GetColorPaletteByRopeSkin(0);
        ServiceLocator::Register<ILevelManikins>(&level);
        ServiceLocator::Register<IUIWidgetInput>(&uiInput);
        ServiceLocator::Register<IVibrationManager>(&vibration);
        ServiceLocator::Register<ISoundService>(&sound);

        auto* sessionObject = Engine::GameObject::Create("Session");
        session = sessionObject->AddComponent<GameplaySession>();
        auto* moduleObject = Engine::GameObject::Create("Interaction", sessionObject);
        module = moduleObject->AddComponent<ManikinsInteractionModule>();
        module->SetTransitionDurationList(Durations);
        module->SetRopeMaterialConfig(&ropeMaterials);
        module->SetRopesContainer(Engine::GameObject::Create("Ropes", moduleObject));
        // Passes the building function itself, not a finished rope.
        module->SetRopeForTransition(&RopeDescriptor::BuildDefault);
        auto* preview = Engine::GameObject::Create("PreviewRope", moduleObject);
        auto* start = Engine::GameObject::Create("RopeStart", moduleObject);
        auto* end = Engine::GameObject::Create("RopeEnd", moduleObject);
        auto* rope = preview->AddComponent<Engine::Rope>();
        // The ends of the preview rope are objects of their own, handed to the module as well, so
        // they can be placed independently of the rope's object.
        rope->SetStart(&start->GetTransform());
        rope->SetEnd(&end->GetTransform());
        module->SetPreviewRope(rope);
        module->SetRopeStart(start);
        module->SetRopeEnd(end);
        module->SetRopeSolver(preview);
        // Must come before Load, because modules added afterwards would not be among those the
        // session collects.
        AddModules(sessionObject);
        session->Load();
    }

    // Further modules under the session's object, before it collects them.
    virtual void AddModules(Engine::GameObject* /*sessionObject*/) {}

    void TearDown() override {
        // The session is null if SetUp stopped early, and a test may already have ended it, so
        // both are checked before ending it here.
        if (session && session->HasActiveSession()) EndSession();
        GameTest::TearDown();
    }

    void RecordMessages() {
        MessageManager<GpMessageManikinTransitionStarted>::Register(
            MessageDelegate<GpMessageManikinTransitionStarted>::Bind(
                this, [this](const std::shared_ptr<GpMessageManikinTransitionStarted>& record) {
                    // The shared record is kept, not copied, so a test can still read it after the
                    // dispatch has finished.
                    records.push_back(record);
                    // A copy of all stacks at the moment the message arrives. Entry i belongs to
                    // records[i], which lets a test tell whether the layers had already moved when
                    // the transfer was announced.
                    stacksAtRecord.push_back(Stacks());
                }));
        MessageManager<Gameplay::GpMessageManikinTransitionEnded>::Register(
            MessageDelegate<Gameplay::GpMessageManikinTransitionEnded>::Bind(
                this, [this](const Gameplay::GpMessageManikinTransitionEnded&) {
                    ++ended;
                    // Counted inside the handler, so it shows whether the rope of the transfer was
                    // still in the container when its end was announced.
                    ropesAtEnd.push_back(module->RopesContainer()->ChildCount());
                }));
        MessageManager<Gameplay::GpMessageManikinSelected>::Register(
            MessageDelegate<Gameplay::GpMessageManikinSelected>::Bind(
                this, [this](const Gameplay::GpMessageManikinSelected&) { ++selectedMessages; }));
    }

    // Manikins with these stacks, four to a row, all of one view.
    void Build(const std::vector<std::vector<int32_t>>& stacks, ManikinViewKind view = ManikinViewKind::ShaderV3) {
        for (size_t i = 0; i < stacks.size(); ++i) {
            Engine::GameObject* root = ManikinTemplates::Build(nullptr, ManikinType::Cap, RopeType::Knit, view);
            // The column is i % 4 and the row is the whole-number quotient i / 4. Manikin 5 is in
            // column 1 of row 1, at x = -2.4 + 1.6 = -0.8 and y = 2.5 - 2.5 = 0.
            const float x = -2.4f + 1.6f * static_cast<float>(i % 4);
            const float y = 2.5f - 2.5f * static_cast<float>(i / 4);
            root->GetTransform().SetLocalPosition({x, y, 0});
            auto* manikin = root->GetComponent<Manikin>();
            manikin->Setup(stacks[i], palette, {}, nullptr);
            // Manikins are appended, so a second Build continues the list, though its positions
            // start again from the first row and would overlap the earlier ones.
            level.manikins.push_back(manikin);
        }
    }

    // The default argument is evaluated at each call, so every session begun without a context
    // gets a fresh one. The parameter hides the member of the same name and is copied into it
    // before being moved on; the other way round the member would end up null.
    void Begin(std::shared_ptr<SessionContext> context = std::make_shared<SessionContext>()) {
        this->context = context;
        session->Begin(std::move(context));
    }
    // Ends the session before dropping its context, so the modules still have the context while
    // they shut down.
    void EndSession() {
        session->End();
        session->ClearSessionContext();
    }

    // The bounds check of at() makes a wrong index throw at once. Build has to have run before
    // this or any helper based on it is used.
    Manikin& At(size_t i) const { return *level.manikins.at(i); }
    std::vector<std::vector<int32_t>> Stacks() const {
        std::vector<std::vector<int32_t>> stacks;
        for (const auto& m : level.manikins) stacks.push_back(m->CurrentColors());
        return stacks;
    }
    // The screen point at the middle of manikin i's pick collider.
    Engine::Vector2 PointOf(size_t i) const {
        // The rectangle starts at its corner, so half the width and half the height are added to
        // reach the middle.
        Engine::Rect bounds = At(i).GetCollider()->Bounds();
        return camera->WorldToScreenPoint({bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f, 0}).XY();
    }
    // A point that hits no manikin.
    static Engine::Vector2 Empty() { return {Width * 0.5f, 40.f}; }

    // Input enters as messages, without the pointer queue or the input module, so these helpers
    // run no frame. A Tap is a press and a release with no frame between them.
    static void Down(Engine::Vector2 p) { MessageExt::DispatchMessage(nullptr, Gameplay::GpMessageInputDown{p}); }
    static void Up(Engine::Vector2 p) { MessageExt::DispatchMessage(nullptr, Gameplay::GpMessageInputUp{p}); }
    static void Drag(Engine::Vector2 p) {
        // The step of the drag is left at zero, so a test that uses this helper scripts positions
        // only.
        MessageExt::DispatchMessage(nullptr, Gameplay::GpMessageInputDrag{p, {}});
    }
    static void Tap(Engine::Vector2 p) {
        Down(p);
        Up(p);
    }
    void TapManikin(size_t i) const { Tap(PointOf(i)); }

    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Engine::FrameLoop::RunFrame();
    }
    // Runs frames until every transfer ended (at most maxFrames); returns how many ran.
    int RunUntilIdle(int maxFrames = 600) {
        int frames = 0;
        // The frame limit keeps a transfer that never finishes from hanging the test run. A result
        // equal to maxFrames can mean the limit was reached, while 0 means nothing was running at
        // the call.
        while (module->RunningTransitionsCount() > 0 && frames < maxFrames) {
            Engine::FrameLoop::RunFrame();
            ++frames;
        }
        return frames;
    }
    int RopesInFlight() const { return module->RopesContainer()->ChildCount(); }
    bool ColliderOn(size_t i) const { return At(i).GetCollider()->Enabled(); }

    Engine::Camera* camera = nullptr;
    std::shared_ptr<ColorPaletteGroup> paletteGroup;
    const ColorPalette* palette = nullptr;
    Level level;
    FakeUIWidgetInput uiInput;
    FakeVibration vibration;
    FakeSound sound;
    FakeRopeMaterials ropeMaterials;
    GameplaySession* session = nullptr;
    ManikinsInteractionModule* module = nullptr;
    std::shared_ptr<SessionContext> context;

    std::vector<std::shared_ptr<GpMessageManikinTransitionStarted>> records;
    std::vector<std::vector<std::vector<int32_t>>> stacksAtRecord;
    std::vector<int> ropesAtEnd;
    int ended = 0;
    int selectedMessages = 0;
};

}  // namespace Woolvane::TestInteraction
