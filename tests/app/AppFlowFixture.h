#pragma once
// The game's main scene built in the test process by the composition root, with the services
// the application flow calls replaced by fakes that answer for themselves and write what they
// were asked into one list of events: video advertisements, the win effect, the rate-us prompt,
// the audio icon advertisement, the skin switcher, the connectivity check, daily bonuses, the
// leaderboard, gifts and the analytics events. Panels that a test adds answer their ready
// message by themselves, a few frames after they open or at once, inside the opening.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppFlow.h"
#include "app/GameRoot.h"
#include "app/LevelGenerator.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Routine.h"
#include "engine/Screen.h"
#include "framework/GameplaySession.h"
#include "framework/IDataConsumer.h"
#include "framework/MessageExt.h"
#include "framework/PanelId.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/UIMessages.h"
#include "framework/UIPanel.h"
#include "framework/services/OptionalServices.h"
#include "framework/services/IAutoSkinSwitcherService.h"
#include "framework/services/ICommonEvents.h"
#include "framework/services/IDailyBonusesService.h"
#include "framework/services/IGiftManager.h"
#include "framework/services/IInternetConnectionCheck.h"
#include "framework/services/ILeaderboardService.h"
#include "framework/services/IOdeeoService.h"
#include "framework/services/IRateUsService.h"
#include "framework/services/IVideoAdsService.h"
#include "framework/services/IWinFxService.h"
#include "support/GameTest.h"

namespace Woolvane::Testing {

using Events = std::vector<std::string>;

inline Engine::Routine CoAfterFrames(int frames, std::function<void()> action) {
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame{};
    action();
}

// Advertisements that answer at once; each request notes its placement, level number, popup
// flag and whether the session was paused while it ran.
class FakeVideoAds : public IVideoAdsService {
public:
    explicit FakeVideoAds(Events& events) : _events(events) {}
    bool shown = true;
    bool rewarded = true;
    std::vector<bool> pausedDuringRequest;

    Engine::Task<InterAdsAns> AsyncShowInterstitial(int levelNumber, std::string placement,
                                                    bool isUseLoadingPopup) override {
        NotePause();
        _events.push_back("interstitial " + placement + " " + std::to_string(levelNumber) +
                          (isUseLoadingPopup ? " popup" : ""));
        co_return InterAdsAns{shown};
    }
    Engine::Task<RewardAdsAns> AsyncShowRewarded(std::string placement) override {
        NotePause();
        _events.push_back("rewarded " + placement);
        co_return RewardAdsAns{rewarded};
    }
    bool IsRewardedAdAvailable(std::string_view) const override { return rewarded; }

private:
    void NotePause() {
        const auto* session = ServiceLocator::TryResolve<GameplaySession>();
        pausedDuringRequest.push_back(session && session->IsPaused());
    }
    Events& _events;
};

class FakeWinFx : public IWinFxService {
public:
    explicit FakeWinFx(Events& events) : _events(events) {}
    Engine::Task<void> AsyncPlayFullFx() override {
        _events.push_back("fx play");
        co_await Engine::NextFrame{};
    }
    void StopFx() override { _events.push_back("fx stop"); }

private:
    Events& _events;
};

// Due when told; the prompt is answered three frames after it shows.
class FakeRateUs : public IRateUsService {
public:
    explicit FakeRateUs(Events& events) : _events(events) {}
    bool due = false;
    bool CanRateUsPopupBeShown(int32_t) const override { return due; }
    Engine::Task<void> AsyncShowRateUsPopup() override {
        _events.push_back("rate-us");
        for (int i = 0; i < 3; ++i) co_await Engine::NextFrame{};
        _events.push_back("rate-us answered");
    }

private:
    Events& _events;
};

class FakeOdeeo : public IOdeeoService {
public:
    explicit FakeOdeeo(Events& events) : _events(events) {}
    void Load() override {}
    void UnLoad() override {}
    void Initialize() override {}
    void TryShowIconAd() override { _events.push_back("icon ad"); }
    void DebugForceShowIconAd() override {}
    void TryHideIconAd() override {}

private:
    Events& _events;
};

class FakeSkinSwitcher : public IAutoSkinSwitcherService {
public:
    explicit FakeSkinSwitcher(Events& events) : _events(events) {}
    void SwitchSkins() override { _events.push_back("switch skins"); }

private:
    Events& _events;
};

class FakeConnectionCheck : public IInternetConnectionCheck {
public:
    explicit FakeConnectionCheck(Events& events) : _events(events) {}
    void TryCheckInternetConnection() override { _events.push_back("connectivity check"); }

private:
    Events& _events;
};

class FakeDailyBonuses : public NoDailyBonusesService {
public:
    bool claimed = true;
    bool IsCurrentDayBonusClaimed() const override { return claimed; }
};

class FakeLeaderboard : public ILeaderboardService {
public:
    int32_t points = 35;
    int32_t AddLeaderPoints(bool, bool, bool) override { return points; }
};

// Records of the level number asked for.
class FakeGifts : public IGiftManager {
public:
    std::vector<int32_t> giftLevels;
    bool hasLeaderboardData = true;
    std::shared_ptr<IDataProvider> CreateUIGiftData(int32_t levelNumber) override {
        giftLevels.push_back(levelNumber);
        return nullptr;
    }
    std::shared_ptr<UIWinLeaderboardData> CreateUIWinLeaderboardData(int32_t levelNumber) override {
        if (!hasLeaderboardData) return nullptr;
        auto data = std::make_shared<UIWinLeaderboardData>();
        data->CurrencyRopesPrize = levelNumber;
        return data;
    }
};

// The analytics events as name and parameters.
class FakeAnalytics : public ICommonEvents, public NoAppMetricaCustomEvents {
public:
    struct Sent {
        std::string name;
        nlohmann::ordered_json params;
    };
    std::vector<Sent> sent;

