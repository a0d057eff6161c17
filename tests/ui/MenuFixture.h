/*
 * Puts a test in front of a running menu. SetUp registers the recording doubles with the service
 * locator and creates the tagged camera; BuildMenu, which SetUp does not call, then assembles the
 * interface and runs its first frame. That gap lets a test set the doubles' answers before any
 * panel exists. From there a test acts through object paths and queued pointer input, steps frames
 * itself, and reads the doubles' lists to see what the menu asked for.
 */
#pragma once
// The menu as the game builds it, on a 540 x 960 screen: the panel manager with the main panel's
// template (and, when asked, stand-in screens for the three features), the tutorial hand, the
// popups' canvas, and test doubles for the remote switches, the application flow, the knitting
// mode, sound and vibration, each recording what it is asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "framework/IMessageHandler.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/UIPanel.h"
#include "framework/services/IMetaKnitService.h"
#include "framework/services/ISoundService.h"
#include "framework/services/IVibrationManager.h"
#include "support/FakeAppFlow.h"
#include "support/FakeRemoteConfigSwitches.h"
#include "support/GameTest.h"
#include "support/MessageLog.h"
#include "ui/menu/MainPanelTemplate.h"
#include "ui/menu/PopupsTemplate.h"
#include "kit/UIKnitParts.h"
#include "ui/game/UIWidgetTutorialPointer.h"
#include "meta/newchallenges/NewChallengesService.h"

namespace Woolvane::Testing {

// Calls are kept as one list of strings, with ExitMode's argument written into its entry, so a
// test can check order and argument together. HasSuit only answers from the field and leaves no
// entry.
class RecordingMetaKnit : public IMetaKnitService {
public:
    bool hasSuit = false;
    std::vector<std::string> calls;
    void EnterMainPanelFlow() override { calls.push_back("EnterMainPanelFlow"); }
    void EnterMode() override { calls.push_back("EnterMode"); }
    void ExitMode(bool showMainPanel) override { calls.push_back(showMainPanel ? "ExitMode(true)" : "ExitMode(false)"); }
    bool HasSuit() const override { return hasSuit; }
};

// PlayOneShot records the key whatever `muted` says, so an entry proves the request, not that a
// player would hear it. Loops leave no trace.
class RecordingSound : public ISoundService {
public:
    bool muted = false;
    std::vector<std::string> played;
    bool IsMuted() const override { return muted; }
    void Mute(bool status) override { muted = status; }
    void PlayOneShot(std::string_view key) override { played.emplace_back(key); }
    void PlayLoop(std::string_view) override {}
    void StopLoop(std::string_view) override {}
};

class RecordingVibration : public IVibrationManager {
public:
    std::vector<VibrationConfigType> vibrated;
    void Vibrate(VibrationConfigType type) override { vibrated.push_back(type); }
    void PlayLoop(VibrationConfigType) override {}
    void StopLoop(VibrationConfigType) override {}
};

class MenuFixture : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Engine::EventSystem::Install();
        Engine::Screen::SetSize(540, 960);
        ServiceLocator::Register<IRemoteConfigSwitches>(&switches);
        ServiceLocator::Register<IAppFlow>(&flow);
        ServiceLocator::Register<IMetaKnitService>(&knit);
        ServiceLocator::Register<ISoundService>(&sound);
        ServiceLocator::Register<IVibrationManager>(&vibration);
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Engine::Camera>();
    }

    // The panel manager; with featureScreens, the three features' panels can be opened.
    void BuildMenu(bool featureScreens = true) {
        auto* uiObject = Engine::GameObject::Create("UI");
        uiObject->AddComponent<Engine::Canvas>();
        UIKnitParts::AddScreenScaler(*uiObject);
        // Off before UI is added and on again only after the last template and the tutorial hand
        // are in place, so the manager is never active while half set up.
        uiObject->SetActive(false);
        ui = uiObject->AddComponent<UI>();
        ui->AddPanelTemplate(PanelId::MainPanel, &MainPanelTemplate::Build);
        if (featureScreens) {
            // The ladder's service, with a ladder of generated rungs: open.
            NewChallengesConfig ladderConfig;
            ladderConfig._repeatPattern = {ChallengeType::QuestionLayers};
            ladder = Engine::GameObject::Create("NewChallengesService")->AddComponent<NewChallengesService>();
            // The same configuration goes in both places, so the ladder is the same whichever of
            // the two is used.
            ladder->SetConfigs(ladderConfig, ladderConfig);
            ladder->Load();
        }
        if (featureScreens)
            for (PanelId id : {PanelId::DailyBonusesPanel, PanelId::ChallengesPanel, PanelId::NewChallengesPanel})
                ui->AddPanelTemplate(id, [id](Engine::GameObject* parent) {
                    auto* o = Engine::GameObject::Create(ToString(id), parent);
                    o->AddComponent<Engine::RectLayout>();
                    o->AddComponent<UIPanel>()->SetId(id);
                    return o;
                });
        UIWidgetTutorialPointer::Build(uiObject);
        uiObject->SetActive(true);
        PopupsTemplate::Build(nullptr);
        RunFrames(1);
    }

    // A missing object is reported as a failure, yet null is still returned: gtest's ASSERT macros
    // work only in functions that return void.
    Engine::GameObject* Find(const std::string& path) const {
        Engine::GameObject* object = Engine::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    // Unlike Find, a missing object simply counts as not shown, so this can be asked about a panel
    // that has not been built yet. An inactive parent also makes the answer false.
    bool IsShown(const std::string& path) const {
        Engine::GameObject* object = Engine::GameObject::Find(path);
        return object && object->ActiveInHierarchy();
    }
    // A press and a release on the object's rectangle, as a player's finger.
    void TapObject(const std::string& path) {
        auto* rect = Find(path)->GetComponent<Engine::RectLayout>();
        ASSERT_NE(rect, nullptr) << path;
        const Engine::Rect box = rect->ScreenBox(nullptr);
        // The middle of the box: one that starts at x 100 and is 80 wide is tapped at x 140.
        const Engine::Vector2 at{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
        // Press and release each get a frame of their own, so one tap moves the game on by two
        // frames.
        Engine::Input::QueuePointerDown(at);
        Engine::FrameLoop::RunFrame();
        Engine::Input::QueuePointerUp(at);
        Engine::FrameLoop::RunFrame();
    }
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Engine::FrameLoop::RunFrame();
    }
    // Reckons 60 frames to a second and adds one, so a wait ends just past the given time: 0.5 s
    // runs 31 frames.
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.f) + 1); }

    // The locator is given the addresses of these five doubles, so they have to stay members that
    // live as long as the test.
    FakeRemoteConfigSwitches switches;
    FakeAppFlow flow;
    RecordingMetaKnit knit;
    RecordingSound sound;
    RecordingVibration vibration;
    UI* ui = nullptr;
    // Stays null when BuildMenu is called without the feature screens.
    NewChallengesService* ladder = nullptr;
};

}  // namespace Woolvane::Testing
