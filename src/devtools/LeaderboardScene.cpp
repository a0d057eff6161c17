#include "devtools/LeaderboardScene.h"

#include <memory>
#include <optional>
#include <string>

#include "app/GameRoot.h"
#include "app/GameSettings.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "framework/PanelId.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/UIWinLeaderboardData.h"
#include "meta/leaderboard/LeaderboardService.h"
#include "meta/metaknit/CurrencyRopesConfig.h"
#include "meta/rewards/PendingWinReward.h"

namespace Woolvane {
namespace {

constexpr int32_t WonLevelPoints = 35;
constexpr float OpenDelay = 1.f;

// An empty leaderPoints leaves the stored value alone, which differs from 0, a count that is
// written.
struct Choice {
    std::string panel = "board";
    std::optional<int32_t> leaderPoints;
};

Choice ReadChoice() {
    Choice choice;
    // The loop runs through all flags, so the last valid value of a repeated flag wins and a bad
    // one leaves an earlier choice standing.
    for (const auto& [flag, value] : Engine::Runner::Options().extra) {
        if (flag == LeaderboardScene::PanelFlag) {
            if (value == "board" || value == "win" || value == "win-free") choice.panel = value;
            else Engine::Log::Error("leaderboard scene: --panel takes board, win or win-free, not '" + value + "'");
        }
        if (flag == LeaderboardScene::LeaderPointsFlag) {
            try {
                size_t used = 0;
                const int points = std::stoi(value, &used);
                // std::stoi stops at the first character it cannot use: "12abc" gives 12 with used
                // at 2 of 5, which is refused here. Empty or overflowing text makes std::stoi
                // throw by itself and ends in the same log line.
                if (used != value.size() || points < 0) throw std::invalid_argument("not a count");
                choice.leaderPoints = points;
            } catch (const std::exception&) {
                Engine::Log::Error("leaderboard scene: --leader-points takes a count from 0, not '" + value + "'");
            }
        }
    }
    return choice;
}

// Opens the chosen screen once the game's own start is through.
class LeaderboardSceneDriver : public Engine::Component {
public:
    Choice choice;

    void Start() override { StartRoutine(CoOpen()); }

private:
    Engine::Routine CoOpen() {
        co_await Engine::WaitForSeconds{OpenDelay};
        UI* ui = UI::Instance();
        if (!ui) co_return;
        if (choice.leaderPoints) Saves::LeaderPoints().SetValue(*choice.leaderPoints);
        if (choice.panel == "board") {
            ui->Open(PanelId::LeaderboardPanel);
            co_return;
        }
        // The board as it stood before the win, then the win's points, as the win sequence has them.
        ServiceLocator::Resolve<Leaderboard::LeaderboardService>()->ReceiveLeaderboardData(nullptr, true, false);
        auto data = std::make_shared<UIWinLeaderboardData>();
        data->CurrencyRopesPrize = CurrencyRopesConfig::GetLevelPrize(Saves::LevelComplete().Value());
        // Recorded with the points, as a win records what the panel pays.
        PendingWinReward reward;
        reward.LevelIndex = Saves::LevelComplete().Value();
        reward.LevelPrize = PendingLevelPrize{GameSettings::LevelMoney(), data->CurrencyRopesPrize, WonLevelPoints};
        PrefsTransaction::Run([&] {
            Saves::LeaderPoints().Add(WonLevelPoints);
            PendingWinReward::Write(reward);
        });
        data->PrizeMultiplierType = choice.panel == "win-free" ? PrizeMultiplierType::Free : PrizeMultiplierType::PerAds;
        data->ReceivedLeaderPoints = WonLevelPoints;
        ui->Open(PanelId::WinLeaderboardPanel, data);
    }
};

}  // namespace

void LeaderboardScene::Register() { Engine::SceneManager::Register(Name, [] { Build(); }); }

void LeaderboardScene::Build() {
    const Choice choice = ReadChoice();
    LevelChoice level;
    level.levelIndex = Saves::LevelComplete().Value();
    GameRoot* root = GameRoot::Build(level);
    // The choice is in place well before use, since the routine reads it only after its wait.
    root->GetGameObject()->AddComponent<LeaderboardSceneDriver>()->choice = choice;
}

}  // namespace Woolvane
