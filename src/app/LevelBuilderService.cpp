/*
 * Gathers the inputs of a level build (extra manikin, grid, question layers) and hands them to
 * LevelGenerator, to which showing and clearing are forwarded too. Load publishes the builder
 * under ILevelBuilder and UnLoad withdraws it. Other services are resolved on each call instead of
 * being stored, so they must be registered by then.
 */
#include "app/LevelBuilderService.h"

#include <optional>
#include <utility>

#include "app/AppFlow.h"
#include "app/LevelGenerator.h"
#include "framework/ServiceLocator.h"
#include "framework/services/ICameraMainReference.h"
#include "gameplay/extramanikin/ExtraManikinService.h"
#include "gameplay/grid/LevelGridService.h"
#include "gameplay/questions/QuestionLayersService.h"

namespace Woolvane {

void LevelBuilderService::Load() { ServiceLocator::Register<ILevelBuilder>(this); }

void LevelBuilderService::UnLoad() { ServiceLocator::UnRegister<ILevelBuilder>(this); }

Engine::Task<void> LevelBuilderService::AsyncBuildLevel(LevelConfig level, int32_t preferredLayoutIndex,
                                                        bool isQuestionLayersLevel) {
    co_await Engine::BindTo(*this);
    const AppConfig& appConfig = ServiceLocator::Resolve<AppFlow>()->GetAppConfig();
    const ManikinConfig* manikinConfig = appConfig.GetCurrentManikinConfig();
    // Settled before the grid, because an available extra manikin needs a cell of its own.
    const ExtraManikinConfig extra =
        isQuestionLayersLevel ? ServiceLocator::Resolve<ExtraManikinService>()->CreateCurrentExtraManikinConfig(0, true)
                              : ExtraManikinService::CreateEmptyExtraManikinConfig();
    LevelGenerator& generator = *ServiceLocator::Resolve<LevelGenerator>();
    GridConfig grid;
    Engine::Camera* camera = generator.CachedMainCamera();
    if (!camera) camera = ServiceLocator::Resolve<ICameraMainReference>()->MainCamera();
    // Without a manikin configuration or a camera the grid stays default-constructed, and
    // generation still runs with it.
    if (manikinConfig && camera) {
        int selectedLayoutIndex = -1;
        // A level of 6 manikins with an available extra asks for a grid of 7; without the extra,
        // 6.
        const int count = static_cast<int>(level.Manikins.size()) + (extra.IsAvailable ? 1 : 0);
        grid = ServiceLocator::Resolve<LevelGridService>()->GetGrid(count,
                                                                    manikinConfig->manikinGridEntryConfig, *camera,
                                                                    false, preferredLayoutIndex, selectedLayoutIndex);
    }
    std::optional<LevelQuestionLayersConfig> questions;
    // Has to read level.Manikins here, since the level is moved into the generator below.
    if (isQuestionLayersLevel) questions = QuestionLayersService::CreateLevelQuestionLayersConfig(level.Manikins);
    generator.SetAppConfig(&appConfig);
    co_await generator.AsyncGenerate(std::move(level), manikinConfig, grid, &appConfig, true, extra, std::move(questions));
}

Engine::Task<void> LevelBuilderService::AsyncShowOnByOne() {
    co_await Engine::BindTo(*this);
    co_await ServiceLocator::Resolve<LevelGenerator>()->AsyncShowOnByOne();
}

void LevelBuilderService::ClearManikins() { ServiceLocator::Resolve<LevelGenerator>()->ClearManikins(); }

}  // namespace Woolvane