    void NotifyLevelStart(int level, const std::string& levelId, const nlohmann::ordered_json&) override {
        sent.push_back({"level_start", {{"level", level}, {"level_id", levelId}}});
    }
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                              const nlohmann::ordered_json& data) override {
        sent.push_back({"level_completed", {{"level", level}, {"level_id", levelId}, {"completed", completed},
                                            {"data", data}}});
    }
    void HintsWin(int levelNumber, int hintsNumber) override {
        sent.push_back({"hints_win", {{"level_number", levelNumber}, {"hints_number", hintsNumber}}});
    }
    void HintsFail(int levelNumber, int hintsNumber) override {
        sent.push_back({"hints_fail", {{"level_number", levelNumber}, {"hints_number", hintsNumber}}});
    }
    void LevelRestart(int levelNumber, const std::string& result) override {
        sent.push_back({"level_restart", {{"level_number", levelNumber}, {"result", result}}});
    }
    void AdsCompletedInterstitial(const std::string& place) override {
        sent.push_back({"complete_show_interstitial", {{"place", place}}});
    }
    void AdsCompletedRewarded(const std::string& place) override {
        sent.push_back({"complete_show_rewarded", {{"place", place}}});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& s : sent) names.push_back(s.name);
        return names;
    }
    const Sent* Find(const std::string& name) const {
        for (const auto& s : sent)
            if (s.name == name) return &s;
        return nullptr;
    }
};

// Keeps the record each opening hands the panel.
class RecordingConsumer : public Engine::Component, public IDataConsumer {
public:
    void SetData(const std::shared_ptr<IDataProvider>& data) override { last = data; }
    std::shared_ptr<IDataProvider> last;
};

// When a self-answering panel sends its ready message.
enum class Answer { Later, AtOnce };

class AppFlowFixture : public GameTest {
protected:
    static constexpr int AnswerFrames = 5;

    void SetUp() override {
        GameTest::SetUp();
        Engine::Screen::SetSize(540, 960);
        ServiceLocator::Register<IVideoAdsService>(&ads);
        ServiceLocator::Register<IWinFxService>(&winFx);
        ServiceLocator::Register<IRateUsService>(&rateUs);
        ServiceLocator::Register<IOdeeoService>(&odeeo);
        ServiceLocator::Register<IAutoSkinSwitcherService>(&skins);
        ServiceLocator::Register<IDailyBonusesService>(&dailyBonuses);
        ServiceLocator::Register<ILeaderboardService>(&leaderboard);
        ServiceLocator::Register<IGiftManager>(&gifts);
        ServiceLocator::Register<ICommonEvents>(&analytics);
        ServiceLocator::Register<IAppMetricaCustomEvents>(&analytics);
    }
    void TearDown() override {
        _panelListener.Reset();
        GameTest::TearDown();
    }

