#pragma once
// A screen with the routine scheduler, tweens and the event system running, and builders of panels
// (a UIPanel with a content child and a canvas group) and of panel managers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "framework/PanelId.h"
#include "framework/UI.h"
#include "framework/UIPanel.h"
#include "support/UiScene.h"

namespace Woolvane {

class PanelTest : public TestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Engine::EventSystem::Install();
    }

    static std::string PanelName(PanelId id) { return "Panel" + std::to_string(ToNumber(id)); }

    // A full-screen panel under parent: its content ("Content", off) and its canvas group.
    static UIPanel* MakePanel(Engine::GameObject* parent, PanelId id) {
        auto* object = Engine::GameObject::Create(PanelName(id), parent);
        Engine::RectLayout::Ensure(*object)->StretchToParent();
        auto* content = Engine::GameObject::Create("Content", object);
        content->SetActive(false);
        auto* panel = object->AddComponent<UIPanel>();
        panel->SetId(id);
        panel->SetContent(content);
        panel->SetCg(object->AddComponent<Engine::CanvasGroup>());
        return panel;
    }

    // A template that builds MakePanel's panel and counts how often it was built.
    static Engine::GameObject::Factory PanelFactory(PanelId id, int* builds = nullptr) {
        return [id, builds](Engine::GameObject* parent) {
            if (builds) ++*builds;
            return MakePanel(parent, id)->GetGameObject();
        };
    }

    // A manager on a canvas object, woken once the scene panels and templates are in place.
    // beforeWake runs on the still sleeping manager (subscriptions that must see the start).
    UI* MakeManager(PanelId initPanel, const std::vector<PanelId>& scenePanels,
                    const std::vector<PanelId>& templates = {}, const std::function<void(UI*)>& beforeWake = {}) {
        auto* object = Engine::GameObject::Create("UI");
        object->SetActive(false);
        object->AddComponent<Engine::Canvas>();
        auto* ui = object->AddComponent<UI>();
        ui->SetInitPanelId(initPanel);
        std::vector<Engine::GameObject*> panels;
        for (PanelId id : scenePanels) panels.push_back(MakePanel(object, id)->GetGameObject());
        ui->SetCanvasPanels(panels);
        for (PanelId id : templates) ui->AddPanelTemplate(id, PanelFactory(id, &builds[ToNumber(id)]));
        if (beforeWake) beforeWake(ui);
        object->SetActive(true);
        return ui;
    }

    // Living panels with that number, hidden ones included.
    static std::vector<UIPanel*> PanelsNumbered(PanelId id) {
        std::vector<UIPanel*> out;
        for (UIPanel* panel : Engine::GameObject::FindObjectsOfType<UIPanel>(true))
            if (panel->Id() == ToNumber(id)) out.push_back(panel);
        return out;
    }

    // Numbers of the panels whose content is on, in hierarchy order.
    static std::vector<int32_t> Showing() {
        std::vector<int32_t> out;
        for (UIPanel* panel : Engine::GameObject::FindObjectsOfType<UIPanel>(true))
            if (panel->Content() && panel->Content()->ActiveSelf()) out.push_back(panel->Id());
        return out;
    }

    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) Engine::FrameLoop::RunFrame();
    }

    int builds[20] = {};  // template builds per number
};

}  // namespace Woolvane
