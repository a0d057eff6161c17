#pragma once
// The knitting mode as the game builds it, on a 540 x 960 screen, with a suit list of the test's
// own: the panel manager with stand-in panels (empty, main, knitting) that note the data they
// are opened with, the mode's camera, and recording sound, vibration, custom events and
// Veltrics events. Loop times come from a flat speed curve, so every loop takes the same time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "framework/IDataConsumer.h"
#include "framework/IMessageHandler.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/UIMainPanelData.h"
#include "framework/UIPanel.h"
#include "framework/services/IAppMetricaCustomEvents.h"
#include "framework/services/ISoundService.h"
#include "framework/services/IVibrationManager.h"
#include "framework/services/OptionalServices.h"
#include "meta/metaknit/MetaKnitScene.h"
#include "meta/metaknit/MetaKnitService.h"
#include "meta/metaknit/MetaSuitTemplates.h"
#include "support/FakeRemoteConfigSwitches.h"
#include "support/GameTest.h"
#include "support/MessageLog.h"
#include "support/RecordingVeltrics.h"

namespace Woolvane::Testing {

// Loops, one-shots, and vibrations as "sound ROPE on", "sound ROPE off", "once X", "vibrate 3".
class KnitRecorder : public ISoundService, public IVibrationManager, public NoAppMetricaCustomEvents {
public:
    std::vector<std::string> calls;
    bool IsMuted() const override { return false; }
    void Mute(bool) override {}
    void PlayOneShot(std::string_view key) override { calls.push_back("once " + std::string(key)); }
    void PlayLoop(std::string_view key) override { calls.push_back("sound " + std::string(key) + " on"); }
    void StopLoop(std::string_view key) override { calls.push_back("sound " + std::string(key) + " off"); }
    void Vibrate(VibrationConfigType type) override { calls.push_back("vibrate " + std::to_string(static_cast<int>(type))); }
    void PlayLoop(VibrationConfigType type) override {
        calls.push_back("vibration " + std::to_string(static_cast<int>(type)) + " on");
    }
    void StopLoop(VibrationConfigType type) override {
        calls.push_back("vibration " + std::to_string(static_cast<int>(type)) + " off");
    }
    void MetaEnterKnitMode() override { calls.push_back("meta_enter"); }
    void MetaStartKnit() override { calls.push_back("press_knit_button"); }
    void MetaSuitCompleted(int suit) override { calls.push_back("complete_thing " + std::to_string(suit)); }
    void MetaTutorialShow() override { calls.push_back("tutor_shown"); }
};

// A stand-in panel that keeps the data it was opened with.
class OpenedWith : public Engine::Component, public IDataConsumer {
public:
    void SetData(const std::shared_ptr<IDataProvider>& data) override { this->data = data; }
    std::shared_ptr<IDataProvider> data;
};

class MetaKnitFixture : public GameTest {
protected:
    static constexpr float LoopTime = 0.1f;

    void SetUp() override {
        GameTest::SetUp();
        Engine::EventSystem::Install();
        Engine::Screen::SetSize(540, 960);
        ServiceLocator::Register<IRemoteConfigSwitches>(&switches);
        ServiceLocator::Register<ISoundService>(&recorder);
        ServiceLocator::Register<IVibrationManager>(&recorder);
        ServiceLocator::Register<IAppMetricaCustomEvents>(&recorder);
        veltrics = RecordingVeltrics::Bind();
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Engine::Camera>()->SetFarClipPlane(30.f);

        auto* uiObject = Engine::GameObject::Create("UI");
        uiObject->AddComponent<Engine::Canvas>();
        uiObject->SetActive(false);
        ui = uiObject->AddComponent<UI>();
        for (PanelId id : {PanelId::EmptyPanel, PanelId::MainPanel, PanelId::MetaKnitPanel})
            ui->AddPanelTemplate(id, [id](Engine::GameObject* parent) {
                auto* o = Engine::GameObject::Create(ToString(id), parent);
                o->AddComponent<Engine::RectLayout>();
                o->AddComponent<UIPanel>()->SetId(id);
                o->AddComponent<OpenedWith>();
                return o;
            });
        uiObject->SetActive(true);
    }

    // One suit of two pieces, 3 loops (0.25 high) and 2 loops (0.15 high) at a step of 0.1.
    static MetaSuitConfig SmallSuit(const std::string& name, int ropesPerLoop = 1) {
        MetaSuitTemplates::Suit suit{name,
                                     {{"Lower", {{-0.3f, 0.f}, {0.3f, 0.f}, {0.3f, 0.25f}, {-0.3f, 0.25f}}, {1, 0, 0, 1}},
                                      {"Upper", {{-0.2f, 0.3f}, {0.2f, 0.3f}, {0.2f, 0.45f}, {-0.2f, 0.45f}}, {0, 0, 1, 1}}},
                                     0.1f,
                                     ropesPerLoop};
        MetaSuitConfig config;
        config.MetaSuitName = name;
        config.Prefab = MetaSuitTemplates::Factory(std::move(suit));
        return config;
    }

    // The service over those suits, loaded as the application object would.
    MetaKnitService* BuildService(std::vector<MetaSuitConfig> suits) {
        Engine::GameObject* object = MetaKnitScene::Build(nullptr, MetaKnitConfig(std::move(suits)));
        auto* service = object->GetComponent<MetaKnitService>();
        service->SetFillingSpeedCurve(Engine::AnimationCurve::Linear(0, 1.f / LoopTime, 1, 1.f / LoopTime));
        service->Load();
        return service;
    }

    int32_t CurrentPanel() const { return ui->CurrentPanelId(); }
    std::shared_ptr<IDataProvider> DataOf(PanelId id) const {
        auto* panel = Engine::GameObject::Find(std::string("UI/") + ToString(id));
        auto* opened = panel ? panel->GetComponent<OpenedWith>() : nullptr;
        return opened ? opened->data : nullptr;
    }
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Engine::FrameLoop::RunFrame();
    }
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.f) + 1); }

    FakeRemoteConfigSwitches switches;
    KnitRecorder recorder;
    std::shared_ptr<RecordingVeltrics> veltrics;
    UI* ui = nullptr;
};

}  // namespace Woolvane::Testing
