/*
 * Turns a level choice into a running session. Loading reads the configuration and the stored
 * progress, then offers the launcher to the service locator; beginning a level resolves its
 * stacks, grid and hidden layers, has the generator build and show the manikins, and hands a fresh
 * context to the gameplay session. The current level index and the source label are kept in
 * members, so flow queries and the field dump answer from the latest begin. The generator, grid,
 * camera, question and session services must be resolvable before a level begins.
 */
#include "app/LevelLauncher.h"

#include <nlohmann/json.hpp>

#include "app/LevelGenerator.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "framework/GameplaySession.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/SessionContext.h"
#include "framework/services/ICameraMainReference.h"
#include "gameplay/extramanikin/ExtraManikinService.h"
#include "gameplay/grid/LevelGridService.h"
#include "gameplay/modules/StepRollbackState.h"
#include "gameplay/questions/QuestionLayersService.h"
#include "gameplay/rules/LevelConfigGenerator.h"

namespace Woolvane {

// Configuration and level index are filled in before registering, so whoever resolves the launcher
// can already query both. The stored progress stands as the current index until a level is begun.
void LevelLauncher::Load() {
    _appConfig = AppConfig::LoadOrDefault();
    _levelIndex = Saves::LevelComplete().Value();
    ServiceLocator::Register<IAppFlow>(this);
    ServiceLocator::Register<LevelLauncher>(this);
}

// Withdraws the registrations in the reverse order of Load.
void LevelLauncher::UnLoad() {
    ServiceLocator::UnRegister<LevelLauncher>(this);
    ServiceLocator::UnRegister<IAppFlow>(this);
}

Engine::Task<void> LevelLauncher::AsyncBeginLevel(LevelChoice choice) {
    co_await Engine::BindTo(*this);
    // Stays false until the manikins have been shown, so a begin that ends early leaves the level
    // marked as not built.
    _built = false;
    // Decides the extra manikin, the tutorial grid and the tutorial variant below. The index is
    // still resolved for given stacks, because the hidden layers, the log and the context use it.
    const bool byIndex = !choice.stacks;
    _levelIndex = choice.levelIndex.value_or(Saves::LevelComplete().Value());
    LevelConfig level;
    if (choice.stacks) {
        level = *choice.stacks;
        _source = "given";
    } else if (_appConfig.TryGetLevelConfig(_levelIndex, level)) {
        _source = "predefined";
    } else {
        // Reached only when the configuration has no level for the index; the generator call takes
        // no index.
        level = LevelConfigGenerator::GetLevelConfig();
        _source = "generated";
    }

    auto* generator = ServiceLocator::Resolve<LevelGenerator>();
    // The generator gets a pointer to this launcher's own member, so the launcher must outlive
    // that use.
    generator->SetAppConfig(&_appConfig);
    const ManikinConfig* manikinConfig = _appConfig.GetCurrentManikinConfig();
    // Stays at its defaults for given stacks, which therefore add no cell to the count below.
    ExtraManikinConfig extra;
    if (byIndex) {
        extra = ServiceLocator::Resolve<ExtraManikinService>()->CreateCurrentExtraManikinConfig(
            Saves::ExtraManikinAcquiredLayersCount().Value(), false);
    }
    // Hidden layers as the level's begin asks for them, given stacks included.
    std::optional<LevelQuestionLayersConfig> questions =
        ServiceLocator::Resolve<QuestionLayersService>()->GetLevelQuestionLayersConfig(_levelIndex, level.Manikins);

    // Without a manikin configuration or a main camera the default grid goes to the generator, and
    // the level is still built.
    GridConfig grid;
    Engine::Camera* camera = ServiceLocator::Resolve<ICameraMainReference>()->MainCamera();
    if (manikinConfig && camera) {
        // An available extra manikin takes a grid cell of its own: 5 stacks with one give a count
        // of 6.
        const int count = static_cast<int>(level.Manikins.size()) + (extra.IsAvailable ? 1 : 0);
        const bool tutorial = byIndex && _levelIndex < 2;
        int selected = -1;
        grid = ServiceLocator::Resolve<LevelGridService>()->GetGrid(count, manikinConfig->manikinGridEntryConfig,
                                                                   *camera, tutorial,
                                                                   Saves::CachedLevelGridLayoutIndex().Value(),
                                                                   selected);
    }
    Engine::Log::Info("Level " + std::to_string(_levelIndex) + " (" + _source + ") " + level.ToJson());
    co_await generator->AsyncGenerate(level, manikinConfig, grid, &_appConfig, true, extra, questions);
    co_await generator->AsyncShowOnByOne();
    _built = true;

    // A level of the game by index carries the player's tutorial variant (levels 0 and 1 are the
    // tutorial levels) and the saved undo state; given stacks are no level of the game, so no
    // tutorial runs on them.
    auto context = std::make_shared<SessionContext>();
    context->LevelIndex = _levelIndex;
    if (byIndex) {
        context->ABFlag = Saves::ABTutorialType().Value();
        context->IsTutorialFlow = _levelIndex < 2;
    }
    StepRollbackState undo = StepRollbackState::ReadCached();
    context->ManikinTransitionStack = std::move(undo.TransitionStack);
    context->UsedRollbacksCount = undo.UsedRollbacksCount;
    context->RewardedRollbackClicks = undo.RewardedRollbackClicks;
    // Comes last, after the build and the pop-in were awaited, so the session starts on a complete
    // level. The context is moved away and must not be used afterwards.
    ServiceLocator::Resolve<GameplaySession>()->Begin(std::move(context));
    Engine::Log::Info("Session begun, level " + std::to_string(_levelIndex));
}

// Answers at once with a default RewardAdsAns; the placement only goes to the log.
Engine::Task<RewardAdsAns> LevelLauncher::AsyncShowRewarded(std::string placement) {
    Engine::Log::Info("Rewarded advertisement \"" + placement + "\": no advertisement service, not rewarded");
    co_return RewardAdsAns{};
}

void LevelLauncher::DumpFields(nlohmann::json& fields) const {
    fields["levelIndex"] = _levelIndex;
    fields["source"] = _source;
    fields["built"] = _built;
}

}  // namespace Woolvane
