#pragma once
// A running level for the result and no-moves modules: headless manikins, a gameplay session
// with the input, interaction (its rope container), result and no-moves modules, a panel manager
// whose openings are recorded, a stand-in for the game screen's input blocker, and transfers that
// are started and landed by hand the way the interaction module does it: the stacks change and
// a rope appears under the container at the start; the rope goes just before the end message.
#include <memory>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "framework/GameplayMessages.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/MessageManager.h"
#include "framework/Saves.h"
#include "framework/UI.h"
#include "framework/services/IUIWidgetInput.h"
#include "gameplay/modules/InputModule.h"
#include "gameplay/modules/ManikinsInteractionModule.h"
#include "gameplay/manikin/ManikinsUtility.h"
#include "gameplay/modules/NoMovesTrackingModule.h"
#include "gameplay/modules/ResultTrackingModule.h"
#include "ManikinsFixture.h"

namespace Woolvane::TestLevel {

class FakeUIWidgetInput : public IUIWidgetInput {
public:
    void EnableUIInput(bool value) override { uiInput.push_back(value); }
    void ShowElements(bool) override {}
    std::vector<bool> uiInput;
};

class TrackingFixture : public ManikinsFixture {
protected:
    void SetUp() override {
        ManikinsFixture::SetUp();
        ServiceLocator::Register<IUIWidgetInput>(&uiInput);

        auto* uiObject = Engine::GameObject::Create("UI");
        uiObject->AddComponent<Engine::Canvas>();
        ui = uiObject->AddComponent<UI>();
        panelListener = ui->OnPanelChanged().Subscribe([this](int32_t id) { panels.push_back(id); });
        panels.clear();  // the start panel

        Record<Gameplay::GpMessageAllManikinsCompleted>("all completed");
        Record<Gameplay::GpMessageLevelCompleted>("level completed");
        Record<Gameplay::GpMessageLevelChallengeCompleted>("challenge completed");
        MessageManager<Gameplay::GpMessageResultTrackingHasAnalyzedTransition>::Register(
            MessageDelegate<Gameplay::GpMessageResultTrackingHasAnalyzedTransition>::Bind(
                this, [this](const Gameplay::GpMessageResultTrackingHasAnalyzedTransition& m) {
                    events.push_back(m.IsLevelCompleted ? "verdict true" : "verdict false");
                }));

        auto* root = Engine::GameObject::Create("Session");
        session = root->AddComponent<GameplaySession>();
        input = Engine::GameObject::Create("Input", root)->AddComponent<InputModule>();
        interaction = Engine::GameObject::Create("Interaction", root)->AddComponent<ManikinsInteractionModule>();
        ropes = Engine::GameObject::Create("Ropes", interaction->GetGameObject());
        interaction->SetRopesContainer(ropes);
        result = Engine::GameObject::Create("Result", root)->AddComponent<ResultTrackingModule>();
        noMoves = Engine::GameObject::Create("NoMoves", root)->AddComponent<NoMovesTrackingModule>();
        session->Load();
    }

    template <class M>
    void Record(const char* name) {
        MessageManager<M>::Register(MessageDelegate<M>::Bind(this, [this, name](const M&) { events.push_back(name); }));
    }

    // Builds the level and begins a session on it (a challenge session when asked).
    void BeginLevel(const std::vector<std::vector<int32_t>>& stacks, bool challenge = false) {
        Build(stacks);
        auto context = std::make_shared<SessionContext>();
        if (challenge) context->ChallengeContext = std::make_shared<GameplayChallengeContext>();
        session->Begin(context);
    }
    void EndLevel() {
        session->End();
        session->ClearSessionContext();
    }

    // Starts a legal move and returns its rope.
    Engine::GameObject* StartTransfer(size_t from, size_t to, bool isRollback = false) {
        ManikinTransitionParam param;
        EXPECT_TRUE(ManikinsUtility::CalculateCanPerformTransition(At(from), At(to), param))
            << "move " << from << " -> " << to;
        ManikinsUtility::ApplyTransition(At(from), At(to), param);
        return StartRecord(from, to, isRollback);
    }
    // Announces a move whose stacks were already changed, and returns its rope.
    Engine::GameObject* StartRecord(size_t from, size_t to, bool isRollback) {
        auto record = std::make_shared<Gameplay::GpMessageManikinTransitionStarted>();
        record->FromManikinIndex = static_cast<int32_t>(from);
        record->ToManikinIndex = static_cast<int32_t>(to);
        record->IsRollback = isRollback;
        MessageExt::DispatchMessage(this, record);
        return Engine::GameObject::Create("Rope", ropes);
    }
    void LandTransfer(Engine::GameObject* rope) {
        Engine::GameObject::Destroy(rope);
        MessageExt::DispatchMessage(this, Gameplay::GpMessageManikinTransitionEnded{});
    }
    void Transfer(size_t from, size_t to) { LandTransfer(StartTransfer(from, to)); }

    static void SetUndoStock(int32_t count) { Saves::RollbacksCount().SetValue(count); }
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event ? 1 : 0;
        return n;
    }
    int Opened(PanelId id) const {
        int n = 0;
        for (int32_t p : panels) n += p == ToNumber(id) ? 1 : 0;
        return n;
    }

    FakeUIWidgetInput uiInput;
    UI* ui = nullptr;
    GameplaySession* session = nullptr;
    InputModule* input = nullptr;
    ManikinsInteractionModule* interaction = nullptr;
    Engine::GameObject* ropes = nullptr;
    ResultTrackingModule* result = nullptr;
    NoMovesTrackingModule* noMoves = nullptr;
    std::vector<std::string> events;
    std::vector<int32_t> panels;
    Engine::Subscription panelListener;
};

}  // namespace Woolvane::TestLevel