    // Builds the main scene with the stored progress at levelIndex and runs it until the flow
    // has started (a tutorial level has begun its session, a later level opened the main panel).
    // The player accepted the privacy window on an earlier run.
    void StartGame(int32_t levelIndex, LevelChoice choice = {}) {
        Saves::LevelComplete().SetValue(levelIndex);
        Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
        GameRoot::Build(std::move(choice));
        RunFrames(1);
        UI* ui = UI::Instance();
        ASSERT_NE(ui, nullptr);
        _panelListener = ui->OnPanelChanged().Subscribe([this](int32_t id) { OnPanelOpened(id); });
        ASSERT_TRUE(RunUntil([] { return ServiceLocator::TryResolve<AppFlow>() != nullptr; }));
        ServiceLocator::Register<IOdeeoService>(&odeeo);  // in place of the one the bootstrap made
        ServiceLocator::Register<IAutoSkinSwitcherService>(&skins);  // the same
        flow = ServiceLocator::Resolve<AppFlow>();
        // In place of the scene's own connectivity check, daily bonuses, video advertisements and
        // leaderboard, loaded with the flow.
        ServiceLocator::Register<IInternetConnectionCheck>(&connection);
        ServiceLocator::Register<IDailyBonusesService>(&dailyBonuses);
        ServiceLocator::Register<IVideoAdsService>(&ads);
        ServiceLocator::Register<ILeaderboardService>(&leaderboard);
        // In place of the scene's win effect, rate-us prompt and gifts.
        ServiceLocator::Register<IWinFxService>(&winFx);
        ServiceLocator::Register<IRateUsService>(&rateUs);
        ServiceLocator::Register<IGiftManager>(&gifts);
        // The real win panel reads the real gift records; these tests add a panel of their own or none.
        ui->RemovePanelTemplates(PanelId::WinPanel);
        RunUntil([this] { return !opened.empty(); });
    }

    // Begins the current level as the main panel's button does and waits for its session.
    void BeginLevel() {
        flow->AsyncBeginGameplay();
        ASSERT_TRUE(RunUntil([] { return Session().HasActiveSession(); })) << "the level's session never began";
    }

    // Panels of these numbers that send their ready message by themselves.
    void AddPanels(std::map<PanelId, Answer> panels) {
        UI* ui = UI::Instance();
        for (const auto& [id, answer] : panels) {
            _answers[ToNumber(id)] = answer;
            ui->RemovePanelTemplates(id);
            ui->AddPanelTemplate(id, [id](Engine::GameObject* parent) {
                auto* object = Engine::GameObject::Create(std::string("Fake") + ToString(id), parent);
                auto* content = Engine::GameObject::Create("Content", object);
                content->SetActive(false);
                auto* panel = object->AddComponent<UIPanel>();
                panel->SetId(id);
                panel->SetContent(content);
                object->AddComponent<RecordingConsumer>();
                return object;
            });
        }
    }

    void Win() {
        MessageExt::DispatchMessage(this, Gameplay::GpMessageLevelCompleted{});
        RunUntil([this] { return Contains("icon ad"); });
    }

    static GameplaySession& Session() { return *ServiceLocator::Resolve<GameplaySession>(); }
    static LevelGenerator& Generator() { return *ServiceLocator::Resolve<LevelGenerator>(); }

    bool Contains(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Engine::FrameLoop::RunFrame();
    }
    // Runs frames until the condition holds, at most limit frames; false when it never did.
    static bool RunUntil(const std::function<bool()>& condition, int limit = 1200) {
        for (int i = 0; i < limit && !condition(); ++i) Engine::FrameLoop::RunFrame();
        return condition();
    }

    // Panels worth a line in the events: all but the empty, loading and game panels.
    static bool IsNoted(int32_t id) {
        return id != ToNumber(PanelId::EmptyPanel) && id != ToNumber(PanelId::LoadingPanel) &&
               id != ToNumber(PanelId::GamePanel);
    }

    Events events;
    std::vector<int32_t> opened;  // every panel number opened, in order
    FakeVideoAds ads{events};
    FakeWinFx winFx{events};
    FakeRateUs rateUs{events};
    FakeOdeeo odeeo{events};
    FakeSkinSwitcher skins{events};
    FakeConnectionCheck connection{events};
    FakeDailyBonuses dailyBonuses;
    FakeLeaderboard leaderboard;
    FakeGifts gifts;
    FakeAnalytics analytics;
    AppFlow* flow = nullptr;

private:
    void OnPanelOpened(int32_t id) {
        opened.push_back(id);
        const char* name = ToString(static_cast<PanelId>(id));
        if (IsNoted(id)) events.push_back(name ? name : std::to_string(id));
        auto answer = _answers.find(id);
        if (answer == _answers.end()) return;
        auto send = [this, id, name] {
            events.push_back(std::string(name) + " ready");
            SendReady(static_cast<PanelId>(id));
        };
        if (answer->second == Answer::AtOnce) send();
        else Engine::Routines::Start(CoAfterFrames(AnswerFrames, send));
    }
    void SendReady(PanelId id) {
        using namespace UIMessages;
        if (id == PanelId::WinPanel) MessageExt::DispatchMessage(this, MessageUIWinPanelIsReadyToBeClosed{});
        if (id == PanelId::WinLeaderboardPanel)
            MessageExt::DispatchMessage(this, MessageUIWinLeaderboardPanelIsReadyToBeClosed{});
        if (id == PanelId::KeyChestPanel) MessageExt::DispatchMessage(this, MessageUIKeyChestPanelIsReadyToBeClosed{});
    }

    std::map<int32_t, Answer> _answers;
    Engine::Subscription _panelListener;
};

}  // namespace Woolvane::Testing
