#pragma once
// The game panel built from its template on a phone-sized overlay canvas scaled as the game's
// (540 x 960 units by the screen's height), with its content shown, a level index from a fake
// application flow, level skipping and rewarded videos as each test sets them.
#include <string>
#include <string_view>

#include "engine/Localization.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenScaler.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/UIPanel.h"
#include "framework/services/ISkipLevelService.h"
#include "framework/services/IVideoAdsService.h"
#include "support/FakeAppFlow.h"
#include "support/UiScene.h"
#include "ui/game/UIEmptyPanelTemplate.h"
#include "ui/game/UIGamePanelTemplate.h"
#include "kit/UIKnitParts.h"
#include "ui/game/UINoMovesPanelTemplate.h"

namespace Woolvane::Testing {

class FakeSkipLevelService : public ISkipLevelService {
public:
    bool enabled = false;
    int skipCalls = 0;
    bool IsSkipEnabled() const override { return enabled; }
    void TrySkipLevel() override { ++skipCalls; }
};

// Rewarded videos ready or not, as `available` says.
class FakeRewardedAvailability : public IVideoAdsService {
public:
    bool available = false;
    Engine::Task<InterAdsAns> AsyncShowInterstitial(int, std::string, bool) override { co_return InterAdsAns{}; }
    Engine::Task<RewardAdsAns> AsyncShowRewarded(std::string) override { co_return RewardAdsAns{}; }
    bool IsRewardedAdAvailable(std::string_view) const override { return available; }
};

class GamePanelTest : public TestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Engine::EventSystem::Install();
        Engine::Localization::Load();
        Engine::Localization::SetCurrentLanguage("English");
        flow.level = 2;
        ServiceLocator::Register<IAppFlow>(&flow);
        ServiceLocator::Register<ISkipLevelService>(&skip);
        ServiceLocator::Register<IVideoAdsService>(&ads);
        canvas = MakeScaledCanvas();
    }

    // An overlay canvas scaled the way the game's interface canvas is.
    static Engine::Canvas* MakeScaledCanvas() {
        Engine::Canvas* made = MakeCanvas("UI");
        auto* scaler = made->GetGameObject()->AddComponent<Engine::ScreenScaler>();
        scaler->SetUiScaleMode(Engine::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({540, 960});
        scaler->SetMatchWidthOrHeight(1.f);
        made->UpdateRect();
        return made;
    }

    // A panel manager on its own scaled canvas with the game's panel templates, the empty
    // panel open; `panel` is the game panel once it has opened.
    UI* MakePanelManager() {
        auto* object = Engine::GameObject::Create("Screens");
        object->SetActive(false);
        object->AddComponent<Engine::Canvas>();
        UIKnitParts::AddScreenScaler(*object);
        auto* ui = object->AddComponent<UI>();
        ui->AddPanelTemplate(PanelId::EmptyPanel, &UIEmptyPanelTemplate::Build);
        ui->AddPanelTemplate(PanelId::GamePanel, &UIGamePanelTemplate::Build);
        ui->AddPanelTemplate(PanelId::NoMovesPanel, &UINoMovesPanelTemplate::Build);
        object->SetActive(true);
        return ui;
    }

    // Opens the panel and lets its show and the hide of the one before run.
    void Open(PanelId id, UI::Data data = nullptr) {
        UI::Instance()->Open(id, std::move(data));
        Engine::FrameLoop::RunFrame();
        Engine::FrameLoop::RunFrame();
        if (id == PanelId::GamePanel) panel = Engine::GameObject::Find(std::string("Screens/") + UIGamePanelTemplate::ObjectName);
    }

    // The panel, switched on as the panel manager shows it.
    Engine::GameObject* BuildPanel() {
        panel = UIGamePanelTemplate::Build(canvas->GetGameObject());
        panel->SetActive(true);
        return panel;
    }

    Engine::GameObject* Part(std::string_view path) const {
        return panel->FindChild(std::string("Content/SafeArea/") + std::string(path));
    }

    FakeAppFlow flow;
    FakeSkipLevelService skip;
    FakeRewardedAvailability ads;
    Engine::Canvas* canvas = nullptr;
    Engine::GameObject* panel = nullptr;
};

}  // namespace Woolvane::Testing
